#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace Tavrelo {

namespace {

FT_Pos ToFixed26Dot6(float pixels) {
    return std::lround(pixels * 64.0f);
}

GlyphImage CopyCoverage(const FT_BitmapGlyphRec& source) {
    GlyphImage image{source.left, source.top, int(source.bitmap.width), int(source.bitmap.rows)};
    image.coverage.resize(std::size_t(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        std::copy_n(source.bitmap.buffer + y * source.bitmap.pitch, image.width,
                    image.coverage.begin() + y * image.width);
    }
    return image;
}

// Replaces the glyph by a picture of it, which the caller still has to free.
GlyphImage RenderGlyph(FT_Glyph& glyph) {
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) {
        return {};
    }
    return CopyCoverage(*reinterpret_cast<FT_BitmapGlyph>(glyph));
}

// A stroke is a band along the contour; the inside of a thick letter still has to be filled.
void FillInside(GlyphImage& stroke, const GlyphImage& body) {
    for (int y = 0; y < body.height; ++y) {
        for (int x = 0; x < body.width; ++x) {
            const int column = x + body.left - stroke.left;
            const int row = y + stroke.top - body.top;
            if (column < 0 || column >= stroke.width || row < 0 || row >= stroke.height) {
                continue;
            }
            std::uint8_t& covered = stroke.coverage[row * stroke.width + column];
            covered = std::uint8_t(std::min(255, covered + body.coverage[y * body.width + x]));
        }
    }
}

} // namespace

FontFace::FontFace(const std::filesystem::path& file, int faceIndex) {
    if (FT_Init_FreeType(&m_library) != 0 || FT_New_Face(m_library, file.c_str(), faceIndex, &m_face) != 0) {
        FT_Done_FreeType(m_library);
        throw std::runtime_error(fmt::format("Cannot read the font {}", file.string()));
    }
}

FontFace::~FontFace() {
    FT_Done_FreeType(m_library);
}

unsigned FontFace::GlyphIndex(char32_t codePoint) const {
    return FT_Get_Char_Index(m_face, codePoint);
}

float FontFace::Advance(unsigned glyph) const {
    FT_Fixed advance = 0;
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

GlyphImage FontFace::Rasterise(unsigned glyph, float pixelSize, float shift, float outline) const {
    // The size is applied as a transform, because the face would round it to whole pixels.
    constexpr int LOAD_SIZE = 256;
    const FT_Fixed scale = std::lround(pixelSize / LOAD_SIZE * 65536.0f);
    FT_Matrix matrix{scale, 0, 0, scale};
    FT_Vector offset{ToFixed26Dot6(shift), 0};
    FT_Set_Pixel_Sizes(m_face, 0, LOAD_SIZE);
    FT_Set_Transform(m_face, &matrix, &offset);

    FT_Glyph body = nullptr;
    if (FT_Load_Glyph(m_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(m_face->glyph, &body) != 0) {
        return {};
    }

    FT_Glyph band = nullptr;
    FT_Stroker stroker = nullptr;
    if (outline > 0 && FT_Stroker_New(m_library, &stroker) == 0) {
        FT_Stroker_Set(stroker, ToFixed26Dot6(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        band = body;
        if (FT_Glyph_Stroke(&band, stroker, false) != 0) {
            band = nullptr;
        }
        FT_Stroker_Done(stroker);
    }

    GlyphImage image = RenderGlyph(body);
    FT_Done_Glyph(body);
    if (!band) {
        return image;
    }
    GlyphImage stroke = RenderGlyph(band);
    FT_Done_Glyph(band);
    FillInside(stroke, image);
    return stroke;
}

} // namespace Tavrelo
