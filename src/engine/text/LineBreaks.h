#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrelo {

// Where the lines of a text may break, as the system's line breaker finds them. It needs no font, so the
// game's labels and the pages that a browser shows break their words alike.
struct TextBreak {
    // Any place where a line may break.
    bool startsWord = false;
    // Where a line would rather break: between Japanese phrases, elsewhere at any word.
    bool startsPhrase = false;
    bool startsGrapheme = true;
};

// One entry a code point, for the place before it.
std::vector<TextBreak> FindBreaks(std::u32string_view text);

// The text for a page whose style keeps words whole (`word-break: keep-all`): a zero-width space between
// Japanese phrases, which such a browser would not break, and a word joiner after a hyphen that ties a
// pronoun to its verb, which a browser would break.
std::string MarkBreaksForBrowser(std::string_view text);

// The byte offset at which the last character that a reader sees as one begins.
std::size_t LastGraphemeStart(std::string_view text);
int CountGraphemes(std::string_view text);

// A name whose words are joined, so that a line breaks inside it only after a space, a hyphen, a soft hyphen
// or a zero-width space. A long name in a script written without spaces marks its seams with zero-width
// spaces.
std::string WholeName(std::string_view name);
// A file or folder path that a line breaks only before it, or, when it is too long to keep whole, after a
// slash that is not its first, so that no line ends in a leading "/" or the first folder of a relative path.
std::string WholePath(std::string_view path);

} // namespace Tavrelo
