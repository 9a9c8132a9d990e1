#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerEvent.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Framework {

// Plays its node's clips "Pressed" and "Release", and reports the click once the second has had its time.
class ButtonEventHandler : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    Event<> onClicked;
    float delayTime = 0.5f;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

} // namespace Tavrelo::Framework
