#pragma once

#include "ui/widgets/ButtonCom.h"

namespace Tavrelo::Framework {

// A button whose node squashes while it is pressed and bounces back. It clicks once, as any button does.
class ButtonComAnimation : public ButtonCom {
public:
    ButtonComAnimation() { SetPressedScale(1); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void OnUpOrExit();
    void OnReleased();
    void OnForceReleased();

    Tween m_animation;
    double m_timePressed = 0;
};

} // namespace Tavrelo::Framework
