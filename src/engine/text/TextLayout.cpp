/*
 * Breaks styled characters into lines and turns them into glyphs with pens inside a box. SetText
 * has to come first, because the later steps read the characters and the hyphen glyph it stores.
 * Measuring, each trial of a size and the final arrangement all go through BreakLines, which
 * overwrites the shared m_lines. Arrange therefore breaks the lines once more at the chosen size
 * before it places them, and keeps its results in members that Measure leaves alone.
 */
#include "engine/text/TextLayout.h"

namespace Tavrelo {

namespace {

// In ems. Every script shares one line box, whose baseline centres capitals, digits and ideographs.
constexpr float LINE_HEIGHT = 1.24f;
constexpr float BASELINE = 0.99f;
// Keeps a box that was sized from the preferred width from wrapping on a rounding error.
constexpr float FIT_TOLERANCE = 0.05f;
// Invisible, unless a line breaks at it: then it shows as a hyphen, as long compounds are split.
constexpr char32_t SOFT_HYPHEN = U'\u00AD';

// A tagged size scales with the fitted one: a tag of 20 in a format of 40, drawn at 30, gives 20 *
// 30 / 40 = 15. A format size of 0 would divide by zero, so the tag is then ignored.
float SizeOf(const StyledCharacter& character, const TextFormat& format, float size) {
    return character.size > 0 && format.size > 0 ? character.size * size / format.size : size;
}

} // namespace

// One line of size 40 is 49.6 high with a slack of 9.6, so it fits a box that is 40 high.
bool TextLayout::Block::FitsIn(const Rect& box) const {
    return extent.x <= box.width + FIT_TOLERANCE && extent.y - slack <= box.height + FIT_TOLERANCE;
}

void TextLayout::SetText(std::string_view text, const Font& font, bool tags) {
    // The characters and m_hyphen hold plain pointers to glyphs, which must stay valid for as long
    // as this text is used.
    StyleText(text, font, tags, m_characters);
    m_hyphen = &font.Find(U'-');
}

bool TextLayout::BreaksAtHyphen(const Line& line) const {
    // The first test also keeps end - 1 from running below zero on an empty line.
    return line.end > line.begin && line.end < m_characters.size() &&
           m_characters[line.end - 1].codePoint == SOFT_HYPHEN;
}

bool TextLayout::LacksGlyph() const {
    return std::ranges::any_of(m_characters, [](const StyledCharacter& character) {
        return character.glyph && character.glyph->IsMissing();
    });
}

Vec2 TextLayout::Measure(const TextFormat& format, float width) {
    return BreakLines(format, format.size, width).extent;
}

void TextLayout::Arrange(const TextFormat& format, const Rect& box) {
    m_fittedSize = ChooseSize(format, box);
    // m_lines still holds the last size that was tried, which need not be the chosen one.
    const Block block = BreakLines(format, m_fittedSize, box.width);
    m_overflows = !m_characters.empty() && !block.FitsIn(box);
    m_lineCount = int(m_lines.size());

    m_glyphs.clear();
    // Y points up, so the first line starts at the upper edge less its share of the spare height:
    // 100 of box, 60 of text and 0.5 start it 20 lower. Text that is too tall makes the share
    // negative and hangs out above.
    float top = box.y + box.height - (box.height - block.extent.y) * format.alignment.y;
    for (const Line& line : m_lines) {
        const float left = box.x + (box.width - line.width) * format.alignment.x;
        PlaceLine(line, format, {left, top - line.size * BASELINE});
        top -= line.size * LINE_HEIGHT * format.lineSpacing;
    }
}

// Halves the range between a size taken to fit and one known not to. If no tried size fits, the
// lower bound comes back untested, and Arrange then reports whether it overflows.
float TextLayout::ChooseSize(const TextFormat& format, const Rect& box) {
    const auto fits = [&](float size) {
        const Block block = BreakLines(format, size, box.width);
        return block.FitsIn(box) && !block.splitsWord;
    };
    float low = std::min(format.minSize, format.maxSize);
    float high = format.maxSize;
    if (low == high || fits(high)) {
        return high;
    }
    while (high - low > 1) {
        // Tries whole sizes only. Between 10.1 and 11.2 the rounded middle would be 10, below the
        // range; the second term gives 11, so each round narrows it.
        const float middle = std::max(std::floor((low + high) / 2), std::floor(low) + 1);
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

// Returns the index after the line's last character. While characters remain it lies beyond begin,
// which keeps the loop in BreakLines moving.
std::size_t TextLayout::FindLineEnd(std::size_t begin, const TextFormat& format, float size,
                                    float width) const {
    std::size_t phraseStart = begin;
    std::size_t wordStart = begin;
    std::size_t graphemeStart = begin;
    float used = 0;
    for (std::size_t i = begin; i < m_characters.size(); ++i) {
        const StyledCharacter& character = m_characters[i];
        if (character.codePoint == U'\n') {
            return i + 1;
        }
        if (character.startsPhrase) {
            phraseStart = i;
        }
        if (character.startsWord) {
            wordStart = i;
        }
        if (character.startsGrapheme) {
            graphemeStart = i;
        }
        used += character.advance * SizeOf(character, format, size);
        // Spaces may run past the edge, and the first grapheme stays even if it alone is too wide.
        // Otherwise the line ends before the latest phrase, else word, else grapheme that started
        // after begin.
        if (format.wrap && used > width + FIT_TOLERANCE && !character.IsSpace() && graphemeStart > begin) {
            if (phraseStart > begin) {
                return phraseStart;
            }
            return wordStart > begin ? wordStart : graphemeStart;
        }
    }
    return m_characters.size();
}

// Runs at least once, so an empty text still has one line of the given size and front() and back()
// are valid.
TextLayout::Block TextLayout::BreakLines(const TextFormat& format, float size, float width) {
    Block block;
    m_lines.clear();
    std::size_t begin = 0;
    do {
        Line line{begin, FindLineEnd(begin, format, size, width)};
        float used = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const float characterSize = SizeOf(m_characters[i], format, size);
            used += m_characters[i].advance * characterSize;
            line.size = std::max(line.size, characterSize);
            if (!m_characters[i].IsSpace()) {
                line.width = used;
            }
        }
        if (line.size == 0) {
            line.size = size;
        }
        if (BreaksAtHyphen(line)) {
            line.width = used + m_hyphen->advance * SizeOf(m_characters[line.end - 1], format, size);
        }
        begin = line.end;
        const bool last = begin == m_characters.size();
        block.splitsWord |= !last && !m_characters[begin].startsWord;
        block.extent.x = std::max(block.extent.x, line.width);
        // Line spacing counts between lines but not below the last: two lines of 40 at spacing 1.5
        // take 74.4 + 49.6 = 124.
        block.extent.y += line.size * LINE_HEIGHT * (last ? 1 : format.lineSpacing);
        m_lines.push_back(line);
    } while (begin < m_characters.size());
    block.slack = (m_lines.front().size + m_lines.back().size) * (LINE_HEIGHT - 1) / 2;
    return block;
}

void TextLayout::PlaceLine(const Line& line, const TextFormat& format, Vec2 pen) {
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const StyledCharacter& character = m_characters[i];
        const float size = SizeOf(character, format, m_fittedSize);
        if (character.glyph && !character.IsSpace()) {
            m_glyphs.push_back({character.glyph, pen, size, character.color});
        }
        // Spaces move the pen too, just as they counted in BreakLines.
        pen.x += character.advance * size;
    }
    if (BreaksAtHyphen(line)) {
        m_glyphs.push_back({m_hyphen, pen, SizeOf(m_characters[line.end - 1], format, m_fittedSize),
                            m_characters[line.end - 1].color});
    }
    // Each line overwrites this, so the last one decides. That line never ends in an added hyphen,
    // so the pen stands right after the text.
    m_endPen = pen;
}

} // namespace Tavrelo
