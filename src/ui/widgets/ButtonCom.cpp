/*
 * Adds the click sound to buttons and gives a click two possible routes. Ordinary buttons click
 * through OnPointerClick, while drag handles raise onClick themselves on pointer up;
 * isDragHandleButton picks the route.
 */
#include "ui/widgets/ButtonCom.h"

#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "framework/AudioManager.h"

namespace Tavrelo::Framework {

LUMFERN_COMPONENT(ButtonCom).Field("isDragHandleButton", &ButtonCom::isDragHandleButton);
LUMFERN_COMPONENT(ButtonComTab)
    .Method("OnPointerClickWithoutSounds", &ButtonComTab::OnPointerClickWithoutSounds);
LUMFERN_COMPONENT(ButtonComSetingCell);
LUMFERN_COMPONENT(MultiTargetGraphicButton)
    .Field("targetGraphics", &MultiTargetGraphicButton::targetGraphics);

namespace {

void PlayClickSound() {
    AudioManager::Instance().PlayAudio(AudioType::ClickedButton);
}

} // namespace

void ButtonCom::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    m_isPressed = isDragHandleButton;
}

void ButtonCom::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    // The flag is cleared before the listeners run, and a pointer up without an earlier pointer
    // down makes no click.
    if (std::exchange(m_isPressed, false)) {
        PlayClickSound();
        onClick.Raise();
    }
}

void ButtonCom::OnPointerClick(const PointerEvent& event) {
    // A drag handle has already clicked in OnPointerUp; going on would sound and click a second
    // time.
    if (isDragHandleButton) {
        return;
    }
    PlayClickSound();
    Button::OnPointerClick(event);
}

void ButtonComSetingCell::OnPointerClick(const PointerEvent& event) {
    Button::OnPointerClick(event);
    PlayClickSound();
}

// Its graphics follow the colour block alone; a hidden button, or one without a graphic of its own, leaves
// them as they are.
void MultiTargetGraphicButton::ApplyTint(Color tint) {
    if (!GetNode().ActiveInScene()) {
        return;
    }
    // With another transition, each tint request that gets this far logs an error and changes no
    // graphic.
    if (Transition() != ButtonTransition::ColorTint) {
        Log::Error("MultiTargetGraphicButton supports only the colour tint transition");
        return;
    }
    if (!TargetGraphic()) {
        return;
    }
    // The base class is not called, so the button's own graphic is tinted here only if it is in
    // the list too. Empty entries are skipped.
    for (const Ref<Graphic>& graphic : targetGraphics) {
        if (graphic) {
            graphic->SetTint(tint);
        }
    }
}

} // namespace Tavrelo::Framework
