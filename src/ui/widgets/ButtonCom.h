#pragma once

#include "engine/ui/Button.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Framework {

// The game's button: a click plays the click sound.
class ButtonCom : public Button {
public:
    // Clicks when the pointer comes up, wherever that is and whether or not the button is interactable.
    bool isDragHandleButton = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    bool m_isPressed = false;
};

class ButtonComTab : public ButtonCom {
public:
    void OnPointerClickWithoutSounds() { onClick.Raise(); }
};

// Plays the sound after the click, so that a change of volume is heard at once.
class ButtonComSetingCell : public Button {
public:
    void OnPointerClick(const PointerEvent& event) override;
};

// Tints several graphics together.
class MultiTargetGraphicButton : public ButtonCom {
public:
    std::vector<Ref<Graphic>> targetGraphics;

protected:
    void ApplyTint(Color tint) override;
};

} // namespace Tavrelo::Framework
