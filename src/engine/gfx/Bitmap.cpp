/*
 * Loads pictures by recognising the format from their bytes, and reworks pixels for blending and
 * smaller sizes. Load reads a file and hands it to Decode, which passes the side limit on to
 * DecodePicture, where the decoder is chosen. Halved works out its column and row footprints once,
 * then averages the source pixels under each result pixel by area and alpha.
 */
#include "engine/gfx/Bitmap.h"

#include "engine/gfx/PictureFiles.h"

#include <array>
#include <fstream>
#include <sstream>

namespace Tavrelo {

namespace {

// Sums colours by their alpha, so that a clear pixel's colour counts for nothing.
struct ColorSum {
    float r = 0;
    float g = 0;
    float b = 0;
    float alpha = 0;

    void Add(const Pixel& pixel, float share) {
        const float weight = pixel.a * share;
        r += pixel.r * weight;
        g += pixel.g * weight;
        b += pixel.b * weight;
        alpha += weight;
    }

    Pixel Average() const {
        if (alpha <= 0) {
            return {};
        }
        // Adding a half before the cut rounds to the nearest byte.
        const auto toByte = [](float value) { return std::uint8_t(value + 0.5f); };
        return {toByte(r / alpha), toByte(g / alpha), toByte(b / alpha), toByte(alpha)};
    }
};

// The source pixels under one pixel of a picture that is reduced by at most two, and how much of each.
struct Footprint {
    int first = 0;
    int count = 0;
    std::array<float, 3> shares{};
};

// Shares of one footprint add up to about 1. Reducing 5 to 3 makes the step 1.67: the first pixel
// takes 0.6 of cell 0 and 0.4 of cell 1, the second 0.2, 0.6 and 0.2 of cells 1 to 3. An even size
// gives two halves.
std::vector<Footprint> Footprints(int source, int reduced) {
    std::vector<Footprint> footprints(reduced);
    const double step = double(source) / reduced;
    for (int i = 0; i < reduced; ++i) {
        const double begin = i * step;
        // Rounding must not carry the last footprint past the source, or Halved would read outside
        // the picture.
        const double end = std::min(begin + step, double(source));
        Footprint& footprint = footprints[i];
        footprint.first = int(begin);
        for (int cell = footprint.first; cell < end && footprint.count < 3; ++cell) {
            const double covered = std::min(end, cell + 1.0) - std::max(begin, double(cell));
            footprint.shares[footprint.count++] = float(covered / step);
        }
    }
    return footprints;
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_width(width), m_height(height), m_pixels(std::size_t(width) * height, fill) {}

std::optional<Bitmap> DecodePicture(std::string_view bytes, int largestSide) {
    if (IsPng(bytes)) {
        return DecodePng(bytes, largestSide);
    }
    if (IsJpeg(bytes)) {
        return DecodeJpeg(bytes, largestSide);
    }
    return std::nullopt;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    return DecodePicture(bytes, LARGEST_SIDE);
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
    std::ostringstream bytes;
    // A file that cannot be opened contributes no bytes, so Decode then gets empty input.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return Decode(bytes.view());
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    return WritePng(*this, file);
}

// Gives each fully clear pixel the colour of its most opaque neighbour, so that filtering across
// an edge does not mix in an unrelated colour.
void Bitmap::BleedEdges() {
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (At(x, y).a != 0) {
                continue;
            }
            const Pixel* strongest = &At(x, y);
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, m_height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, m_width - 1); ++column) {
                    // Working in place is sound because rewritten pixels keep alpha 0 and so never
                    // win here: colour spreads by one pixel only. Without a visible neighbour a
                    // pixel keeps its own colour.
                    if (At(column, row).a > strongest->a) {
                        strongest = &At(column, row);
                    }
                }
            }
            At(x, y) = {strongest->r, strongest->g, strongest->b, 0};
        }
    }
}

Bitmap Bitmap::Halved() const {
    // Odd sides round up, so a side of 1 stays 1 and 5 becomes 3.
    Bitmap half((m_width + 1) / 2, (m_height + 1) / 2);
    const std::vector<Footprint> columns = Footprints(m_width, half.m_width);
    const std::vector<Footprint> rows = Footprints(m_height, half.m_height);
    for (int y = 0; y < half.m_height; ++y) {
        for (int x = 0; x < half.m_width; ++x) {
            ColorSum sum;
            for (int row = 0; row < rows[y].count; ++row) {
                for (int column = 0; column < columns[x].count; ++column) {
                    // A pixel's share of the area is its column share times its row share: 0.25
                    // each when both sides are even.
                    sum.Add(At(columns[x].first + column, rows[y].first + row),
                            columns[x].shares[column] * rows[y].shares[row]);
                }
            }
            half.At(x, y) = sum.Average();
        }
    }
    return half;
}

} // namespace Tavrelo
