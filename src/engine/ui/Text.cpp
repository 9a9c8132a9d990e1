/*
 * Turns a string and its formatting into glyph meshes, as late as possible and in cached stages.
 * Setters only mark work as stale: Restyle drops the styled text and its arrangement, Rearrange
 * just the arrangement. Whatever measures or draws then goes through Styled or Arranged, which
 * redo what is stale. Arranged builds on Styled, and the block's Prepare makes the meshes from the
 * arrangement.
 */
#include "engine/ui/Text.h"

#include "engine/core/Statics.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextBlock.h"

namespace Tavrelo {

LUMFERN_COMPONENT(Text)
    .Field("text", &Text::SetText)
    .Field("size", &Text::SetFontSize)
    .Field("minSize", &Text::SetMinSize)
    .Field("bestFit", &Text::SetBestFit)
    .Field("align", &Text::SetAlignment)
    .Field("wrap", &Text::SetWrap)
    .Field("lineSpacing", &Text::SetLineSpacing)
    .Field("rich", &Text::SetRichText)
    .Field("outline", &Text::SetOutlineWidth)
    .Field("outlineColor", &Text::SetOutlineColor);

namespace {

struct DefaultFont {
    const Font* font = &Font::Get();
};

// Every shorthand here goes through LabelOf, so on a node without a label the first to run adds
// one and the others find it.
const Shorthand s_labelShorthand("label", [](const FieldText& field) {
    Text::LabelOf(field.node).SetText(field.text);
});

const Shorthand s_fontSizeShorthand("fontSize", [](const FieldText& field) {
    Text::LabelOf(field.node).SetFontSize(field.As<int>());
});

const Shorthand s_textColorShorthand("textColor", [](const FieldText& field) {
    Text::LabelOf(field.node).SetColor(field.As<Color>());
});

const Shorthand s_alignShorthand("align", [](const FieldText& field) {
    Text::LabelOf(field.node).SetAlignment(field.As<Alignment>());
});

} // namespace

Text::Text() {
    SetRaycastTarget(false);
}

Text::~Text() = default;

Text& Text::LabelOf(Node& node) {
    Text* label = node.GetInChildren<Text>();
    return label ? *label : node.Add<Text>();
}

void Text::SetText(std::string_view text) {
    if (text == m_text) {
        return;
    }
    m_text = text;
    Restyle();
}

void Text::SetRichText(bool richText) {
    m_richText = richText;
    Restyle();
}

const Font& Text::GetFont() const {
    return m_font ? *m_font : *Static<DefaultFont>().font;
}

void Text::SetFont(const Font& font) {
    if (&font != std::exchange(m_font, &font)) {
        Restyle();
    }
}

void Text::SetDefaultFont(const Font& font) {
    // Labels are not told. Each one notices in Styled, where its m_styledWith no longer matches
    // GetFont.
    Static<DefaultFont>().font = &font;
}

void Text::SetFontSize(int size) {
    // At least 1, because OutlineAtFittedSize divides by the font size. A different top for best
    // fit has to be set after this call, which overwrites it.
    m_fontSize = m_maxSize = std::max(size, 1);
    Rearrange();
}

void Text::SetBestFit(bool bestFit) {
    m_bestFit = bestFit;
    Rearrange();
}

void Text::SetMinSize(int size) {
    m_minSize = std::max(size, 1);
    Rearrange();
}

void Text::SetMaxSize(int size) {
    m_maxSize = std::max(size, 1);
    Rearrange();
}

void Text::SetAlignment(Alignment alignment) {
    m_alignment = alignment;
    Rearrange();
}

void Text::SetWrap(bool wrap) {
    m_wrap = wrap;
    Rearrange();
}

void Text::SetLineSpacing(float factor) {
    m_lineSpacing = factor;
    Rearrange();
}

void Text::SetOutlineWidth(float width) {
    m_outlineWidth = width;
    // The outline's width is baked into the meshes, and TextBlock compares only atlas and scale,
    // so without this it would keep the old outline. The colour is applied in Draw and needs no
    // such step.
    Rearrange();
}

float Text::PreferredSize(int axis) {
    if (m_text.empty()) {
        return 0;
    }
    const float width = axis == 0 ? std::numeric_limits<float>::max() : GetNode().Width();
    // Styled is enough, since measuring does not depend on where the lines were last arranged.
    // Rounding up keeps a rectangle of this size from being a fraction too small.
    return std::ceil(Styled().layout.Measure(Format(), width)[axis]);
}

float Text::FittedSize() {
    return Arranged().layout.FittedSize();
}

int Text::LineCount() {
    return Arranged().layout.LineCount();
}

bool Text::Overflows() {
    return Arranged().layout.Overflows();
}

bool Text::LacksGlyph() {
    return Styled().layout.LacksGlyph();
}

Vec2 Text::EndPosition() {
    return Arranged().layout.EndPen();
}

void Text::Draw(Painter& painter) {
    if (m_text.empty()) {
        return;
    }
    TextBlock& block = Arranged();
    const Color color = GetColor();
    // Has to come before the meshes are read below, as it may rebuild them.
    const Affine toPixels =
        block.Prepare(painter.Atlas(), painter.ToPixels(GetNode()), OutlineAtFittedSize(block));

    // Outlines of neighbouring letters overlap and lie under the letters, so they have to fade sooner.
    Color outlineColor = m_outlineColor * Tint();
    // At a label alpha of 0.5 the outline keeps a quarter of its own.
    outlineColor.a *= color.a * color.a;
    painter.DrawGlyphs(block.Outline(), toPixels, outlineColor);
    painter.DrawGlyphs(block.PlainLetters(), toPixels, color * Tint());
    // These letters carry their colours in the mesh, so they take just the label's alpha. Plain
    // letters are white there and get their colour when drawn, so recolouring a label rebuilds
    // nothing.
    painter.DrawGlyphs(block.ColoredLetters(), toPixels, Color{1, 1, 1, color.a} * Tint());
}

void Text::WantGlyphs(Painter& painter) {
    if (!m_text.empty()) {
        const TextBlock& block = Arranged();
        // The transform and outline have to match those that Draw passes to Prepare, or glyphs of
        // the wrong size would be requested.
        block.WantGlyphs(painter.Atlas(), painter.ToPixels(GetNode()), OutlineAtFittedSize(block));
    }
}

float Text::Overhang() const {
    // A label that does not shrink may run on far past its rectangle.
    return m_bestFit ? 2.0f * m_maxSize : float(m_fontSize) * m_text.size();
}

void Text::Restyle() {
    // GetFont never gives a null address, so this makes Styled set the text again.
    m_styledWith = nullptr;
    Rearrange();
}

void Text::Rearrange() {
    m_arrangedIn.reset();
    Layout::MarkDirty(GetNode());
}

float Text::OutlineAtFittedSize(const TextBlock& block) const {
    // A width of 4 at font size 44 becomes 2 when the text is fitted at 22.
    return m_outlineWidth * block.layout.FittedSize() / m_fontSize;
}

TextFormat Text::Format() const {
    return {.size = float(m_fontSize),
            .minSize = float(m_bestFit ? m_minSize : m_fontSize),
            .maxSize = float(m_bestFit ? m_maxSize : m_fontSize),
            .lineSpacing = m_lineSpacing,
            .alignment = SpareRoomBefore(m_alignment),
            .wrap = m_wrap};
}

TextBlock& Text::Styled() {
    if (!m_block) {
        m_block = std::make_unique<TextBlock>();
    }
    if (const Font& font = GetFont(); m_styledWith != &font) {
        m_block->layout.SetText(m_text, font, m_richText);
        m_styledWith = &font;
        // The new glyphs have no places yet, even if the rectangle is the same.
        m_arrangedIn.reset();
    }
    return *m_block;
}

TextBlock& Text::Arranged() {
    TextBlock& block = Styled();
    // The rectangle is compared on each use, so a resized node needs no notice. Without Invalidate
    // the meshes would go on showing the old arrangement.
    if (const Rect area = GetNode().LocalRect(); m_arrangedIn != area) {
        block.layout.Arrange(Format(), area);
        block.Invalidate();
        m_arrangedIn = area;
    }
    return block;
}

} // namespace Tavrelo
