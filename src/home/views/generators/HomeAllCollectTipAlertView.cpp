/*
 * Slides a shop button out while it grows, and back while it shrinks. The button that ShowTipAlert
 * was given stays in m_rectTransformShop for as long as the tip is out, and HideTipAlert takes it
 * from there.
 */
#include "home/views/generators/HomeAllCollectTipAlertView.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Registry.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(HomeAllCollectTipAlertView);

namespace {

Tween SlideShopButton(Node& button, Vec2 position, float scale) {
    constexpr float SLIDE_SECONDS = 0.3f;
    // Ends a slide that is still under way, so that two of them don't pull at one button.
    Tween::KillAllOf(&button);
    AnchorMoveTo(button, position, SLIDE_SECONDS).SetEase(Ease::InQuint);
    return ScaleTo(button, scale, SLIDE_SECONDS).SetEase(Ease::InQuint);
}

} // namespace

void HomeAllCollectTipAlertView::ShowTipAlert(Node& shopButton) {
    constexpr Vec2 POPPED_OUT{0, 157};
    m_rectTransformShop = &shopButton;
    GetNode().SetActive(true);
    shopButton.SetActive(true);
    shopButton.SetAnchoredPosition({0, 0});
    shopButton.SetLocalScale(0.0f);
    SlideShopButton(shopButton, POPPED_OUT, 1);
}

void HomeAllCollectTipAlertView::HideTipAlert() {
    // Taking the reference out leaves it empty, so a second call while the button slides back does
    // nothing.
    if (Node* button = std::exchange(m_rectTransformShop, {}).Get()) {
        SlideShopButton(*button, {0, 0}, 0).OnComplete([button, tip = Ref<Node>(&GetNode())] {
            button->SetActive(false);
            // The tip itself may be gone by the time the slide ends.
            if (Node* shown = tip.Get()) {
                shown->SetActive(false);
            }
        });
    }
}

} // namespace Tavrelo::Game
