/*
 * Gathers a frame's triangles into commands, joining those that follow each other with an equal
 * brush, and sets mask steps between them in the order of the calls.
 */
#include "engine/gfx/DrawList.h"

namespace Tavrelo {

ClipBox ClipBox::Within(const ClipBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

void DrawList::Clear() {
    m_commands.clear();
    m_vertices.clear();
    m_indices.clear();
}

std::span<DrawVertex> DrawList::AddTriangles(const Brush& brush, std::size_t vertexCount,
                                             std::span<const int> indices) {
    if (m_commands.empty() || m_commands.back().step != Step::Triangles || m_commands.back().brush != brush) {
        m_commands.push_back({Step::Triangles, brush, int(m_vertices.size()), 0, int(m_indices.size()), 0});
    }
    Command& command = m_commands.back();
    for (const int index : indices) {
        // A joined batch is shifted past the vertices already in the command: after a first quad
        // of 4, the next quad's index 0 is stored as 4.
        m_indices.push_back(command.vertexCount + index);
    }
    command.vertexCount += int(vertexCount);
    command.indexCount += int(indices.size());
    m_vertices.resize(m_vertices.size() + vertexCount);
    // Points into the vector, so the next call may leave it dangling.
    return std::span(m_vertices).last(vertexCount);
}

void DrawList::AddMaskStep(Step step, const ClipBox& area) {
    m_commands.push_back({step, Brush{.clip = area}});
}

} // namespace Tavrelo
