#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Tavrelo {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// Pixels in memory, row by row from the top. Alpha is not multiplied in.
class Bitmap {
public:
    static constexpr int LARGEST_SIDE = 8192;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // PNG or JPEG; none for anything else, and for a picture too large to be meant.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    static std::optional<Bitmap> Load(const std::filesystem::path& file);
    bool SavePng(const std::filesystem::path& file) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Pixel& At(int x, int y) { return m_pixels[std::size_t(y) * m_width + x]; }
    const Pixel& At(int x, int y) const { return m_pixels[std::size_t(y) * m_width + x]; }

    // Gives clear pixels the colour of their neighbours, so that filtering leaves no dark fringe.
    void BleedEdges();
    // Half the size, rounded up; each pixel is the average of the area that it covers.
    Bitmap Halved() const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

} // namespace Tavrelo
