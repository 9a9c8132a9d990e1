#pragma once

#include "engine/input/PointerEvent.h"
#include "home/views/HomePart.h"

namespace Tavrelo::Game {

// The bubble over a slot that the world's dirt still covers.
class HomeTipAlertView : public HomePart, public PointerDownHandler {
public:
    // The slot's position, in world units.
    void ShowTipAlert(Vec2 position);
    void HideTipAlert() { GetNode().SetActive(false); }

    void OnPointerDown(const PointerEvent&) override { HideTipAlert(); }

protected:
    void OnCreate() override;

private:
    void OnHintButtonClicked();
};

} // namespace Tavrelo::Game
