#include "engine/gfx/PictureFiles.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace Tavrelo {

namespace {

// libjpeg's own handler ends the process on damaged data; this one jumps back to the reader instead.
struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};

    static void GiveUp(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1); }
    static void Ignore(j_common_ptr) {}
};

// A progressive file may repeat its scans without end, and each one is another pass over the whole picture,
// so that a small file could hold the game for minutes. Encoders write about ten.
constexpr int MOST_SCANS = 100;

struct JpegProgress {
    jpeg_progress_mgr manager{.progress_monitor = &Check};

    static void Check(j_common_ptr info) {
        if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MOST_SCANS) {
            info->err->error_exit(info);
        }
    }
};

// Lives outside the function that sets the jump, so that a jump back leaves all of it as it was.
struct JpegReader {
    jpeg_decompress_struct info{};
    JpegErrors errors;
    JpegProgress progress;
    std::optional<Bitmap> bitmap;

    JpegReader() {
        info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = JpegErrors::GiveUp;
        errors.manager.output_message = JpegErrors::Ignore;
    }
    JpegReader(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&info); }
};

// Holds no object of its own with a destructor, since libjpeg's errors jump straight back here.
bool ReadJpeg(JpegReader& reader, std::string_view bytes, int largestSide) {
    if (setjmp(reader.errors.jump) != 0) {
        return false;
    }
    jpeg_create_decompress(&reader.info);
    // Set after creating, which clears all but the error handler.
    reader.info.progress = &reader.progress.manager;
    jpeg_mem_src(&reader.info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&reader.info, TRUE);
    if (reader.info.image_width > unsigned(largestSide) || reader.info.image_height > unsigned(largestSide)) {
        return false;
    }
    reader.info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&reader.info);
    reader.bitmap.emplace(int(reader.info.output_width), int(reader.info.output_height));
    while (reader.info.output_scanline < reader.info.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(&reader.bitmap->At(0, int(reader.info.output_scanline)));
        jpeg_read_scanlines(&reader.info, &row, 1);
    }
    jpeg_finish_decompress(&reader.info);
    return true;
}

} // namespace

bool IsJpeg(std::string_view bytes) {
    return bytes.size() >= 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF";
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes, int largestSide) {
    JpegReader reader;
    if (!ReadJpeg(reader, bytes, largestSide)) {
        return std::nullopt;
    }
    return std::move(reader.bitmap);
}

} // namespace Tavrelo
