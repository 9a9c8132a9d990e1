#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace Tavrelo {

struct MeshVertex {
    Vec2 position{};
    // Fractions of the texture, from its top left corner.
    Vec2 uv{};
    Color color = Color::White();
};

// The triangles of one graphic, in its node's local space.
class Mesh {
public:
    void Clear();

    // The region of the texture is given as Sprite::Uv gives it.
    void AddQuad(const Rect& area, const Rect& uv, Color color = Color::White());
    // The corners of a convex shape, in order.
    void AddPolygon(std::span<const MeshVertex> corners);

    std::span<MeshVertex> Vertices() { return m_vertices; }
    std::span<const MeshVertex> Vertices() const { return m_vertices; }
    std::span<const int> Indices() const { return m_indices; }

private:
    std::vector<MeshVertex> m_vertices;
    std::vector<int> m_indices;
};

} // namespace Tavrelo
