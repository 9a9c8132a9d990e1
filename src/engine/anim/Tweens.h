// The ready-made tweens. Each is owned by the node or component that it changes.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <functional>
#include <vector>

namespace Tavrelo {

class Node;

// In world units.
Tween MoveTo(Node& node, Vec2 position, float seconds);
Tween MoveYTo(Node& node, float y, float seconds);
Tween JumpTo(Node& node, Vec2 position, float height, int jumps, float seconds);
// Along a Catmull-Rom curve from where the node is through the points, at an even pace.
Tween MoveAlong(Node& node, std::vector<Vec2> points, float seconds);

Tween LocalMoveTo(Node& node, Vec2 position, float seconds);
Tween LocalMoveXTo(Node& node, float x, float seconds);

Tween AnchorMoveTo(Node& node, Vec2 position, float seconds);
Tween AnchorMoveXTo(Node& node, float x, float seconds, bool wholeUnits = false);
Tween AnchorMoveYTo(Node& node, float y, float seconds, bool wholeUnits = false);

Tween ScaleTo(Node& node, Vec2 scale, float seconds);
Tween ScaleTo(Node& node, float scale, float seconds);
Tween ScaleXTo(Node& node, float x, float seconds);
Tween ScaleYTo(Node& node, float y, float seconds);
Tween RotateTo(Node& node, float degrees, float seconds);

// Swings out by the punch and settles back. Vibrato is swings a second; elasticity, from 0 to 1, is how far
// a swing passes the start on its way back.
Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);

Tween ValueTo(Object* owner, float from, float to, float seconds, std::function<void(float)> set);
// These read the start value when the tween begins.
Tween ValueTo(Object* owner, std::function<float()> get, float to, float seconds,
              std::function<void(float)> set);
Tween ColorValueTo(Object* owner, std::function<Color()> get, Color to, float seconds,
                   std::function<void(Color)> set);

// For a group, an image or a text.
template <typename Target>
Tween FadeTo(Target& target, float alpha, float seconds) {
    return ValueTo(
        &target, [&target] { return target.Alpha(); }, alpha, seconds,
        [&target](float value) { target.SetAlpha(value); });
}

} // namespace Tavrelo
