#pragma once

#include "engine/core/Math.h"

#include <functional>

namespace Tavrelo {

class Bitmap;
class Node;
class Renderer;

// The surface that the game is shown on, and the way between its pixels (from the bottom left corner) and the
// world (from the middle, in units of 100 canvas units).
class Screen {
public:
    static constexpr Vec2 REFERENCE_SIZE{1242, 2208};
    static constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 100;

    // In pixels. Without a window it is the reference size.
    static Vec2 Size();
    static void SetSize(Vec2 pixels);

    // Pixels to a canvas unit: as many as let the whole reference fit.
    static float CanvasScale();
    // All that is visible; never less than the reference.
    static Vec2 CanvasSize();
    static Vec2 WorldSize() { return CanvasSize() / CANVAS_UNITS_PER_WORLD_UNIT; }

    static Vec2 ToWorld(Vec2 screenPoint);
    static Vec2 FromWorld(Vec2 worldPoint);
    static Vec2 ToLocal(const Node& node, Vec2 screenPoint);
    static Vec2 CentreOf(const Node& node);
    static Rect RectOf(const Node& node);

    // Takes the renderer's size and draws every canvas; the caller presents or reads the result.
    static void Draw(Renderer& renderer);

    // Whoever owns the window says how to get its renderer, which is asked for at each capture.
    static void SetRendererSource(std::function<Renderer&()> source);
    // Draws the screen as it is now and gives that part of it, in pixels. Throws when there is no window.
    static Bitmap Capture(Rect area);
};

} // namespace Tavrelo
