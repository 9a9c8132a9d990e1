#include "engine/text/LineBreaks.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace Tavrelo {

namespace {

constexpr char32_t ZERO_WIDTH_SPACE = U'\u200B';
constexpr char32_t WORD_JOINER = U'\u2060';
// A pronoun or particle that a hyphen ties to its word (contá-los, junta-te, rejoins-moi, кто-то) has at most
// this many letters; a longer part after a hyphen is a word of its own (Knospen-Lied, well-known).
constexpr int LONGEST_TIED_ENDING = 4;

using BreakFactory = icu::BreakIterator* (*)(const icu::Locale&, UErrorCode&);

std::unique_ptr<icu::BreakIterator> MakeBreaks(BreakFactory create, const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(create(icu::Locale(locale), status));
    if (!iterator) {
        throw std::runtime_error("The rules for breaking lines are not installed");
    }
    return iterator;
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

// Words of a dictionary, which tell the seams of a long compound written in katakana.
icu::BreakIterator& JapaneseWordsOf(const icu::UnicodeString& text) {
    static const auto iterator = MakeBreaks(&icu::BreakIterator::createWordInstance, "ja");
    iterator->setText(text);
    return *iterator;
}

icu::BreakIterator& GraphemesOf(const icu::UnicodeString& text) {
    static const auto iterator = MakeBreaks(&icu::BreakIterator::createCharacterInstance, "@lb=strict");
    iterator->setText(text);
    return *iterator;
}

icu::UnicodeString ToUtf16(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int(text.size())));
}

std::u32string ToUtf32(std::string_view text) {
    const icu::UnicodeString wide = ToUtf16(text);
    std::u32string wider;
    for (int32_t i = 0; i < wide.length(); i = wide.moveIndex32(i, 1)) {
        wider += char32_t(wide.char32At(i));
    }
    return wider;
}

// Kana are written in Japanese alone, and tell it from Chinese.
bool IsKana(char32_t codePoint) {
    return (codePoint >= 0x3041 && codePoint <= 0x30FF) || (codePoint >= 0xFF66 && codePoint <= 0xFF9D);
}

bool IsHiragana(char32_t codePoint) {
    return codePoint >= 0x3041 && codePoint <= 0x309F;
}

bool IsKanji(char32_t codePoint) {
    return (codePoint >= 0x4E00 && codePoint <= 0x9FFF) || (codePoint >= 0x3400 && codePoint <= 0x4DBF) ||
           codePoint == U'\u3005';
}

bool IsKatakana(char32_t codePoint) {
    return codePoint >= 0x30A0 && codePoint <= 0x30FF;
}

bool IsHangul(char32_t codePoint) {
    return codePoint >= 0xAC00 && codePoint <= 0xD7A3;
}

bool IsHyphen(char32_t codePoint) {
    return codePoint == U'-' || codePoint == U'\u2010';
}

// The particles after which a Japanese phrase may end when the next one is written in kana too.
bool ClosesPhrase(char32_t codePoint) {
    return std::u32string_view(U"をはがにへともやでねよか").find(codePoint) != std::u32string_view::npos;
}

// The phrases of the line breaker come from a dictionary that lacks many words, and split them (手|伝って,
// 再|接続, お|読み, くだ|さい, 育てま|しょう). A phrase ends in a particle, an ending or a mark, so a seam
// that follows a kanji, the polite prefix お or ご, or kana that are no particle, is inside a word; and the
// ending しょう never starts a phrase.
bool EndsPhrase(char32_t before, char32_t character, char32_t after) {
    if (IsKanji(before) && (IsKanji(character) || IsKana(character))) {
        return false;
    }
    if ((before == U'お' || before == U'ご') && IsKanji(character)) {
        return false;
    }
    if (IsHiragana(before) && IsHiragana(character) && !ClosesPhrase(before)) {
        return false;
    }
    return !(character == U'し' && after == U'ょ');
}

// A run of katakana this long may be wider than a line, and splits into words no shorter than the shortest.
constexpr std::size_t LONGEST_WHOLE_KATAKANA = 7;
constexpr std::size_t SHORTEST_KATAKANA_WORD = 3;

// Whether a seam here would leave a long run of katakana in two pieces that read as words.
bool IsInsideLongKatakana(std::u32string_view text, std::size_t at) {
    std::size_t start = at;
    while (start > 0 && IsKatakana(text[start - 1])) {
        --start;
    }
    std::size_t end = at;
    while (end < text.size() && IsKatakana(text[end])) {
        ++end;
    }
    return end - start > LONGEST_WHOLE_KATAKANA && at - start >= SHORTEST_KATAKANA_WORD &&
           end - at >= SHORTEST_KATAKANA_WORD;
}

// Whether the part of a word that starts here follows a hyphen and is a short ending in small letters, which
// reads badly alone at the start of a line.
bool IsTiedEnding(std::u32string_view text, std::size_t start) {
    if (start < 2 || !IsHyphen(text[start - 1]) || !u_isalpha(UChar32(text[start - 2]))) {
        return false;
    }
    std::size_t end = start;
    while (end < text.size() && u_isalpha(UChar32(text[end]))) {
        if (!u_islower(UChar32(text[end]))) {
            return false;
        }
        ++end;
    }
    return end > start && end - start <= LONGEST_TIED_ENDING;
}

} // namespace

std::vector<TextBreak> FindBreaks(std::u32string_view text) {
    icu::UnicodeString wide;
    for (const char32_t codePoint : text) {
        wide.append(UChar32(codePoint));
    }
    icu::BreakIterator& lines = LinesOf(wide);
    const bool isJapanese = std::ranges::any_of(text, IsKana);
    icu::BreakIterator* phrases = isJapanese ? &JapanesePhrasesOf(wide) : nullptr;
    icu::BreakIterator* words = isJapanese ? &JapaneseWordsOf(wide) : nullptr;
    icu::BreakIterator& graphemes = GraphemesOf(wide);

    std::vector<TextBreak> breaks(text.size());
    int offset = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t before = i > 0 ? text[i - 1] : 0;
        const char32_t after = i + 1 < text.size() ? text[i + 1] : 0;
        // Korean is written with spaces, and reads better when its words stay whole.
        const bool insideKoreanWord = IsHangul(before) && IsHangul(text[i]);
        TextBreak& place = breaks[i];
        place.startsWord = lines.isBoundary(offset) && !insideKoreanWord && !IsTiedEnding(text, i);
        // The phrase table keeps a compound of katakana words whole (プライバシーポリシー), which may be
        // longer than a line; its words are seams too.
        const bool betweenKatakanaWords = words && IsInsideLongKatakana(text, i) && words->isBoundary(offset);
        const bool betweenPhrases =
            phrases && phrases->isBoundary(offset) && EndsPhrase(before, text[i], after);
        place.startsPhrase =
            phrases ? place.startsWord && (betweenPhrases || betweenKatakanaWords) : place.startsWord;
        place.startsGrapheme = graphemes.isBoundary(offset);
        offset += U16_LENGTH(text[i]);
    }
    return breaks;
}

std::string MarkBreaksForBrowser(std::string_view text) {
    const std::u32string wider = ToUtf32(text);
    const std::vector<TextBreak> breaks = FindBreaks(wider);
    const bool isJapanese = std::ranges::any_of(wider, IsKana);
    icu::UnicodeString marked;
    for (std::size_t i = 0; i < wider.size(); ++i) {
        const bool afterSpace = i == 0 || u_isUWhiteSpace(UChar32(wider[i - 1]));
        if (isJapanese && breaks[i].startsPhrase && !afterSpace) {
            marked.append(UChar32(ZERO_WIDTH_SPACE));
        }
        if (IsTiedEnding(wider, i)) {
            marked.append(UChar32(WORD_JOINER));
        }
        marked.append(UChar32(wider[i]));
    }
    std::string result;
    return marked.toUTF8String(result);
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

namespace {

bool EndsWord(UChar32 codePoint) {
    return u_isUWhiteSpace(codePoint) || IsHyphen(char32_t(codePoint)) || codePoint == U'\u00AD' ||
           codePoint == UChar32(ZERO_WIDTH_SPACE);
}

} // namespace

std::string WholeName(std::string_view name) {
    const icu::UnicodeString wide = ToUtf16(name);
    icu::BreakIterator& lines = LinesOf(wide);
    icu::UnicodeString joined;
    int begin = 0;
    for (int end = lines.next(); end != icu::BreakIterator::DONE && end < wide.length(); end = lines.next()) {
        joined.append(wide, begin, end - begin);
        if (!EndsWord(wide.char32At(wide.moveIndex32(end, -1)))) {
            joined.append(UChar32(WORD_JOINER));
        }
        begin = end;
    }
    joined.append(wide, begin, wide.length() - begin);
    std::string text;
    return joined.toUTF8String(text);
}

std::string WholePath(std::string_view path) {
    constexpr std::string_view ZERO_WIDTH_SPACE_TEXT = "\u200B";
    constexpr std::string_view WORD_JOINER_TEXT = "\u2060";
    // A path this short fits on a line whole.
    constexpr size_t LONGEST_WHOLE = 24;
    std::string text;
    // No line may break before a slash, not even after a blank, so a path that starts with one is given a
    // seam before it, lest the words before it and its first folder make one piece that cannot break.
    if (path.starts_with('/')) {
        text += ZERO_WIDTH_SPACE_TEXT;
    }
    const bool joinAll = CountGraphemes(path) <= static_cast<int>(LONGEST_WHOLE);
    bool joined = false;
    for (const char letter : path) {
        text += letter;
        if (letter == '/' && (joinAll || !joined)) {
            text += WORD_JOINER_TEXT;
            joined = true;
        }
    }
    return text;
}

} // namespace Tavrelo
