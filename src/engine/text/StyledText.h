#pragma once

#include "engine/core/Color.h"
#include "engine/text/Font.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Tavrelo {

struct StyledCharacter {
    char32_t codePoint = 0;
    // Null for a character that takes no room, such as a line feed.
    const Font::Glyph* glyph = nullptr;
    // In ems, with the kerning towards the next character.
    float advance = 0;
    // From a size tag; 0 is the label's own size.
    float size = 0;
    std::optional<Color> color;
    bool startsWord = false;
    // Where a line would rather break: between Japanese phrases, elsewhere at any word.
    bool startsPhrase = false;
    bool startsGrapheme = true;

    bool IsSpace() const { return codePoint == U' ' || codePoint == U'\u3000' || codePoint == U'\n'; }
};

// Decodes UTF-8 and finds each character's glyph and the places where a line may break. With tags on,
// <color=#rrggbb>, <size=N>, <b> and <i> are taken out; anything else in angle brackets stays text.
void StyleText(std::string_view text, const Font& font, bool tags, std::vector<StyledCharacter>& characters);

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
