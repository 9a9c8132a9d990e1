#pragma once

#include "engine/core/Color.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaks.h"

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
// <color=#rrggbb>, <size=N>, <b> and <i>, in any case, are taken out; anything else in angle brackets stays
// text.
void StyleText(std::string_view text, const Font& font, bool tags, std::vector<StyledCharacter>& characters);

} // namespace Tavrelo
