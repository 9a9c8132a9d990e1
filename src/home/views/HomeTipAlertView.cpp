/*
 * Places the tip bubble over a world position and shifts it sideways to fit the width. A press on
 * the view hides it, and the hint button hides it and opens the guide.
 */
#include "home/views/HomeTipAlertView.h"

#include "engine/scene/Registry.h"
#include "tasks/views/TutorialGuidePage.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(HomeTipAlertView);

void HomeTipAlertView::OnCreate() {
    WhenClicked("root/content/content/Hint/Button", &HomeTipAlertView::OnHintButtonClicked);
}

void HomeTipAlertView::ShowTipAlert(Vec2 position) {
    constexpr float EDGE_MARGIN = 20;
    GetNode().SetActive(true);
    Node& root = Child("root");
    root.SetWorldPosition(position);

    // The tail keeps pointing at the slot while the bubble stays on the screen.
    Node& bubble = Child("root/content/content");
    // With a width of 1080 and a bubble of 400, reach is 320: a slot at x 450 shifts the bubble by
    // -130, one at x 100 not at all. The bubble must leave both margins free, because std::clamp
    // needs reach to be at least 0.
    const float reach = (GetNode().Width() - bubble.Width()) / 2 - EDGE_MARGIN;
    const float x = root.LocalPosition().x;
    bubble.SetAnchoredX(std::clamp(x, -reach, reach) - x);
}

void HomeTipAlertView::OnHintButtonClicked() {
    HideTipAlert();
    TutorialGuidePage::OpenTutorialGuidePage(TutorialGuideType::UnlockPlants);
}

} // namespace Tavrelo::Game
