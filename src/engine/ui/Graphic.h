#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace Tavrelo {

class Painter;

// Anything that fills its node's rectangle on the screen and can be touched there.
class Graphic : public Component {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    // A second colour, multiplied in, with which a button shows its state.
    Color Tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }

    // A graphic takes touches even where it is transparent.
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool raycastTarget) { m_raycastTarget = raycastTarget; }
    // Lets a small graphic be touched this far outside its rectangle.
    void SetTouchMargin(float margin) { m_touchMargin = margin; }
    // A round picture is touched only within the ellipse that fits its rectangle.
    void SetRoundTouch(bool round) { m_roundTouch = round; }
    virtual bool Covers(Vec2 localPoint) const;

    virtual void Draw(Painter& painter) = 0;
    // Whether every pixel it draws hides what lies below it.
    virtual bool IsOpaque() const { return false; }
    // How far outside the rectangle it may draw, so that what is out of sight can be skipped.
    virtual float Overhang() const;

private:
    Color m_color = Color::White();
    Color m_tint = Color::White();
    float m_touchMargin = 0;
    bool m_roundTouch = false;
    bool m_raycastTarget = true;
};

// A graphic that only takes touches.
class TouchArea : public Graphic {
public:
    void Draw(Painter&) override {}
};

} // namespace Tavrelo
