#include "nursery/views/TipPlacement.h"

#include "engine/ui/Screen.h"

namespace Tavrelo::Game {
namespace {

Rect Union(const Rect& one, const Rect& other) {
    return Rect::FromCorners({std::min(one.x, other.x), std::min(one.y, other.y)},
                             {std::max(one.Max().x, other.Max().x), std::max(one.Max().y, other.Max().y)});
}

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

// What shows of a tip, around the panel's middle and as large as it stands once it has grown in: its content,
// and whatever of its own reaches beyond it, a title on its top edge say.
Rect ShownRect(const Node& content) {
    const Vec2 at = content.LocalPosition();
    Rect shown = Moved(content.LocalRect(), at);
    for (const Node* part : content.Children()) {
        if (part->ActiveSelf()) {
            shown = Union(shown, Moved(part->LocalRect(), at + part->LocalPosition()));
        }
    }
    return shown;
}

// How far a span from `low` to `high` moves to lie between `areaLow` and `areaHigh`. One longer than the area
// keeps its high end in it when `keepHigh`, else its middle on the area's.
float MoveInto(float low, float high, float areaLow, float areaHigh, bool keepHigh) {
    if (high - low > areaHigh - areaLow) {
        return keepHigh ? areaHigh - high : (areaLow + areaHigh - low - high) / 2;
    }
    return std::max(areaLow - low, 0.0f) + std::min(areaHigh - high, 0.0f);
}

} // namespace

Rect TipArea() {
    constexpr float MARGIN = 30 / Screen::CANVAS_UNITS_PER_WORLD_UNIT;
    const Vec2 reach = Screen::WorldSize() / 2.0f - MARGIN;
    return Rect::FromCorners(-reach, reach);
}

Rect TipAreaOver(const Node& list) {
    const Rect screen = TipArea();
    const Rect shown = list.WorldRect();
    return Rect::FromCorners(
        {std::max(screen.x, shown.x), std::max(screen.y, shown.y)},
        {std::min(screen.Max().x, shown.Max().x), std::min(screen.Max().y, shown.Max().y)});
}

void PlaceTipAtCard(Node& panel, Vec2 cardPosition, Vec2 contentPosition, const Rect& area) {
    panel.SetWorldPosition(cardPosition);
    Node& content = panel.Child("content");
    content.SetAnchoredPosition(contentPosition);
    // Measured in the panel's parent, so that a panel still growing in is placed as it will stand.
    const Node* parent = panel.Parent();
    const auto local = [parent, &panel](Vec2 world) {
        return (parent ? parent->WorldToLocal(world) : world) - panel.LocalPosition();
    };
    const Rect within = Rect::FromCorners(local(area.Min()), local(area.Max()));
    const Rect shown = ShownRect(content);
    content.SetAnchoredPosition(contentPosition +
                                Vec2{MoveInto(shown.x, shown.Max().x, within.x, within.Max().x, false),
                                     MoveInto(shown.y, shown.Max().y, within.y, within.Max().y, true)});
    // The panel lies on the card it tells of, so nothing points at it.
    panel.Child("tail").SetActive(false);
}

} // namespace Tavrelo::Game
