#pragma once

#include "engine/gfx/DrawList.h"
#include "engine/scene/Affine.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Mesh.h"

namespace Tavrelo {

class Node;
class Texture;

// Turns the meshes of one frame into a draw list. Its own space is the renderer's: pixels, y down.
class Painter {
public:
    // What the nodes around a graphic do to it.
    struct Surroundings {
        // From the world into the world.
        Affine transform;
        float alpha = 1;
        ClipBox clip;
    };

    void BeginFrame();
    void SetSurroundings(const Surroundings& surroundings) { m_surroundings = surroundings; }

    // From a node's local space.
    Affine ToPixels(const Node& node) const;
    // The pixels around the node's rectangle, grown by a margin in its own units.
    ClipBox BoxOf(const Node& node, float margin = 0) const;
    const ClipBox& WholeScreen() const { return m_wholeScreen; }

    // The colour multiplies the mesh's own. Without a texture or picture the mesh is plain colour.
    void Draw(const Mesh& mesh, const Affine& toPixels, Texture* texture, Color color,
              BlendMode blend = BlendMode::Normal);
    void DrawGlyphs(const Mesh& mesh, const Affine& toPixels, Color color);

    GlyphAtlas& Atlas() { return m_atlas; }
    DrawList& List() { return m_list; }

private:
    void Add(const Mesh& mesh, const Affine& toPixels, const Brush& brush, Color color);

    DrawList m_list;
    GlyphAtlas m_atlas;
    // Plain colour is drawn through it, so that every triangle takes the one textured way and the graphics
    // driver has one kind of drawing fewer to prepare.
    Picture m_white{Bitmap(1, 1, Pixel{255, 255, 255, 255})};
    Affine m_worldToPixels;
    ClipBox m_wholeScreen;
    Surroundings m_surroundings;
};

} // namespace Tavrelo
