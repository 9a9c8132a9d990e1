// Helpers on the screen's shape, on rectangles and on nodes.
#pragma once

#include "engine/core/Math.h"

#include <array>

namespace Tavrelo {
class Node;
}

namespace Tavrelo::Framework {

// Aspects are height over width, for a phone held upright.
namespace ScreenUtil {

enum class SupportedScreenAspect { Aspect_16v9, Aspect_3v2, Aspect_4v3 };

inline constexpr float Aspect_16v9 = 1.7777778f;
inline constexpr float Aspect_3v2 = 1.5f;
inline constexpr float Aspect_4v3 = 1.3333334f;
inline constexpr std::array SupportedAspects{Aspect_16v9, Aspect_3v2, Aspect_4v3};

float Aspect();
SupportedScreenAspect AspectMostSuitableThatSupported();

} // namespace ScreenUtil

namespace CanvasUtility {

// Canvas units to a pixel; 1 for a node that is under no canvas.
Vec2 GetScreenScaleFactor(const Node& node);
// Of the lower left corner.
Vec2 GetScreenPosition(const Node& node);
// The node's own scale does not count towards the size.
Rect GetScreenRect(const Node& node);

} // namespace CanvasUtility

namespace RectUtility {

// Only when it has neither width nor height.
bool IsEmpty(const Rect& rect);
Rect Union(const Rect& first, const Rect& second);

} // namespace RectUtility

namespace RectTransformExtension {

// The node's size, at the origin.
Rect Bounds(const Node& node);

} // namespace RectTransformExtension

namespace TransformExtension {

void ActiveAllChildren(Node& node);
void DeActiveAllChildren(Node& node);

} // namespace TransformExtension

} // namespace Tavrelo::Framework
