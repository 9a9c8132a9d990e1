/*
 * Reads and writes PNG through libpng's simplified API as 8-bit RGBA, which is the layout of
 * Pixel, so rows go straight between libpng and the bitmap.
 */
#include "engine/gfx/PictureFiles.h"

#include <png.h>

namespace Tavrelo {

namespace {

// Frees what libpng holds for the image, whichever way its use ends; freeing twice is harmless.
struct PngImage {
    png_image image{.version = PNG_IMAGE_VERSION};

    PngImage() = default;
    PngImage(const PngImage&) = delete;
    ~PngImage() { png_image_free(&image); }
};

constexpr std::size_t PNG_SIGNATURE_SIZE = 8;

} // namespace

bool IsPng(std::string_view bytes) {
    return bytes.size() >= PNG_SIGNATURE_SIZE &&
           png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, PNG_SIGNATURE_SIZE) == 0;
}

std::optional<Bitmap> DecodePng(std::string_view bytes, int largestSide) {
    PngImage png;
    // This reads only the header, so a picture with too long a side is refused before memory is
    // taken for its pixels.
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size()) ||
        png.image.width > unsigned(largestSide) || png.image.height > unsigned(largestSide)) {
        return std::nullopt;
    }
    png.image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(int(png.image.width), int(png.image.height));
    // At(0, 0) needs a pixel to refer to, hence the test for an empty bitmap first. The row stride
    // of 0 tells libpng that rows follow each other without gaps.
    if (bitmap.Width() == 0 || bitmap.Height() == 0 ||
        !png_image_finish_read(&png.image, nullptr, &bitmap.At(0, 0), 0, nullptr)) {
        return std::nullopt;
    }
    return bitmap;
}

bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    // An empty bitmap has no first pixel to point libpng at.
    if (bitmap.Width() == 0 || bitmap.Height() == 0) {
        return false;
    }
    PngImage png;
    png.image.width = unsigned(bitmap.Width());
    png.image.height = unsigned(bitmap.Height());
    png.image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&png.image, file.c_str(), 0, &bitmap.At(0, 0), 0, nullptr) != 0;
}

} // namespace Tavrelo
