#pragma once

#include <string>
#include <unordered_map>

namespace Tavrelo {

class FontFace;

// Which regional forms the characters that Chinese and Japanese share are drawn in.
enum class HanForms { Japanese, Korean, Simplified, Traditional, Unspecified };

// The game's typeface with a fallback for the scripts that it lacks. Fonts last as long as the process.
class Font {
public:
    struct Glyph {
        const FontFace* face = nullptr;
        unsigned index = 0;
        // In ems.
        float advance = 0;

        bool IsMissing() const { return index == 0; }
    };

    static const Font& Get(HanForms forms = HanForms::Unspecified);

    // A character that no face has gives the fallback's empty box.
    const Glyph& Find(char32_t codePoint) const;

private:
    explicit Font(HanForms forms) : m_forms(forms) {}

    HanForms m_forms;
    mutable std::unordered_map<char32_t, Glyph> m_glyphs;
};

} // namespace Tavrelo
