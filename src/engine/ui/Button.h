#pragma once

#include "engine/anim/Tween.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Graphic.h"

namespace Tavrelo {

LUMFERN_ENUM(ButtonTransition, None, ColorTint);

struct ColorBlock {
    Color normal = Color::White();
    Color pressed{0.88f, 0.88f, 0.88f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 1};
    float multiplier = 1;
    float fadeDuration = 0.08f;
};

// Raises onClick when a graphic on or under its node is tapped. While it is held it darkens and is drawn a
// little smaller; the node's own scale is not touched.
class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerExitHandler {
public:
    Event<> onClick;

    // The button's own switch, and whether the groups above it allow it too.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    bool IsInteractable() const;

    // What is tinted: the node's own graphic unless another is set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return m_colors; }
    void SetPressedColor(Color color);
    void SetDisabledColor(Color color);
    // Shown by the target image while the button is switched off, in place of the disabled colour.
    void SetDisabledSprite(Sprite sprite);
    ButtonTransition Transition() const { return m_transition; }
    void SetTransition(ButtonTransition transition);
    // 1 keeps it from shrinking.
    void SetPressedScale(float scale) { m_pressedScale = scale; }
    float DrawnScale() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerReturn(const PointerEvent& event) override;

protected:
    virtual void ApplyTint(Color tint);

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetHeld(bool held);
    void ShowState(bool instant);
    void ExchangeSprite();

    Ref<Graphic> m_targetGraphic;
    ColorBlock m_colors;
    Sprite m_disabledSprite;
    // What the disabled sprite has replaced.
    Sprite m_enabledSprite;
    ButtonTransition m_transition = ButtonTransition::ColorTint;
    Tween m_fade;
    Color m_tint = Color::White();
    // From 0 at rest to 1 when fully pressed.
    float m_depth = 0;
    float m_pressedScale = 0.94f;
    bool m_interactable = true;
    bool m_held = false;
};

} // namespace Tavrelo
