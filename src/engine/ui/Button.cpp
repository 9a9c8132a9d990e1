/*
 * Turns pointer events and settings into a tint, a press depth and a click event. The handlers and
 * most setters end in ShowState, which derives the target look from the flags and either jumps or
 * fades to it. The fade keeps its current values in m_tint and m_depth, so a new one can start
 * from wherever the last one stopped. DrawnScale turns the depth into a scale for whoever draws
 * the button.
 */
#include "engine/ui/Button.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Registry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"

namespace Tavrelo {

LUMFERN_COMPONENT(Button)
    .Field("interactable", &Button::SetInteractable)
    .Field("target", &Button::SetTargetGraphic)
    .Field("transition", &Button::SetTransition)
    .Field("pressedColor", &Button::SetPressedColor)
    .Field("disabledColor", &Button::SetDisabledColor)
    .Field("disabledSprite", &Button::SetDisabledSprite)
    .Field("pressedScale", &Button::SetPressedScale);

void Button::SetInteractable(bool interactable) {
    // The new flag is stored before ShowState reads it, and an unchanged value does nothing. A
    // button under a finger fades to its new look; otherwise it jumps.
    if (interactable != std::exchange(m_interactable, interactable)) {
        ShowState(!m_held);
    }
}

bool Button::IsInteractable() const {
    return m_interactable && CanvasGroup::AllowsInteraction(GetNode());
}

Graphic* Button::TargetGraphic() const {
    return m_targetGraphic ? m_targetGraphic.Get() : GetNode().Get<Graphic>();
}

void Button::SetTargetGraphic(Graphic* graphic) {
    // Must run before the target changes, or the old graphic would keep the button's tint.
    if (Graphic* previous = TargetGraphic()) {
        previous->SetTint(Color::White());
    }
    m_targetGraphic = graphic;
    ShowState(true);
}

void Button::SetPressedColor(Color color) {
    // Only stored: it shows from the next change of state, and a running fade keeps its old goal.
    m_colors.pressed = color;
}

void Button::SetDisabledColor(Color color) {
    m_colors.disabled = color;
    ShowState(true);
}

void Button::SetTransition(ButtonTransition transition) {
    m_transition = transition;
    ShowState(true);
}

float Button::DrawnScale() const {
    if (m_depth == 0) {
        return 1;
    }
    // A wide row gives way no further than a button does, and a backdrop must keep covering the screen.
    constexpr float LARGEST_SHRINK = 28;
    const float extent = std::max({GetNode().Width(), GetNode().Height(), 1.0f});
    if (extent >= Screen::REFERENCE_SIZE.x) {
        return 1;
    }
    // Fully pressed at a scale of 0.94, an extent of 100 shrinks by 0.06, but one of 560 only by
    // 28 / 560 = 0.05.
    return 1 - m_depth * std::min(1 - m_pressedScale, LARGEST_SHRINK / extent);
}

void Button::OnPointerDown(const PointerEvent&) {
    SetHeld(IsInteractable());
}

void Button::OnPointerUp(const PointerEvent&) {
    SetHeld(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    // Asked again here, since the button may have been switched off or locked after the press
    // began.
    if (IsActiveAndEnabled() && IsInteractable()) {
        onClick.Raise();
    }
}

void Button::OnPointerExit(const PointerEvent&) {
    SetHeld(false);
}

void Button::OnPointerReturn(const PointerEvent&) {
    SetHeld(IsInteractable());
}

void Button::ApplyTint(Color tint) {
    if (Graphic* graphic = TargetGraphic()) {
        graphic->SetTint(tint);
    }
}

void Button::OnEnable() {
    ShowState(true);
}

void Button::OnDisable() {
    // Cleared directly rather than through SetHeld, which would start a fade. The instant call
    // then ends any running fade and leaves the depth at 0.
    m_held = false;
    ShowState(true);
}

void Button::SetHeld(bool held) {
    // Only a real change starts a fade, so an exit after a release does not restart it.
    if (held != std::exchange(m_held, held)) {
        ShowState(false);
    }
}

void Button::SetDisabledSprite(Sprite sprite) {
    m_disabledSprite = std::move(sprite);
    ShowState(true);
}

// A sprite that the page has set in the meantime stays when the button is switched on again.
void Button::ExchangeSprite() {
    Image* image = m_disabledSprite ? dynamic_cast<Image*>(TargetGraphic()) : nullptr;
    if (!image) {
        return;
    }
    const bool looksDisabled = image->GetSprite() == m_disabledSprite;
    if (m_interactable) {
        // Emptied even when it is not put back, so that an old sprite cannot return later.
        const Sprite replaced = std::exchange(m_enabledSprite, {});
        if (replaced && looksDisabled) {
            image->SetSprite(replaced);
        }
    } else if (!looksDisabled) {
        // Saved only while another sprite shows. ShowState calls this repeatedly, and a second
        // pass would otherwise save the disabled sprite as the one to restore.
        m_enabledSprite = image->GetSprite();
        image->SetSprite(m_disabledSprite);
    }
}

void Button::ShowState(bool instant) {
    ExchangeSprite();
    const Color disabled = m_disabledSprite ? m_colors.normal : m_colors.disabled;
    const bool shows = m_transition == ButtonTransition::ColorTint;
    const float depth = shows && m_held && m_interactable ? 1 : 0;
    const Color state = !m_interactable ? disabled : m_held ? m_colors.pressed : m_colors.normal;
    const float factor = m_colors.multiplier;
    const Color tint = shows ? state * factor : Color::White();

    // Starts from the present look: a release at depth 0.5 fades from 0.5 to 0 without a jump.
    const auto blend = [this, fromDepth = m_depth, fromTint = m_tint, depth, tint](float progress) {
        m_depth = std::lerp(fromDepth, depth, progress);
        m_tint = Lerp(fromTint, tint, progress);
        ApplyTint(m_tint);
    };
    // Needed in both cases, as an older fade would go on writing the same tint and depth.
    m_fade.Kill();
    if (instant) {
        blend(1);
    } else {
        m_fade = ValueTo(this, 0.0f, 1.0f, m_colors.fadeDuration, blend);
    }
}

} // namespace Tavrelo
