#include "engine/ui/TextBlock.h"

#include "engine/scene/FrameLoop.h"
#include "engine/text/GlyphAtlas.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Tavrelo {

namespace {

constexpr float LARGEST_GLYPH_PIXELS = 320;

bool AboutEqual(float a, float b) {
    return std::abs(a - b) <= 0.001f * std::abs(a);
}

void AddGlyph(Mesh& mesh, const GlyphAtlas::Entry& entry, Vec2 pen, Color color) {
    if (entry.bounds.width == 0) {
        return;
    }
    const Vec2 uvSize = entry.uvBottomRight - entry.uvTopLeft;
    mesh.AddQuad({pen.x + entry.bounds.x, pen.y + entry.bounds.y, entry.bounds.width, entry.bounds.height},
                 {entry.uvTopLeft.x, entry.uvTopLeft.y, uvSize.x, uvSize.y}, color);
}

} // namespace

Affine TextBlock::Prepare(GlyphAtlas& atlas, const Affine& localToPixels, float outline) {
    const float scale =
        std::max({glm::length(localToPixels.xAxis), glm::length(localToPixels.yAxis), 0.001f});
    const float meshScale = std::min(ChooseScale(scale), LARGEST_GLYPH_PIXELS / layout.FittedSize());
    if (m_atlasGeneration != atlas.Generation() || !AboutEqual(meshScale, m_meshScale)) {
        m_meshScale = meshScale;
        m_atlasGeneration = atlas.Generation();
        Build(atlas, outline);
    }

    const Affine toPixels{localToPixels.xAxis / m_meshScale, localToPixels.yAxis / m_meshScale,
                          localToPixels.origin};
    const bool onPixelGrid = AboutEqual(toPixels.xAxis.x, 1) && AboutEqual(toPixels.yAxis.y, -1);
    return onPixelGrid ? Affine{{1, 0}, {0, -1}, glm::round(toPixels.origin)} : toPixels;
}

float TextBlock::ChooseScale(float scale) {
    const std::int64_t frame = FrameLoop::FrameCount();
    const bool scaling = frame == std::exchange(m_drawnFrame, frame) + 1 && !AboutEqual(scale, m_drawnScale);
    m_drawnScale = scale;
    if (!scaling) {
        return scale;
    }
    const bool closeEnough = scale > m_meshScale * 0.5f && scale < m_meshScale * 1.25f;
    return closeEnough ? m_meshScale : std::exp2(std::ceil(std::log2(scale)));
}

void TextBlock::Build(GlyphAtlas& atlas, float outline) {
    constexpr Color UNCOLORED = Color::White();
    constexpr float STEPS = GlyphAtlas::STEPS_PER_PIXEL;
    // Large letters look evenly spaced on whole pixels, and would take four times the room otherwise.
    constexpr float WHOLE_PIXELS_FROM = 48;
    m_outline.Clear();
    m_plain.Clear();
    m_colored.Clear();
    for (const PlacedGlyph& placed : layout.Glyphs()) {
        const float size = placed.size * m_meshScale;
        const float steps = size < WHOLE_PIXELS_FROM ? STEPS : 1;
        const float x = std::round(placed.pen.x * m_meshScale * steps) / steps;
        const Vec2 pen(std::floor(x), std::round(placed.pen.y * m_meshScale));
        if (outline > 0) {
            AddGlyph(m_outline, atlas.Find(*placed.glyph, size, x - pen.x, outline * m_meshScale), pen,
                     UNCOLORED);
        }
        AddGlyph(placed.color ? m_colored : m_plain, atlas.Find(*placed.glyph, size, x - pen.x, 0), pen,
                 placed.color.value_or(UNCOLORED));
    }
}

} // namespace Tavrelo
