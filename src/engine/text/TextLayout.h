#pragma once

#include "engine/core/Math.h"
#include "engine/text/StyledText.h"

#include <span>

namespace Tavrelo {

struct TextFormat {
    // The size that size tags are measured against: they shrink and grow with the rest.
    float size = 40;
    // The range that best fit chooses from. Equal to the size when the text is not fitted.
    float minSize = 40;
    float maxSize = 40;
    float lineSpacing = 1;
    // 0 is left and top, 1 is right and bottom.
    Vec2 alignment{0.5f, 0.5f};
    bool wrap = true;
};

struct PlacedGlyph {
    const Font::Glyph* glyph = nullptr;
    // On the baseline, in the coordinates of the box.
    Vec2 pen{};
    float size = 0;
    std::optional<Color> color;
};

// Breaks a text into lines and places its glyphs in a box. It needs no window and draws nothing.
class TextLayout {
public:
    void SetText(std::string_view text, const Font& font, bool tags);
    bool LacksGlyph() const;

    // The room that the text takes at the format's own size when it may be this wide.
    Vec2 Measure(const TextFormat& format, float width);

    // Places the text at the largest size of the range at which it fits with its words whole.
    void Arrange(const TextFormat& format, const Rect& box);

    // What the last Arrange gave.
    std::span<const PlacedGlyph> Glyphs() const { return m_glyphs; }
    float FittedSize() const { return m_fittedSize; }
    int LineCount() const { return m_lineCount; }
    bool Overflows() const { return m_overflows; }
    // Where the next character would go.
    Vec2 EndPen() const { return m_endPen; }

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        // Without the spaces at its end.
        float width = 0;
        float size = 0;
    };

    struct Block {
        Vec2 extent{};
        // The leading above the first line and below the last, which may hang out of a box.
        float slack = 0;
        bool splitsWord = false;

        bool FitsIn(const Rect& box) const;
    };

    // Whether the line ends at a soft hyphen that is not the text's last character.
    bool BreaksAtHyphen(const Line& line) const;
    Block BreakLines(const TextFormat& format, float size, float width);
    std::size_t FindLineEnd(std::size_t begin, const TextFormat& format, float size, float width) const;
    float ChooseSize(const TextFormat& format, const Rect& box);
    void PlaceLine(const Line& line, const TextFormat& format, Vec2 pen);

    std::vector<StyledCharacter> m_characters;
    const Font::Glyph* m_hyphen = nullptr;
    std::vector<Line> m_lines;
    std::vector<PlacedGlyph> m_glyphs;
    Vec2 m_endPen{};
    float m_fittedSize = 0;
    int m_lineCount = 0;
    bool m_overflows = false;
};

} // namespace Tavrelo
