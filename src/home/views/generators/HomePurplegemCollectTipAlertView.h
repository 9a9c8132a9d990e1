#pragma once

#include "engine/input/PointerEvent.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// The bubble at a tree that holds nothing yet: its yield, the time to the next, and the way to the shop.
class HomePurplegemCollectTipAlertView : public BaseBehaviour, public PointerDownHandler {
public:
    void ShowTipAlert(Vec2 worldPosition);
    void HideTipAlert() { GetNode().SetActive(false); }
    void OnPointerDown(const PointerEvent&) override { HideTipAlert(); }

protected:
    void OnEnable() override;

private:
    void OnShopButtonClicked();
    Routine CountDown();
};

} // namespace Tavrelo::Game
