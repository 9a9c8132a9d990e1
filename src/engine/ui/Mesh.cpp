/*
 * Collects vertices and a triangle index list; quads go through the polygon path.
 */
#include "engine/ui/Mesh.h"

namespace Tavrelo {

void Mesh::Clear() {
    m_vertices.clear();
    m_indices.clear();
}

// The area's y runs up while the texture's runs down, so the bottom corners take the larger v.
void Mesh::AddQuad(const Rect& area, const Rect& uv, Color color) {
    const std::array<MeshVertex, 4> corners{{
        {{area.x, area.y}, {uv.x, uv.y + uv.height}, color},
        {{area.x + area.width, area.y}, {uv.x + uv.width, uv.y + uv.height}, color},
        {{area.x + area.width, area.y + area.height}, {uv.x + uv.width, uv.y}, color},
        {{area.x, area.y + area.height}, {uv.x, uv.y}, color},
    }};
    AddPolygon(corners);
}

void Mesh::AddPolygon(std::span<const MeshVertex> corners) {
    if (corners.size() < 3) {
        return;
    }
    const int first = int(m_vertices.size());
    m_vertices.insert(m_vertices.end(), corners.begin(), corners.end());
    // A fan around the first corner: four corners starting at vertex 8 give 8, 9, 10 and 8, 10,
    // 11.
    for (int i = 2; i < int(corners.size()); ++i) {
        m_indices.insert(m_indices.end(), {first, first + i - 1, first + i});
    }
}

} // namespace Tavrelo
