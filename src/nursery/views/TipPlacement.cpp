#include "nursery/views/TipPlacement.h"

#include "engine/ui/Screen.h"

namespace Tavrelo::Game {

void PlaceTipAtCard(Node& panel, Vec2 cardPosition) {
    constexpr float GAP = 170;
    constexpr float MARGIN = 30;
    constexpr float TAIL_OVERLAP = 10;
    // The page's close button stands in this band at the foot of the screen, and a tip must leave it free.
    constexpr float CLOSE_BAND = 260;
    panel.SetWorldPosition(cardPosition);
    Node& content = panel.Child("content");
    const Vec2 card = cardPosition * Screen::CANVAS_UNITS_PER_WORLD_UNIT;
    const Vec2 reach = (Screen::CanvasSize() - content.Size()) / 2.0f - MARGIN;
    const float distance = GAP + content.Height() / 2;
    const float side = card.y - distance >= CLOSE_BAND - reach.y ? -1.0f : 1.0f;
    content.SetAnchoredPosition({std::clamp(card.x, -reach.x, reach.x) - card.x, side * distance});
    Node& tail = panel.Child("tail");
    tail.SetAnchoredY(side * (GAP + TAIL_OVERLAP));
    tail.SetRotation(side < 0 ? 180 : 0);
}

} // namespace Tavrelo::Game
