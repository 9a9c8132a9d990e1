#pragma once

#include "engine/scene/Affine.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Mesh.h"

namespace Tavrelo {

class GlyphAtlas;

// A label's layout and the meshes made from it. The meshes are in the screen's own pixels, which keeps the
// letters sharp; while the label is being scaled they are stretched instead of being rasterised every frame.
class TextBlock {
public:
    TextLayout layout;

    // The layout has changed.
    void Invalidate() { m_atlasGeneration = 0; }
    // Brings the meshes up to date and gives the transform to draw them with.
    Affine Prepare(GlyphAtlas& atlas, const Affine& localToPixels, float outline);
    // Tells the atlas which glyphs the same Prepare would ask it for, when it would rebuild the meshes.
    void WantGlyphs(GlyphAtlas& atlas, const Affine& localToPixels, float outline) const;

    const Mesh& Outline() const { return m_outline; }
    const Mesh& PlainLetters() const { return m_plain; }
    const Mesh& ColoredLetters() const { return m_colored; }

private:
    float MeshScaleFor(const Affine& localToPixels) const;
    bool IsBuiltFor(const GlyphAtlas& atlas, float meshScale) const;
    template <class Visit>
    void VisitGlyphs(float meshScale, float outline, Visit visit) const;
    void Build(GlyphAtlas& atlas, float outline);

    Mesh m_outline;
    Mesh m_plain;
    Mesh m_colored;
    // Pixels to a local unit: in the meshes, and on the screen when last drawn.
    float m_meshScale = 0;
    float m_drawnScale = 0;
    std::int64_t m_drawnFrame = -2;
    int m_atlasGeneration = 0;
};

} // namespace Tavrelo
