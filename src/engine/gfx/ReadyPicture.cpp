/*
 * Packs a picture at full size and at each number of halvings into one file, and reads single
 * sizes back. The file starts with a fixed table, so a reader checks the entry it wants and seeks
 * to that size's zstd data alone. Pack and ReadLevel share the table as raw memory, so files
 * already written no longer fit once Level or MOST_HALVINGS changes.
 */
#include "engine/gfx/ReadyPicture.h"

#include "engine/gfx/Picture.h"

#include <fstream>
#include <zstd.h>

namespace Tavrelo::ReadyPicture {

namespace {

constexpr int COMPRESSION_LEVEL = 7;

// The file begins with one of these for each number of halvings. The compressed pixels follow.
struct Level {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;

    std::size_t PixelBytes() const { return std::size_t(width) * height * sizeof(Pixel); }
};

using Levels = std::array<Level, Picture::MOST_HALVINGS + 1>;

std::optional<Level> ReadLevel(std::ifstream& file, int halvings) {
    Levels levels;
    file.read(reinterpret_cast<char*>(&levels), sizeof(levels));
    const Level& level = levels.at(halvings);
    // A short read leaves the stream false. The sides are limited before PixelBytes multiplies
    // them, and the length is held to what zstd could need for that many pixels, so a damaged
    // table cannot ask for a huge buffer.
    const bool isSound = file && std::min(level.width, level.height) > 0 &&
                         std::max(level.width, level.height) <= Bitmap::LARGEST_SIDE &&
                         level.length <= ZSTD_compressBound(level.PixelBytes());
    return isSound ? std::optional(level) : std::nullopt;
}

} // namespace

std::filesystem::path FileFor(std::filesystem::path png) {
    return png.replace_extension(".ready");
}

std::string Pack(Bitmap picture) {
    Levels levels;
    std::string bytes(sizeof(levels), 0);
    for (Level& level : levels) {
        picture.BleedEdges();
        level = {std::uint32_t(picture.Width()), std::uint32_t(picture.Height()),
                 std::uint32_t(bytes.size())};
        const std::size_t room = ZSTD_compressBound(level.PixelBytes());
        // Room for the worst case, cut back below to what zstd used, so that the next level starts
        // right behind.
        bytes.resize(level.offset + room);
        const std::size_t length = ZSTD_compress(&bytes[level.offset], room, &picture.At(0, 0),
                                                 level.PixelBytes(), COMPRESSION_LEVEL);
        if (ZSTD_isError(length)) {
            throw std::runtime_error(ZSTD_getErrorName(length));
        }
        level.length = std::uint32_t(length);
        bytes.resize(level.offset + length);
        // Sides round up and never reach 0: a width of 20 is stored as 20, 10, 5, 3, 2 and 1.
        picture = picture.Halved();
    }
    // Written last, since offsets and lengths are known only after packing; the space was set
    // aside at the start.
    std::memcpy(bytes.data(), &levels, sizeof(levels));
    return bytes;
}

std::optional<Size> ReadSize(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::optional<Level> whole = ReadLevel(stream, 0);
    return whole ? std::optional(Size{int(whole->width), int(whole->height)}) : std::nullopt;
}

std::optional<Bitmap> Load(const std::filesystem::path& file, int halvings) {
    // One context per thread, so that Load can run on several at once; keeping it saves setting
    // one up for each picture.
    thread_local const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> unpacker(ZSTD_createDCtx(),
                                                                                     ZSTD_freeDCtx);
    std::ifstream stream(file, std::ios::binary);
    const std::optional<Level> level = ReadLevel(stream, halvings);
    if (!level) {
        return std::nullopt;
    }
    std::string packed(level->length, 0);
    stream.seekg(level->offset).read(packed.data(), level->length);
    Bitmap bitmap(int(level->width), int(level->height));
    const std::size_t unpacked = ZSTD_decompressDCtx(unpacker.get(), &bitmap.At(0, 0), level->PixelBytes(),
                                                     packed.data(), packed.size());
    // A zstd error code is a huge number, so it fails the size comparison just as a short result
    // does.
    if (!stream || unpacked != level->PixelBytes()) {
        return std::nullopt;
    }
    return bitmap;
}

} // namespace Tavrelo::ReadyPicture
