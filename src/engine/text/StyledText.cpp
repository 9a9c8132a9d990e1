/*
 * Turns marked-up UTF-8 into a list of styled characters. StyleText walks the bytes once: a tag it
 * recognises changes the open colours or sizes and leaves no character, and anything else is
 * decoded and given the style open at that point. Kerning and line breaks are worked out
 * afterwards over the finished list, since both depend on neighbours and must see through the tags
 * between them.
 */
#include "engine/text/StyledText.h"

#include "engine/text/FontFace.h"
#include "engine/text/LineBreaks.h"

#include "engine/core/Strings.h"

#include <charconv>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace Tavrelo {

namespace {

constexpr float LARGEST_TAG_SIZE = 500;

// The colours and sizes of the tags that are open at some point of a text.
class OpenTags {
public:
    // Gives the length of the tag at the start of the text, or 0 when there is none.
    std::size_t Consume(std::string_view text) {
        // For "<b>hi" the bracket is at 2, Apply sees "b" and the length is 3. A tag that Apply
        // refuses gives 0, so its "<" is shown as ordinary text.
        const std::size_t end = text.find('>');
        return end != std::string_view::npos && Apply(text.substr(1, end - 1)) ? end + 1 : 0;
    }

    std::optional<Color> CurrentColor() const {
        return m_colors.empty() ? std::nullopt : std::optional(m_colors.back());
    }

    // 0 stands for no open size tag.
    float CurrentSize() const { return m_sizes.empty() ? 0 : m_sizes.back(); }

private:
    static std::string_view ValueOf(std::string_view tag) {
        // The callers have made sure that there is a "=". A leading quote takes the last character
        // away with it, whatever that is.
        std::string_view value = tag.substr(tag.find('=') + 1);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) {
            value = value.substr(1, value.size() - 2);
        }
        return value;
    }

    template <class T>
    static bool Close(std::vector<T>& open) {
        // A closing tag with nothing to close is refused, and so stays visible.
        if (open.empty()) {
            return false;
        }
        open.pop_back();
        return true;
    }

    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = Color::Parse(value);
        if (color) {
            m_colors.push_back(*color);
        }
        return color.has_value();
    }

    bool OpenSize(std::string_view value) {
        // Reading stops at the first character that is no digit, so "40px" gives 40. Text without
        // a leading number, or a number too large for an int, leaves the 0, which is refused like
        // a negative size.
        int size = 0;
        std::from_chars(value.data(), value.data() + value.size(), size);
        if (size > 0) {
            m_sizes.push_back(std::min(float(size), LARGEST_TAG_SIZE));
        }
        return size > 0;
    }

    // A tag's name is read in any case, since a text upper-cased whole upper-cases its markup too.
    bool Apply(std::string_view tag) {
        const std::string name = ToLower(tag.substr(0, tag.find('=')));
        // The name ends at the "=", so a tag longer than its name has one; a bare "color" opens
        // nothing.
        if (name == "color" && tag.size() > name.size()) {
            return OpenColor(ValueOf(tag));
        }
        if (name == "size" && tag.size() > name.size()) {
            return OpenSize(ValueOf(tag));
        }
        if (name == "/color") {
            return Close(m_colors);
        }
        if (name == "/size") {
            return Close(m_sizes);
        }
        // The typeface has one weight and no slant.
        return name == "b" || name == "/b" || name == "i" || name == "/i";
    }

    // Each kind has its own stack, so colours and sizes may close in crossed order, and closing
    // one brings back the one around it.
    std::vector<Color> m_colors;
    std::vector<float> m_sizes;
};

bool TakesNoRoom(char32_t codePoint) {
    return u_iscntrl(UChar32(codePoint)) ||
           u_hasBinaryProperty(UChar32(codePoint), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

void MarkBreaks(std::vector<StyledCharacter>& characters) {
    std::u32string text;
    for (const StyledCharacter& character : characters) {
        text += character.codePoint;
    }
    // FindBreaks gives one entry a code point, which matches the characters index for index. A
    // word with a tag in its middle is still seen whole.
    const std::vector<TextBreak> breaks = FindBreaks(text);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        characters[i].startsWord = breaks[i].startsWord;
        characters[i].startsPhrase = breaks[i].startsPhrase;
        characters[i].startsGrapheme = breaks[i].startsGrapheme;
    }
}

void ApplyKerning(std::vector<StyledCharacter>& characters) {
    for (std::size_t i = 1; i < characters.size(); ++i) {
        const Font::Glyph* left = characters[i - 1].glyph;
        const Font::Glyph* right = characters[i].glyph;
        // Glyph numbers mean something only within their own face, so a pair from two faces is not
        // kerned. The adjustment goes to the left glyph's advance, which moves the right one.
        if (left && right && left->face == right->face) {
            characters[i - 1].advance += left->face->Kerning(left->index, right->index);
        }
    }
}

} // namespace

void StyleText(std::string_view text, const Font& font, bool tags, std::vector<StyledCharacter>& characters) {
    characters.clear();
    OpenTags open;
    const int length = int(text.size());
    for (int offset = 0; offset < length;) {
        if (const std::size_t tag = tags && text[offset] == '<' ? open.Consume(text.substr(offset)) : 0) {
            offset += int(tag);
            continue;
        }
        UChar32 decoded = 0;
        // This moves the offset past the character. Malformed bytes decode to U+FFFD, so the loop
        // still gets on.
        U8_NEXT_OR_FFFD(text.data(), offset, length, decoded);
        StyledCharacter& character = characters.emplace_back();
        // A tab is a control character and would otherwise get no glyph, and so no room.
        character.codePoint = decoded == '\t' ? U' ' : char32_t(decoded);
        character.size = open.CurrentSize();
        character.color = open.CurrentColor();
        // A line feed, for one, gets no glyph but stays in the list, where the search for breaks
        // needs it.
        if (!TakesNoRoom(character.codePoint)) {
            character.glyph = &font.Find(character.codePoint);
            character.advance = character.glyph->advance;
        }
    }
    ApplyKerning(characters);
    MarkBreaks(characters);
}

} // namespace Tavrelo
