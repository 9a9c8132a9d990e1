#include "nursery/views/TipPlacement.h"

#include "engine/ui/Screen.h"

namespace Tavrelo::Game {

void PlaceTipAtCard(Node& panel, Vec2 cardPosition, Vec2 contentPosition) {
    constexpr float MARGIN = 30;
    panel.SetWorldPosition(cardPosition);
    Node& content = panel.Child("content");
    const Vec2 card = cardPosition * Screen::CANVAS_UNITS_PER_WORLD_UNIT;
    const Vec2 reach = (Screen::CanvasSize() - content.Size()) / 2.0f - MARGIN;
    const Vec2 wanted = card + contentPosition;
    const auto onScreen = [](float at, float reach) {
        return std::clamp(at, -std::max(reach, 0.0f), std::max(reach, 0.0f));
    };
    content.SetAnchoredPosition(Vec2{onScreen(wanted.x, reach.x), onScreen(wanted.y, reach.y)} - card);
    // The panel lies on the card it tells of, so nothing points at it.
    panel.Child("tail").SetActive(false);
}

} // namespace Tavrelo::Game
