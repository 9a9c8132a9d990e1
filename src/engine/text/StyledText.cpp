#include "engine/text/StyledText.h"

#include "engine/text/FontFace.h"

#include <charconv>
#include <unicode/brkiter.h>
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
        const std::size_t end = text.find('>');
        return end != std::string_view::npos && Apply(text.substr(1, end - 1)) ? end + 1 : 0;
    }

    std::optional<Color> CurrentColor() const {
        return m_colors.empty() ? std::nullopt : std::optional(m_colors.back());
    }

    float CurrentSize() const { return m_sizes.empty() ? 0 : m_sizes.back(); }

private:
    static std::string_view ValueOf(std::string_view tag) {
        std::string_view value = tag.substr(tag.find('=') + 1);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) {
            value = value.substr(1, value.size() - 2);
        }
        return value;
    }

    template <class T>
    static bool Close(std::vector<T>& open) {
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
        int size = 0;
        std::from_chars(value.data(), value.data() + value.size(), size);
        if (size > 0) {
            m_sizes.push_back(std::min(float(size), LARGEST_TAG_SIZE));
        }
        return size > 0;
    }

    bool Apply(std::string_view tag) {
        if (tag.starts_with("color=")) {
            return OpenColor(ValueOf(tag));
        }
        if (tag.starts_with("size=")) {
            return OpenSize(ValueOf(tag));
        }
        if (tag == "/color") {
            return Close(m_colors);
        }
        if (tag == "/size") {
            return Close(m_sizes);
        }
        // The typeface has one weight and no slant.
        return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
    }

    std::vector<Color> m_colors;
    std::vector<float> m_sizes;
};

using BreakFactory = icu::BreakIterator* (*)(const icu::Locale&, UErrorCode&);

std::unique_ptr<icu::BreakIterator> MakeBreaks(BreakFactory create, const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(create(icu::Locale(locale), status));
    if (!iterator) {
        throw std::runtime_error("The rules for breaking lines are not installed");
    }
    return iterator;
}

// Kana are written in Japanese alone, and tell it from Chinese.
bool HasKana(const icu::UnicodeString& text) {
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t unit = text.charAt(i);
        if ((unit >= 0x3041 && unit <= 0x30FF) || (unit >= 0xFF66 && unit <= 0xFF9D)) {
            return true;
        }
    }
    return false;
}

icu::BreakIterator& LinesOf(const icu::UnicodeString& text) {
    static const auto iterator = MakeBreaks(&icu::BreakIterator::createLineInstance, "@lb=strict");
    iterator->setText(text);
    return *iterator;
}

// Japanese reads best broken between its phrases, so that a word or a number and its counter stay whole.
icu::BreakIterator& JapanesePhrasesOf(const icu::UnicodeString& text) {
    static const auto iterator =
        MakeBreaks(&icu::BreakIterator::createLineInstance, "ja@lb=strict;lw=phrase");
    iterator->setText(text);
    return *iterator;
}

bool IsHiragana(char32_t codePoint) {
    return codePoint >= 0x3041 && codePoint <= 0x309F;
}

bool IsKanji(char32_t codePoint) {
    return (codePoint >= 0x4E00 && codePoint <= 0x9FFF) || (codePoint >= 0x3400 && codePoint <= 0x4DBF) ||
           codePoint == U'\u3005';
}

// The particles after which a Japanese phrase may end when the next one is written in kana too.
bool ClosesPhrase(char32_t codePoint) {
    return std::u32string_view(U"をはがにへともやでねよか").find(codePoint) != std::u32string_view::npos;
}

// The phrase table splits some verbs inside their endings (育てま|しょう, 届い|ています, 使|います). Kana
// that follow a kanji are its ending or its particle, kana that follow kana go on the same word unless a
// particle stands between them, and the ending しょう never starts a phrase.
bool SplitsAWordEnding(char32_t before, char32_t character, char32_t after) {
    if (IsKanji(before) && IsHiragana(character)) {
        return true;
    }
    if (IsHiragana(before) && IsHiragana(character) && !ClosesPhrase(before)) {
        return true;
    }
    return character == U'し' && after == U'ょ';
}

icu::BreakIterator& GraphemesOf(const icu::UnicodeString& text) {
    static const auto iterator = MakeBreaks(&icu::BreakIterator::createCharacterInstance, "@lb=strict");
    iterator->setText(text);
    return *iterator;
}

icu::UnicodeString ToUtf16(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int(text.size())));
}

bool IsHangul(char32_t codePoint) {
    return codePoint >= 0xAC00 && codePoint <= 0xD7A3;
}

bool TakesNoRoom(char32_t codePoint) {
    return u_iscntrl(UChar32(codePoint)) ||
           u_hasBinaryProperty(UChar32(codePoint), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

void MarkBreaks(std::vector<StyledCharacter>& characters) {
    icu::UnicodeString text;
    for (const StyledCharacter& character : characters) {
        text.append(UChar32(character.codePoint));
    }
    icu::BreakIterator& lines = LinesOf(text);
    icu::BreakIterator* phrases = HasKana(text) ? &JapanesePhrasesOf(text) : nullptr;
    icu::BreakIterator& graphemes = GraphemesOf(text);

    int offset = 0;
    char32_t previous = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        StyledCharacter& character = characters[i];
        // Korean is written with spaces, and reads better when its words stay whole.
        const bool insideKoreanWord = IsHangul(previous) && IsHangul(character.codePoint);
        character.startsWord = lines.isBoundary(offset) && !insideKoreanWord;
        const char32_t next = i + 1 < characters.size() ? characters[i + 1].codePoint : 0;
        character.startsPhrase =
            phrases ? phrases->isBoundary(offset) && !SplitsAWordEnding(previous, character.codePoint, next)
                    : character.startsWord;
        character.startsGrapheme = graphemes.isBoundary(offset);
        offset += U16_LENGTH(character.codePoint);
        previous = character.codePoint;
    }
}

bool EndsWord(UChar32 codePoint) {
    return u_isUWhiteSpace(codePoint) || codePoint == U'-' || codePoint == U'\u2010' ||
           codePoint == U'\u00AD' || codePoint == U'\u200B';
}

void ApplyKerning(std::vector<StyledCharacter>& characters) {
    for (std::size_t i = 1; i < characters.size(); ++i) {
        const Font::Glyph* left = characters[i - 1].glyph;
        const Font::Glyph* right = characters[i].glyph;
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
        U8_NEXT_OR_FFFD(text.data(), offset, length, decoded);
        StyledCharacter& character = characters.emplace_back();
        character.codePoint = decoded == '\t' ? U' ' : char32_t(decoded);
        character.size = open.CurrentSize();
        character.color = open.CurrentColor();
        if (!TakesNoRoom(character.codePoint)) {
            character.glyph = &font.Find(character.codePoint);
            character.advance = character.glyph->advance;
        }
    }
    ApplyKerning(characters);
    MarkBreaks(characters);
}

std::size_t LastGraphemeStart(std::string_view text) {
    const icu::UnicodeString wide = ToUtf16(text);
    std::string kept;
    wide.tempSubString(0, std::max(0, GraphemesOf(wide).preceding(wide.length()))).toUTF8String(kept);
    return std::min(kept.size(), text.size());
}

int CountGraphemes(std::string_view text) {
    const icu::UnicodeString wide = ToUtf16(text);
    icu::BreakIterator& graphemes = GraphemesOf(wide);
    int count = 0;
    while (graphemes.next() != icu::BreakIterator::DONE) {
        ++count;
    }
    return count;
}

std::string WholeName(std::string_view name) {
    constexpr UChar WORD_JOINER = 0x2060;
    const icu::UnicodeString wide = ToUtf16(name);
    icu::BreakIterator& lines = LinesOf(wide);
    icu::UnicodeString joined;
    int begin = 0;
    for (int end = lines.next(); end != icu::BreakIterator::DONE && end < wide.length(); end = lines.next()) {
        joined.append(wide, begin, end - begin);
        if (!EndsWord(wide.char32At(wide.moveIndex32(end, -1)))) {
            joined.append(WORD_JOINER);
        }
        begin = end;
    }
    joined.append(wide, begin, wide.length() - begin);
    std::string text;
    return joined.toUTF8String(text);
}

std::string WholePath(std::string_view path) {
    constexpr std::string_view ZERO_WIDTH_SPACE = "\u200B";
    constexpr std::string_view WORD_JOINER = "\u2060";
    // A path this short fits on a line whole.
    constexpr size_t LONGEST_WHOLE = 24;
    std::string text;
    // No line may break before a slash, not even after a blank, so a path that starts with one is given a
    // seam before it, lest the words before it and its first folder make one piece that cannot break.
    if (path.starts_with('/')) {
        text += ZERO_WIDTH_SPACE;
    }
    const bool joinAll = CountGraphemes(path) <= static_cast<int>(LONGEST_WHOLE);
    bool joined = false;
    for (const char letter : path) {
        text += letter;
        if (letter == '/' && (joinAll || !joined)) {
            text += WORD_JOINER;
            joined = true;
        }
    }
    return text;
}

} // namespace Tavrelo
