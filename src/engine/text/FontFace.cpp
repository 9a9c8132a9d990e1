/*
 * Turns glyphs into coverage images, optionally with an outline, and gives their metrics in ems.
 * Each contour is loaded once at a fixed large size and cached by glyph and radius; a radius of 0
 * is the letter itself, any other the band along its edge. Rasterise scales a copy of the cached
 * contour to the wanted size, so one contour serves many sizes.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace Tavrelo {

namespace {

constexpr int CONTOUR_SIZE = 256;
// Labels of many sizes share a band whose radius is the same to this many of the contour's pixels.
constexpr int RADIUS_STEP = 3;
// Past this many, Rasterise drops the whole cache and lets it fill again.
constexpr std::size_t MOST_CONTOURS = 2000;

// FreeType counts in 64ths of a pixel: 1.5 pixels become 96.
FT_Pos ToFixed26Dot6(float pixels) {
    return std::lround(pixels * 64.0f);
}

GlyphImage CopyCoverage(const FT_BitmapGlyphRec& source) {
    GlyphImage image{source.left, source.top, int(source.bitmap.width), int(source.bitmap.rows)};
    image.coverage.resize(std::size_t(image.width) * image.height);
    // Rows are copied one by one because the bitmap's pitch may be wider than its visible width.
    for (int y = 0; y < image.height; ++y) {
        std::copy_n(source.bitmap.buffer + y * source.bitmap.pitch, image.width,
                    image.coverage.begin() + y * image.width);
    }
    return image;
}

// The size is applied as a transform, because the face would round it to whole pixels.
GlyphImage RenderContour(FT_Glyph contour, float pixelSize, float shift) {
    // The scale has 16 fractional bits: a size of 32 gives 32 / 256 = 0.125, written as 8192.
    const FT_Fixed scale = std::lround(pixelSize / CONTOUR_SIZE * 65536.0f);
    FT_Matrix matrix{scale, 0, 0, scale};
    FT_Vector offset{ToFixed26Dot6(shift), 0};
    FT_Glyph copy = nullptr;
    // The contour belongs to the cache and the transform changes a glyph in place, so it works on
    // a copy.
    if (!contour || FT_Glyph_Copy(contour, &copy) != 0) {
        return {};
    }
    const bool drawn = FT_Glyph_Transform(copy, &matrix, &offset) == 0 &&
                       FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    GlyphImage image = drawn ? CopyCoverage(*reinterpret_cast<FT_BitmapGlyph>(copy)) : GlyphImage();
    // A successful conversion has already freed the outline and put the bitmap in its place, so
    // this frees whichever of the two is left.
    FT_Done_Glyph(copy);
    return image;
}

FT_Glyph BandAlong(FT_Glyph contour, int radius) {
    FT_Stroker stroker = nullptr;
    if (!contour || FT_Stroker_New(contour->library, &stroker) != 0) {
        return nullptr;
    }
    FT_Stroker_Set(stroker, ToFixed26Dot6(float(radius)), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    // With false the cached contour survives, and the local pointer moves on to the new band,
    // which the caller must free.
    const bool stroked = FT_Glyph_Stroke(&contour, stroker, false) == 0;
    FT_Stroker_Done(stroker);
    return stroked ? contour : nullptr;
}

// A stroke is a band along the contour; the inside of a thick letter still has to be filled.
void FillInside(GlyphImage& stroke, const GlyphImage& body) {
    for (int y = 0; y < body.height; ++y) {
        for (int x = 0; x < body.width; ++x) {
            // Columns grow rightwards from left, but top is measured upwards from the baseline,
            // hence the opposite signs. With body.left 3 and stroke.left 1, column 0 of the body
            // lands on 2; with stroke.top 20 and body.top 18, row 0 also lands on 2.
            const int column = x + body.left - stroke.left;
            const int row = y + stroke.top - body.top;
            if (column < 0 || column >= stroke.width || row < 0 || row >= stroke.height) {
                continue;
            }
            std::uint8_t& covered = stroke.coverage[row * stroke.width + column];
            // Both images cover the letter's edge in part, so the sum is capped at 255 instead of
            // wrapping.
            covered = std::uint8_t(std::min(255, covered + body.coverage[y * body.width + x]));
        }
    }
}

} // namespace

FontFace::FontFace(const std::filesystem::path& file, int faceIndex) : m_file(file), m_faceIndex(faceIndex) {
    if (FT_Init_FreeType(&m_library) != 0 || FT_New_Face(m_library, file.c_str(), faceIndex, &m_face) != 0) {
        // The destructor does not run when the constructor throws, so the library is released
        // here.
        FT_Done_FreeType(m_library);
        throw std::runtime_error(fmt::format("Cannot read the font {}", file.string()));
    }
    FT_Set_Pixel_Sizes(m_face, 0, CONTOUR_SIZE);
}

FontFace::~FontFace() {
    // The glyphs belong to the library and must go before it; closing the library then frees the
    // face as well.
    m_contours.clear();
    FT_Done_FreeType(m_library);
}

// The twin opens the file anew with its own library and cache, so the two share no FreeType state.
std::unique_ptr<FontFace> FontFace::Twin() const {
    return std::make_unique<FontFace>(m_file, m_faceIndex);
}

unsigned FontFace::GlyphIndex(char32_t codePoint) const {
    return FT_Get_Char_Index(m_face, codePoint);
}

float FontFace::Advance(unsigned glyph) const {
    FT_Fixed advance = 0;
    // Unscaled advances are in font units: 600 in a face of 1000 units per em gives 0.6.
    FT_Get_Advance(m_face, glyph, FT_LOAD_NO_SCALE, &advance);
    return float(advance) / m_face->units_per_EM;
}

float FontFace::Kerning(unsigned left, unsigned right) const {
    FT_Vector kerning{};
    if (FT_HAS_KERNING(m_face)) {
        FT_Get_Kerning(m_face, left, right, FT_KERNING_UNSCALED, &kerning);
    }
    return float(kerning.x) / m_face->units_per_EM;
}

GlyphImage FontFace::Rasterise(unsigned glyph, float pixelSize, float shift, float outline,
                               GlyphImage* plain) const {
    // Cleared before any contour is fetched, so that none is dropped while it is being drawn.
    if (m_contours.size() > MOST_CONTOURS) {
        m_contours.clear();
    }
    GlyphImage body = RenderContour(ContourOf(glyph, 0).get(), pixelSize, shift);
    GlyphImage stroke;
    if (outline > 0 && !body.coverage.empty()) {
        // An outline of 2 at size 32 is 16 contour pixels; 16 / 3 rounds to 5 steps, giving a
        // radius of 15. At least one step is kept, so a thin outline does not vanish.
        const int radius =
            std::max(1, int(std::lround(outline / pixelSize * CONTOUR_SIZE / RADIUS_STEP))) * RADIUS_STEP;
        stroke = RenderContour(ContourOf(glyph, radius).get(), pixelSize, shift);
        FillInside(stroke, body);
    }
    // Empty when no outline was asked for, when the glyph is blank, or when the band could not be
    // made; the plain letter then stands in.
    if (stroke.coverage.empty()) {
        if (plain) {
            *plain = body;
        }
        return body;
    }
    if (plain) {
        *plain = std::move(body);
    }
    return stroke;
}

const FontFace::Contour& FontFace::ContourOf(unsigned glyph, int radius) const {
    const auto [entry, isNew] = m_contours.try_emplace({glyph, radius});
    if (isNew) {
        FT_Glyph contour = nullptr;
        if (radius > 0) {
            contour = BandAlong(ContourOf(glyph, 0).get(), radius);
        } else if (FT_Load_Glyph(m_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
            FT_Get_Glyph(m_face->glyph, &contour);
        }
        // A failure is stored as null as well, so it is not tried again until the cache is
        // cleared.
        entry->second.reset(contour, FT_Done_Glyph);
    }
    return entry->second;
}

} // namespace Tavrelo
