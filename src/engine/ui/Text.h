#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Tavrelo {

class Font;
class TextBlock;
struct TextFormat;

// A label. It wraps, and shrinks until it fits its node's rectangle, unless it is told otherwise. It takes no
// touches by default.
class Text : public Graphic, public LayoutContent {
public:
    static constexpr int DEFAULT_MIN_SIZE = 14;

    Text();
    ~Text() override;

    // The first label on or under a node, such as a button; the node gets one if there is none.
    static Text& LabelOf(Node& node);

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);
    // Whether <color> and <size> are tags. Switch them off for what another player has written.
    void SetRichText(bool richText);

    // A label without a font of its own follows the default.
    const Font& GetFont() const;
    void SetFont(const Font& font);
    static void SetDefaultFont(const Font& font);

    // Setting the size also makes it the top of the best-fit range.
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    bool BestFit() const { return m_bestFit; }
    void SetBestFit(bool bestFit);
    int MinSize() const { return m_minSize; }
    void SetMinSize(int size);
    int MaxSize() const { return m_maxSize; }
    void SetMaxSize(int size);

    Alignment GetAlignment() const { return m_alignment; }
    void SetAlignment(Alignment alignment);
    void SetWrap(bool wrap);
    void SetLineSpacing(float factor);

    // The outline lies outside the letters and shrinks with them.
    float OutlineWidth() const { return m_outlineWidth; }
    void SetOutlineWidth(float width);
    Color OutlineColor() const { return m_outlineColor; }
    void SetOutlineColor(Color color) { m_outlineColor = color; }

    // At the full font size: the width without wrapping, and the height at the node's width.
    float PreferredWidth() { return PreferredSize(0); }
    float PreferredHeight() { return PreferredSize(1); }
    float PreferredSize(int axis) override;

    // How it came out.
    float FittedSize();
    int LineCount();
    bool Overflows();
    bool LacksGlyph();
    // On the baseline after the last character, in local space.
    Vec2 EndPosition();

    void Draw(Painter& painter) override;
    float Overhang() const override;
    // Before anything is drawn: the glyphs that Draw will need and the atlas lacks.
    void WantGlyphs(Painter& painter);

private:
    void Restyle();
    void Rearrange();
    TextFormat Format() const;
    TextBlock& Styled();
    TextBlock& Arranged();
    // In the layout's units.
    float OutlineAtFittedSize(const TextBlock& block) const;

    std::string m_text;
    // Made on first use, since most labels of a page are never shown.
    std::unique_ptr<TextBlock> m_block;
    const Font* m_font = nullptr;
    // The font and rectangle that the block was made for; none once anything else has changed.
    const Font* m_styledWith = nullptr;
    std::optional<Rect> m_arrangedIn;

    Color m_outlineColor = Color::FromRgb(0x3b2a20);
    float m_outlineWidth = 0;
    float m_lineSpacing = 1;
    int m_fontSize = 44;
    int m_minSize = DEFAULT_MIN_SIZE;
    int m_maxSize = 44;
    Alignment m_alignment = Alignment::Center;
    bool m_bestFit = true;
    bool m_wrap = true;
    bool m_richText = true;
};

} // namespace Tavrelo
