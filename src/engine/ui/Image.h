#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Enum.h"
#include "engine/ui/MeshGraphic.h"

namespace Tavrelo {

// Sliced keeps the sprite's border from stretching, and is the same as Simple for a sprite that has none.
// Filled is Sliced, cut to the fill amount.
LUMFERN_ENUM(ImageType, Simple, Sliced, Tiled, Filled);
// Radial runs round the centre.
LUMFERN_ENUM(FillMethod, Horizontal, Vertical, Radial);
LUMFERN_ENUM(FillOrigin, Left, Bottom, Right, Top);
// Fit shows the whole sprite inside the rectangle; Cover fills the rectangle and crops the sprite.
LUMFERN_ENUM(ImageAspect, Stretch, Fit, Cover);

// Shows a sprite, or a plain rectangle when it has none.
class Image : public MeshGraphic {
public:
    const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(Sprite sprite);

    ImageType Type() const { return m_type; }
    void SetType(ImageType type);
    bool IsSliced() const;
    // Draws the border, or the tiles, smaller or larger than they were made.
    void SetBorderScale(float scale);

    void SetAspect(ImageAspect aspect);
    bool PreserveAspect() const { return m_aspect != ImageAspect::Stretch; }
    void SetPreserveAspect(bool preserve) { SetAspect(preserve ? ImageAspect::Fit : ImageAspect::Stretch); }

    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    // These make the image a filled one. It starts from the left, the bottom or, when radial, the top.
    void SetFillMethod(FillMethod method);
    void SetFillOrigin(FillOrigin origin);
    void SetFillClockwise(bool clockwise);
    // Set by a template for a plain colour or a picture with nothing to see through, so that what it covers
    // is not drawn at all.
    void SetOpaque(bool opaque) { m_opaque = opaque; }
    bool IsOpaque() const override { return m_opaque && GetColor().a >= 1 && Tint().a >= 1; }

    // The size that the sprite was made for; zero without one.
    virtual Vec2 NativeSize() const;
    float PreferredWidth() const { return NativeSize().x; }
    float PreferredHeight() const { return NativeSize().y; }
    virtual void SetNativeSize();

protected:
    void BuildMesh(Mesh& mesh) override;
    Texture* MainTexture() const override;

    // The node's rectangle or, when the aspect is kept, the part of it that something of this size takes.
    Rect DrawnArea(Vec2 size) const;

private:
    bool m_opaque = false;
    void AddSlices(Mesh& mesh) const;
    void AddTiles(Mesh& mesh) const;
    void AddWhole(Mesh& mesh) const;
    void AddPiece(Mesh& mesh, const Rect& area, const Rect& uv) const;
    void AddRadialPiece(Mesh& mesh, const Rect& area, const Rect& uv) const;
    Rect FilledArea() const;

    Sprite m_sprite;
    ImageType m_type = ImageType::Sliced;
    ImageAspect m_aspect = ImageAspect::Stretch;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    std::optional<FillOrigin> m_fillOrigin;
    float m_fillAmount = 1;
    float m_borderScale = 1;
    bool m_fillClockwise = true;
};

// Shows a vector drawing, which the bake has turned into a sprite like any other.
class VectorImage : public Image {
public:
    const Sprite& VectorGraphic() const { return GetSprite(); }
    void SetVectorGraphic(Sprite graphic) { SetSprite(std::move(graphic)); }
};

} // namespace Tavrelo
