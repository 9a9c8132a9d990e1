/*
 * Measures the screen's shape and converts node rectangles to screen pixels, next to small helpers
 * for rectangles and child nodes.
 */
#include "framework/ScreenUtil.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace Tavrelo::Framework {

float ScreenUtil::Aspect() {
    return Screen::Size().y / Screen::Size().x;
}

ScreenUtil::SupportedScreenAspect ScreenUtil::AspectMostSuitableThatSupported() {
    const auto distance = [](float supported) { return std::abs(supported - Aspect()); };
    // A screen of 1000 by 1600 has the aspect 1.6, which lies 0.18, 0.1 and 0.27 from the
    // supported ones, so 3:2 is chosen. On a tie the earlier entry wins.
    const auto closest = std::ranges::min_element(SupportedAspects, {}, distance);
    // The index is cast straight to the enum, so SupportedAspects and SupportedScreenAspect must
    // keep the same order.
    return static_cast<SupportedScreenAspect>(closest - SupportedAspects.begin());
}

Vec2 CanvasUtility::GetScreenScaleFactor(const Node& node) {
    return node.GetInParents<Canvas>() ? Screen::CanvasSize() / Screen::Size() : Vec2(1.0f);
}

Vec2 CanvasUtility::GetScreenPosition(const Node& node) {
    return Screen::FromWorld(node.LocalToWorld(node.LocalRect().Min()));
}

Rect CanvasUtility::GetScreenRect(const Node& node) {
    const Vec2 corner = GetScreenPosition(node);
    // With a canvas 1080 units wide on a screen of 540 pixels the factor is 2, so a node 200 units
    // wide covers 100 pixels.
    return Rect::FromCorners(corner, corner + node.Size() / GetScreenScaleFactor(node));
}

bool RectUtility::IsEmpty(const Rect& rect) {
    return rect.width == 0.0f && rect.height == 0.0f;
}

Rect RectUtility::Union(const Rect& first, const Rect& second) {
    // An empty rectangle still counts by its position and can stretch the result.
    return Rect::FromCorners(
        {std::min(first.x, second.x), std::min(first.y, second.y)},
        {std::max(first.Max().x, second.Max().x), std::max(first.Max().y, second.Max().y)});
}

Rect RectTransformExtension::Bounds(const Node& node) {
    return {0.0f, 0.0f, node.Width(), node.Height()};
}

void TransformExtension::ActiveAllChildren(Node& node) {
    for (Node* child : node.Children()) {
        child->SetActive(true);
    }
}

void TransformExtension::DeActiveAllChildren(Node& node) {
    for (Node* child : node.Children()) {
        child->SetActive(false);
    }
}

} // namespace Tavrelo::Framework
