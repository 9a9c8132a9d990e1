/*
 * Keeps a graphic's triangles between frames and draws them with its colour, gradient and flash.
 * GetMesh rebuilds when the mesh is marked dirty or the node's rectangle has changed, and works
 * the gradient into the vertices; colour, flash and blending are applied at each draw and need no
 * rebuild.
 */
#include "engine/ui/MeshGraphic.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Painter.h"

namespace Tavrelo {

namespace {

void ReadGradient(MeshGraphic& graphic, const FieldText& field) {
    const auto colors = field.As<std::vector<Color>>();
    if (colors.size() != 2) {
        field.Reject("the top colour and the bottom colour");
    }
    graphic.SetGradient(colors[0], colors[1]);
}

} // namespace

LUMFERN_COMPONENT(MeshGraphic).Field("gradient", &ReadGradient).Field("additive", &MeshGraphic::SetAdditive);

const Mesh& MeshGraphic::GetMesh() {
    const Rect area = GetNode().LocalRect();
    if (!m_meshDirty && area == m_builtFor) {
        return m_mesh;
    }
    // Cleared before BuildMesh runs, so a SetMeshDirty made while building still counts next time.
    m_meshDirty = false;
    m_builtFor = area;
    m_mesh.Clear();
    BuildMesh(m_mesh);
    // A flat rectangle is skipped, as the blend divides by its height.
    if (m_gradient && area.height > 0) {
        for (MeshVertex& vertex : m_mesh.Vertices()) {
            vertex.color = vertex.color * Lerp(m_gradient->bottom, m_gradient->top,
                                               (vertex.position.y - area.y) / area.height);
        }
    }
    return m_mesh;
}

void MeshGraphic::SetGradient(Color top, Color bottom) {
    m_gradient = {top, bottom};
    SetMeshDirty();
}

void MeshGraphic::Draw(Painter& painter) {
    const Mesh& mesh = GetMesh();
    const Affine toPixels = painter.ToPixels(GetNode());
    const Color color = GetColor() * Tint();
    painter.Draw(mesh, toPixels, MainTexture(), color, m_additive ? BlendMode::Additive : BlendMode::Normal);
    // A picture added to itself only doubles; a few times over is close enough to white.
    constexpr int FLASH_PASSES = 3;
    for (int pass = 0; m_flash > 0 && pass < FLASH_PASSES; ++pass) {
        // White replaces the graphic's colour here, and its alpha scales the flash, so a faded
        // graphic flashes faintly.
        painter.Draw(mesh, toPixels, MainTexture(), {1, 1, 1, color.a * m_flash}, BlendMode::Additive);
    }
}

} // namespace Tavrelo
