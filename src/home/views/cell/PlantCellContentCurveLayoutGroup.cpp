/*
 * Sets the active children of a node at fixed points above it, or gathers them at its origin with
 * scale 0, either at once or over 0.3 seconds. The number of active children picks the table of
 * points, and with three of them the side does too. So a caller has to switch children on or off
 * before it calls UpdateChildrenLayout, and call again after a change.
 */
#include "home/views/cell/PlantCellContentCurveLayoutGroup.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Registry.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(PlantCellContentCurveLayoutGroup);

namespace {

constexpr Vec2 POSITIONS_ONE_LAYOUT[] = {{0, 157}};
constexpr Vec2 POSITIONS_TWO_LAYOUT[] = {{-107, 157}, {107, 157}};
constexpr Vec2 POSITIONS_THREE_MIDDLE_LAYOUT[] = {{-188, 32}, {0, 157}, {188, 32}};
// No x here is above 0, so the fan opens to the left, away from the right edge. The left table is
// its mirror image.
constexpr Vec2 POSITIONS_THREE_RIGHT_LAYOUT[] = {{-263, -94}, {-209, 106}, {0, 162}};
constexpr Vec2 POSITIONS_THREE_LEFT_LAYOUT[] = {{0, 162}, {209, 106}, {263, -94}};

void PlaceInFan(Node& child, Vec2 position, float scale, bool animate) {
    constexpr float FAN_SECONDS = 0.3f;
    // An opening and a folding tween on the same child would pull against each other, so the
    // earlier one is ended first.
    Tween::KillAllOf(&child);
    if (!animate) {
        child.SetAnchoredPosition(position);
        child.SetLocalScale(scale);
        return;
    }
    AnchorMoveTo(child, position, FAN_SECONDS).SetEase(Ease::InQuint);
    ScaleTo(child, scale, FAN_SECONDS).SetEase(Ease::InQuint);
}

} // namespace

std::vector<Node*> PlantCellContentCurveLayoutGroup::GetActiveChildren() const {
    std::vector<Node*> children = GetNode().Children();
    // Inactive children take no point and leave no gap; the others keep their order.
    std::erase_if(children, [](const Node* child) { return !child->ActiveSelf(); });
    return children;
}

std::span<const Vec2> PlantCellContentCurveLayoutGroup::GetPositionsLayout(int childCount,
                                                                           EnumPositionSideType sideType) {
    switch (childCount) {
    case 1:
        return POSITIONS_ONE_LAYOUT;
    case 2:
        return POSITIONS_TWO_LAYOUT;
    case 3:
        if (sideType == EnumPositionSideType::MiddleSide) {
            return POSITIONS_THREE_MIDDLE_LAYOUT;
        }
        return sideType == EnumPositionSideType::LeftSide ? POSITIONS_THREE_LEFT_LAYOUT
                                                          : POSITIONS_THREE_RIGHT_LAYOUT;
    default:
        return {};
    }
}

void PlantCellContentCurveLayoutGroup::UpdateChildrenLayout(bool animate, bool present,
                                                            EnumPositionSideType sideType) {
    const std::vector<Node*> children = GetActiveChildren();
    // Only one to three children have a fan; any other number stays as it is, folded or not.
    const std::span<const Vec2> positions = GetPositionsLayout(static_cast<int>(children.size()), sideType);
    // A table is either empty or exactly as long as the list of children, so the index fits both.
    for (size_t index = 0; index < positions.size(); ++index) {
        Node& child = *children[index];
        if (present) {
            // In an animated fan of three in the middle, the centre child goes to 157 + 80 = 237
            // and the outer two to 32 + 80 = 112.
            PlaceInFan(child, positions[index] + Vec2(0, animate ? DELTA_Y : 0), 1, animate);
        } else {
            // Folding goes to the origin and scale 0. A child that is not active in the scene is
            // folded at once, whatever the caller asked for.
            PlaceInFan(child, Vec2(0), 0, animate && child.ActiveInScene());
        }
    }
}

} // namespace Tavrelo::Game
