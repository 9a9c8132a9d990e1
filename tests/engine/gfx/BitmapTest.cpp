/*
 * Checks how pictures are written and read: pixels saved as PNG are loaded back and compared, and
 * JPEGs that libjpeg compresses in memory go to the decoder. The helpers hand over raw bytes, so
 * that a test can cut, scramble or repeat them first. Good input is decoded beside the damaged
 * input, which shows that a refusal comes from the damage.
 */
#include "engine/gfx/Bitmap.h"
#include "support/TempFolder.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <jpeglib.h>

namespace Tavrelo {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    // A missing or empty file gives an empty string, since the stream buffer then yields no
    // characters.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// A JPEG of one flat colour, made with libjpeg itself.
std::string FlatJpeg(int width, int height, Pixel colour, bool grey = false, bool progressive = false) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager must be in place before jpeg_create_compress, which already reports
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows this buffer itself. The caller frees it, and data and size are
    // final only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &data, &size);
    info.image_width = unsigned(width);
    info.image_height = unsigned(height);
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // Reads in_color_space, so it comes after the input fields, and before quality and
    // progression, which it would reset.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (progressive) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row;
    // One row is enough, because each line of the flat picture is the same.
    for (int x = 0; x < width; ++x) {
        if (grey) {
            row.push_back(colour.r);
        } else {
            row.insert(row.end(), {colour.r, colour.g, colour.b});
        }
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::free(data);
    return bytes;
}

// JPEG loses a little colour, so each channel may be off by 3. Alpha must match exactly, as the
// file holds none and the decoder fills it in.
void ExpectNear(const Pixel& pixel, const Pixel& expected) {
    EXPECT_NEAR(pixel.r, expected.r, 3);
    EXPECT_NEAR(pixel.g, expected.g, 3);
    EXPECT_NEAR(pixel.b, expected.b, 3);
    EXPECT_EQ(pixel.a, expected.a);
}

TEST(Bitmaps, SurviveAPngRoundTripWithTheirAlpha) {
    const TempFolder folder;
    Bitmap bitmap(3, 2, {10, 20, 30, 255});
    // A fully transparent pixel keeps its colour, which would be lost if colours were multiplied
    // by alpha on the way.
    bitmap.At(2, 1) = {200, 100, 50, 0};
    bitmap.At(1, 0) = {1, 2, 3, 128};
    ASSERT_TRUE(bitmap.SavePng(folder / "round.png"));
    const Bitmap loaded = Bitmap::Load(folder / "round.png").value();
    ASSERT_EQ(loaded.Width(), 3);
    ASSERT_EQ(loaded.Height(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(loaded.At(x, y), bitmap.At(x, y)) << x << "," << y;
        }
    }
    EXPECT_FALSE(bitmap.SavePng(folder / "no-such-folder" / "x.png"));
}

TEST(Bitmaps, DecodeColourAndGreyJpegsAsOpaqueRgba) {
    // 17 by 9 is one pixel more than whole 8 by 8 blocks in both directions, so the pixel at 16, 8
    // comes from a partly filled block.
    const Bitmap colour = Bitmap::Decode(FlatJpeg(17, 9, {200, 60, 30, 255})).value();
    EXPECT_EQ(colour.Width(), 17);
    EXPECT_EQ(colour.Height(), 9);
    ExpectNear(colour.At(16, 8), {200, 60, 30, 255});

    const Bitmap grey = Bitmap::Decode(FlatJpeg(4, 4, {90, 0, 0, 255}, true)).value();
    ExpectNear(grey.At(1, 2), {90, 90, 90, 255});
}

TEST(Bitmaps, RefuseDamagedForeignAndOversizedPictures) {
    const TempFolder folder;
    ASSERT_TRUE(Bitmap(40, 30, {1, 2, 3, 4}).SavePng(folder / "good.png"));
    const std::string png = ReadFile(folder / "good.png");
    const std::string jpeg = FlatJpeg(40, 30, {9, 9, 9, 255});

    std::string scrambledPng = png;
    // The signature (8 bytes) and the header chunk (25 bytes) stay whole, so the damage is met
    // further in.
    for (std::size_t i = 40; i < scrambledPng.size(); i += 3) {
        scrambledPng[i] = char(scrambledPng[i] ^ 0x5A);
    }
    std::string scrambledJpeg = jpeg;
    for (std::size_t i = 2; i < scrambledJpeg.size(); i += 2) {
        scrambledJpeg[i] = char(0xFF);
    }
    ASSERT_TRUE(Bitmap(Bitmap::LARGEST_SIDE + 1, 1).SavePng(folder / "wide.png"));
    const std::string widePng = ReadFile(folder / "wide.png");
    const std::string wideJpeg = FlatJpeg(Bitmap::LARGEST_SIDE + 1, 1, {0, 0, 0, 255});

    for (const std::string& bytes :
         {std::string(), std::string("GIF89a"), png.substr(0, 8), png.substr(0, 60), scrambledPng, widePng,
          jpeg.substr(0, 3), jpeg.substr(0, 200), scrambledJpeg, wideJpeg}) {
        EXPECT_FALSE(Bitmap::Decode(bytes)) << bytes.size() << " bytes";
    }
    EXPECT_TRUE(Bitmap::Decode(png));
    EXPECT_TRUE(Bitmap::Decode(jpeg));
    EXPECT_FALSE(Bitmap::Load(folder / "missing.png"));
}

// A decoder passes over the whole picture for each scan, so that one small file that repeats its last scan
// would take minutes.
TEST(Bitmaps, RefuseAProgressiveJpegThatRepeatsItsScans) {
    const std::string jpeg = FlatJpeg(64, 64, {9, 9, 9, 255}, false, true);
    EXPECT_TRUE(Bitmap::Decode(jpeg));
    // Within compressed data a byte FF is followed by 00 or a restart marker, so the last FF DA is
    // the start of a scan.
    const std::size_t lastScan = jpeg.rfind("\xFF\xDA");
    // The last two bytes are the end marker. They are left off here and put back once, after the
    // repeated scans.
    const std::size_t end = jpeg.size() - 2;
    std::string repeating = jpeg.substr(0, end);
    for (int scan = 0; scan < 5000; ++scan) {
        repeating += jpeg.substr(lastScan, end - lastScan);
    }
    EXPECT_FALSE(Bitmap::Decode(repeating + jpeg.substr(end)));
}

} // namespace
} // namespace Tavrelo
