#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Mesh.h"

namespace Tavrelo {

class Texture;

// A graphic made of triangles over one texture. The mesh is built when it is next drawn after a change.
class MeshGraphic : public Graphic {
public:
    void SetMeshDirty() { m_meshDirty = true; }
    const Mesh& GetMesh();

    // Colours that run from the top of the rectangle to its bottom, multiplied in.
    void SetGradient(Color top, Color bottom);
    // Brightens towards white, from 0 to 1.
    float Flash() const { return m_flash; }
    void SetFlash(float flash) { m_flash = flash; }
    // Adds its light to what is behind, as a glow does.
    void SetAdditive(bool additive) { m_additive = additive; }

    void Draw(Painter& painter) override;

protected:
    // The mesh comes empty; the graphic's colour is applied afterwards.
    virtual void BuildMesh(Mesh& mesh) = 0;
    virtual Texture* MainTexture() const { return nullptr; }

private:
    struct Gradient {
        Color top;
        Color bottom;
    };

    Mesh m_mesh;
    Rect m_builtFor;
    std::optional<Gradient> m_gradient;
    float m_flash = 0;
    bool m_additive = false;
    bool m_meshDirty = true;
};

} // namespace Tavrelo
