/*
 * Finds the face and glyph that draw a character: the primary face if it has the character,
 * otherwise the fallback face for the font's regional forms. Faces are loaded at first use and
 * shared by all fonts, while each font remembers its own lookups.
 */
#include "engine/text/Font.h"

#include "engine/core/Files.h"
#include "engine/text/FontFace.h"

namespace Tavrelo {

namespace {

std::filesystem::path FontFile(std::string_view name) {
    return Files::AssetsFolder() / "Resources/Fonts" / name;
}

const FontFace& PrimaryFace() {
    static const FontFace face(FontFile("Comfortaa-Bold.ttf"), 0);
    return face;
}

// The collection holds its faces in the order of HanForms.
const FontFace& FallbackFace(HanForms forms) {
    // Glyphs point to these faces, so none is ever erased; a map keeps its elements in place as it
    // grows.
    static std::map<HanForms, FontFace> faces;
    if (forms == HanForms::Unspecified) {
        forms = HanForms::Simplified;
    }
    if (const auto found = faces.find(forms); found != faces.end()) {
        return found->second;
    }
    return faces.try_emplace(forms, FontFile("NotoSansCJK-Bold.ttc"), int(forms)).first->second;
}

} // namespace

const Font& Font::Get(HanForms forms) {
    // The order must follow HanForms, whose value is the index.
    static const std::array<Font, 5> fonts{Font(HanForms::Japanese), Font(HanForms::Korean),
                                           Font(HanForms::Simplified), Font(HanForms::Traditional),
                                           Font(HanForms::Unspecified)};
    return fonts[int(forms)];
}

const Font::Glyph& Font::Find(char32_t codePoint) const {
    if (const auto found = m_glyphs.find(codePoint); found != m_glyphs.end()) {
        return found->second;
    }
    // Index 0 means that the face lacks the character.
    const FontFace& face = PrimaryFace().GlyphIndex(codePoint) != 0 ? PrimaryFace() : FallbackFace(m_forms);
    const unsigned index = face.GlyphIndex(codePoint);
    return m_glyphs[codePoint] = Glyph{&face, index, face.Advance(index)};
}

} // namespace Tavrelo
