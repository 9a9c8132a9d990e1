#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_GlyphRec_;

namespace Tavrelo {

// The coverage of one glyph, row by row from the top. Left and top are measured from the pen, y up.
struct GlyphImage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// One font file. Metrics are in ems and unhinted, so that a text breaks the same way at every window size.
class FontFace {
public:
    // Throws when the file is not a font.
    FontFace(const std::filesystem::path& file, int faceIndex);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // A face of the same file for another thread, since a face may be used by one thread at a time.
    std::unique_ptr<FontFace> Twin() const;

    // 0 when the face lacks the character.
    unsigned GlyphIndex(char32_t codePoint) const;
    float Advance(unsigned glyph) const;
    float Kerning(unsigned left, unsigned right) const;

    // The glyph moved right by a fraction of a pixel, and grown all round by the outline's width. An outline
    // is drawn round the plain glyph, which is also left in plain when that is given.
    GlyphImage Rasterise(unsigned glyph, float pixelSize, float shift, float outline,
                         GlyphImage* plain = nullptr) const;

private:
    using Contour = std::shared_ptr<FT_GlyphRec_>;

    // At one large size: the glyph itself, or a band of that radius along its edge. Null when it has none.
    const Contour& ContourOf(unsigned glyph, int radius) const;

    std::filesystem::path m_file;
    int m_faceIndex = 0;
    FT_LibraryRec_* m_library = nullptr;
    FT_FaceRec_* m_face = nullptr;
    // Working out a band takes far longer than drawing it.
    mutable std::map<std::pair<unsigned, int>, Contour> m_contours;
};

} // namespace Tavrelo
