#include "engine/ui/TextBlock.h"

#include "engine/scene/FrameLoop.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Screen.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Tavrelo {

namespace {

constexpr float LARGEST_GLYPH_PIXELS = 320;

// Where a glyph goes in the meshes, in their pixels.
struct GlyphPlace {
    Vec2 pen;
    float size = 0;
    float shift = 0;
    float outline = 0;
};

bool AboutEqual(float a, float b) {
    return std::abs(a - b) <= 0.001f * std::abs(a);
}

float ScaleOf(const Affine& localToPixels) {
    return std::max({glm::length(localToPixels.xAxis), glm::length(localToPixels.yAxis), 0.001f});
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
    const float meshScale = MeshScaleFor(localToPixels);
    m_drawnFrame = FrameLoop::FrameCount();
    m_drawnScale = ScaleOf(localToPixels);
    if (!IsBuiltFor(atlas, meshScale)) {
        m_meshScale = meshScale;
        m_atlasGeneration = atlas.Generation();
        Build(atlas, outline);
    }

    const Affine toPixels{localToPixels.xAxis / m_meshScale, localToPixels.yAxis / m_meshScale,
                          localToPixels.origin};
    const bool onPixelGrid = AboutEqual(toPixels.xAxis.x, 1) && AboutEqual(toPixels.yAxis.y, -1);
    return onPixelGrid ? Affine{{1, 0}, {0, -1}, glm::round(toPixels.origin)} : toPixels;
}

void TextBlock::WantGlyphs(GlyphAtlas& atlas, const Affine& localToPixels, float outline) const {
    const float meshScale = MeshScaleFor(localToPixels);
    if (IsBuiltFor(atlas, meshScale)) {
        return;
    }
    VisitGlyphs(meshScale, outline, [&atlas](const PlacedGlyph& placed, const GlyphPlace& place) {
        if (place.outline > 0) {
            atlas.Want(*placed.glyph, place.size, place.shift, place.outline);
        }
        atlas.Want(*placed.glyph, place.size, place.shift, 0);
    });
}

// While the label is being scaled, the meshes keep their scale for as long as they look sharp enough. A new
// scale is the screen's own times a power of two, so that a label that grows into place, as most do when
// their page opens, is drawn from the letters it will rest with rather than from new ones in every frame. A
// label that first shows smaller than the screen's scale is taken to be growing; if it rests there, its
// meshes are made again at its own scale in the next frame.
float TextBlock::MeshScaleFor(const Affine& localToPixels) const {
    const float scale = ScaleOf(localToPixels);
    const float screenScale = Screen::CanvasScale();
    const auto stepAbove = [&] { return screenScale * std::exp2(std::ceil(std::log2(scale / screenScale))); };
    float chosen = scale;
    const bool drawnLastFrame = FrameLoop::FrameCount() == m_drawnFrame + 1;
    if (drawnLastFrame && !AboutEqual(scale, m_drawnScale)) {
        const bool closeEnough = scale > m_meshScale * 0.5f && scale < m_meshScale * 1.25f;
        chosen = closeEnough ? m_meshScale : stepAbove();
    } else if (!drawnLastFrame && scale < screenScale && scale > screenScale * 0.5f &&
               !AboutEqual(scale, screenScale)) {
        chosen = screenScale;
    }
    return std::min(chosen, LARGEST_GLYPH_PIXELS / layout.FittedSize());
}

bool TextBlock::IsBuiltFor(const GlyphAtlas& atlas, float meshScale) const {
    return m_atlasGeneration == atlas.Generation() && AboutEqual(meshScale, m_meshScale);
}

template <class Visit>
void TextBlock::VisitGlyphs(float meshScale, float outline, Visit visit) const {
    constexpr float STEPS = GlyphAtlas::STEPS_PER_PIXEL;
    // Large letters look evenly spaced on whole pixels, and would take four times the room otherwise.
    constexpr float WHOLE_PIXELS_FROM = 48;
    for (const PlacedGlyph& placed : layout.Glyphs()) {
        const float size = placed.size * meshScale;
        const float steps = size < WHOLE_PIXELS_FROM ? STEPS : 1;
        const float x = std::round(placed.pen.x * meshScale * steps) / steps;
        const Vec2 pen(std::floor(x), std::round(placed.pen.y * meshScale));
        visit(placed, GlyphPlace{pen, size, x - pen.x, outline * meshScale});
    }
}

void TextBlock::Build(GlyphAtlas& atlas, float outline) {
    constexpr Color UNCOLORED = Color::White();
    m_outline.Clear();
    m_plain.Clear();
    m_colored.Clear();
    VisitGlyphs(m_meshScale, outline, [&](const PlacedGlyph& placed, const GlyphPlace& place) {
        if (place.outline > 0) {
            AddGlyph(m_outline, atlas.Find(*placed.glyph, place.size, place.shift, place.outline), place.pen,
                     UNCOLORED);
        }
        AddGlyph(placed.color ? m_colored : m_plain, atlas.Find(*placed.glyph, place.size, place.shift, 0),
                 place.pen, placed.color.value_or(UNCOLORED));
    });
}

} // namespace Tavrelo
