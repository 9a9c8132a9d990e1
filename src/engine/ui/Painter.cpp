/*
 * Turns meshes in local space into batches of coloured, textured triangles in pixels. BeginFrame
 * must come first: it empties the list and sets the world-to-pixel transform from the present
 * screen size. Each draw then uses the surroundings last set for its transform, clip box and
 * alpha, so these have to be set before the graphic they belong to. Draw and DrawGlyphs choose the
 * brush, and Add writes the vertices.
 */
#include "engine/ui/Painter.h"

#include "engine/assets/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Screen.h"

#include <glm/common.hpp>

namespace Tavrelo {

namespace {

std::uint8_t ChannelByte(float value) {
    // Adding a half rounds to the nearest byte, so 0.5 becomes 128; the clamp keeps brighter
    // colours from wrapping round.
    return std::uint8_t(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

// Made at the first draw and kept on the texture. The decoder holds a reference to that texture,
// so the picture must not decode after the texture is gone. The cast relies on deviceCopy holding
// nothing but a Picture.
const Picture& PictureOf(Texture& texture) {
    if (!texture.deviceCopy) {
        texture.deviceCopy =
            std::make_shared<Picture>([&texture](int halvings) { return texture.Decode(halvings); });
    }
    return *static_cast<const Picture*>(texture.deviceCopy.get());
}

// Judged by the first triangle, which in a sliced picture is a corner: the part that has detail.
float TexelsPerPixel(const Mesh& mesh, const Affine& toPixels, const Texture& texture) {
    const MeshVertex& a = mesh.Vertices()[mesh.Indices()[0]];
    const MeshVertex& b = mesh.Vertices()[mesh.Indices()[1]];
    const MeshVertex& c = mesh.Vertices()[mesh.Indices()[2]];
    // Both determinants are twice a triangle's area, so the doubling cancels out, and the root
    // turns the ratio of areas into one of lengths. A whole 400 by 400 texture on 100 by 100
    // pixels gives sqrt(160000 / 10000) = 4.
    const float texels = Affine{b.uv - a.uv, c.uv - a.uv}.Determinant() * texture.Width() * texture.Height();
    const float pixels =
        Affine{b.position - a.position, c.position - a.position}.Determinant() * toPixels.Determinant();
    return pixels == 0 ? 1 : std::sqrt(std::abs(texels / pixels));
}

} // namespace

void Painter::BeginFrame() {
    m_list.Clear();
    const float scale = Screen::CanvasScale() * Screen::CANVAS_UNITS_PER_WORLD_UNIT;
    // The world's origin lands in the middle and y is flipped. At the reference size the scale is
    // 100, so world (1, 1) becomes pixel (721, 1004).
    m_worldToPixels = {{scale, 0}, {0, -scale}, Screen::Size() / 2.0f};
    m_wholeScreen = {0, 0, int(Screen::Size().x), int(Screen::Size().y)};
    m_surroundings = {.clip = m_wholeScreen};
}

Affine Painter::ToPixels(const Node& node) const {
    return m_worldToPixels * m_surroundings.transform * node.WorldTransform();
}

ClipBox Painter::BoxOf(const Node& node, float margin) const {
    constexpr float FAR_AWAY = 1e6f;
    const Affine toPixels = ToPixels(node);
    const Vec2 centre = toPixels.Apply(node.Size() * (0.5f - node.Pivot()));
    const Vec2 half = glm::abs(node.Size()) / 2.0f + margin;
    // Absolute axes give the upright box around a turned rectangle: half sizes of 50 by 10, turned
    // by 90 degrees at scale 1, reach 10 by 50.
    const Vec2 reach = glm::abs(toPixels.xAxis) * half.x + glm::abs(toPixels.yAxis) * half.y;
    // The limit keeps extreme positions within what an int can hold.
    const Vec2 low = glm::round(glm::clamp(centre - reach, -FAR_AWAY, FAR_AWAY));
    const Vec2 high = glm::round(glm::clamp(centre + reach, -FAR_AWAY, FAR_AWAY));
    return {int(low.x), int(low.y), int(high.x), int(high.y)};
}

void Painter::Draw(const Mesh& mesh, const Affine& toPixels, Texture* texture, Color color, BlendMode blend) {
    // TexelsPerPixel reads the first three indices, so an empty mesh must stop here.
    if (mesh.Indices().empty()) {
        return;
    }
    Brush brush{.picture = &m_white, .blend = blend, .clip = m_surroundings.clip};
    if (texture) {
        brush.picture = &PictureOf(*texture);
        brush.halvings = Picture::HalvingsFor(TexelsPerPixel(mesh, toPixels, *texture));
    }
    Add(mesh, toPixels, brush, color);
}

void Painter::DrawGlyphs(const Mesh& mesh, const Affine& toPixels, Color color) {
    if (!mesh.Indices().empty()) {
        Add(mesh, toPixels, {.picture = &m_atlas.GetPicture(), .clip = m_surroundings.clip}, color);
    }
}

void Painter::Add(const Mesh& mesh, const Affine& toPixels, const Brush& brush, Color color) {
    color.a *= m_surroundings.alpha;
    DrawVertex* out = m_list.AddTriangles(brush, mesh.Vertices().size(), mesh.Indices()).data();
    // Written in mesh order, because the indices handed over above refer to these positions.
    for (const MeshVertex& vertex : mesh.Vertices()) {
        const Pixel shade{ChannelByte(vertex.color.r * color.r), ChannelByte(vertex.color.g * color.g),
                          ChannelByte(vertex.color.b * color.b), ChannelByte(vertex.color.a * color.a)};
        // SDL refuses a whole batch for one coordinate that rounding has pushed off the texture.
        *out++ = {toPixels.Apply(vertex.position), shade, glm::clamp(vertex.uv, 0.0f, 1.0f)};
    }
}

} // namespace Tavrelo
