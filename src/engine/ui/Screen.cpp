/*
 * Holds the screen size, converts between pixels and the world, and runs the drawing of a frame.
 * The size and the renderer source live in one shared ScreenState, and the conversions derive
 * their scale from that size at each call. Draw takes over the renderer's size before painting,
 * and Capture draws afresh before it reads pixels back.
 */
#include "engine/ui/Screen.h"

#include "engine/core/Statics.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/Painter.h"

namespace Tavrelo {

namespace {

constexpr Pixel SCREEN_BACKGROUND{0x2f, 0x4f, 0x4a, 0xff};

struct ScreenState {
    Vec2 size = Screen::REFERENCE_SIZE;
    std::function<Renderer&()> rendererSource;
};

float PixelsPerWorldUnit() {
    return Screen::CanvasScale() * Screen::CANVAS_UNITS_PER_WORLD_UNIT;
}

} // namespace

Vec2 Screen::Size() {
    return Static<ScreenState>().size;
}

void Screen::SetSize(Vec2 pixels) {
    // Sizes under one pixel are ignored, which also keeps the scale that the conversions divide by
    // above zero.
    if (pixels == Size() || pixels.x < 1 || pixels.y < 1) {
        return;
    }
    // Stored before the canvases are fitted, so that they can already read the new size.
    Static<ScreenState>().size = pixels;
    // Gathered before any is fitted, so the walk is over if fitting changes the tree. Each
    // reference is tested again in case its canvas has gone by then.
    std::vector<Ref<Canvas>> canvases;
    for (Node* root : Scene::Current().Roots()) {
        std::ranges::copy(root->GetAllInChildren<Canvas>(), std::back_inserter(canvases));
    }
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas) {
            canvas->FitToScreen();
        }
    }
}

float Screen::CanvasScale() {
    const Vec2 scales = Size() / REFERENCE_SIZE;
    // The smaller ratio wins: 621 by 2208 pixels gives min(0.5, 1) = 0.5, and so a canvas of 1242
    // by 4416.
    return std::min(scales.x, scales.y);
}

Vec2 Screen::CanvasSize() {
    const Vec2 size = Size() / CanvasScale();
    // Dividing can round to just under the reference, which the maximum corrects.
    return {std::max(size.x, REFERENCE_SIZE.x), std::max(size.y, REFERENCE_SIZE.y)};
}

Vec2 Screen::ToWorld(Vec2 screenPoint) {
    return (screenPoint - Size() / 2.0f) / PixelsPerWorldUnit();
}

Vec2 Screen::FromWorld(Vec2 worldPoint) {
    return worldPoint * PixelsPerWorldUnit() + Size() / 2.0f;
}

Vec2 Screen::ToLocal(const Node& node, Vec2 screenPoint) {
    return node.WorldToLocal(ToWorld(screenPoint));
}

Vec2 Screen::CentreOf(const Node& node) {
    return FromWorld(node.LocalToWorld(node.Size() * (0.5f - node.Pivot())));
}

Rect Screen::RectOf(const Node& node) {
    const Rect world = node.WorldRect();
    const Vec2 corner = FromWorld({world.x, world.y});
    return {corner.x, corner.y, world.width * PixelsPerWorldUnit(), world.height * PixelsPerWorldUnit()};
}

void Screen::Draw(Renderer& renderer) {
    SetSize(renderer.Size());
    Painter& painter = Static<Painter>();
    const auto paint = [&painter] {
        painter.BeginFrame();
        DisplayList::Current().Paint(painter);
    };
    paint();
    // A full atlas is emptied and the frame painted again, so that it holds only glyphs this frame
    // uses. If it is still crowded and can grow, a third paint fills the larger one. Each paint
    // begins by clearing the list, so nothing is drawn twice.
    if (GlyphAtlas& atlas = painter.Atlas(); atlas.IsFull()) {
        atlas.Clear();
        paint();
        if (atlas.IsCrowded() && atlas.Grow()) {
            paint();
        }
    }
    renderer.Draw(painter.List(), SCREEN_BACKGROUND);
}

void Screen::SetRendererSource(std::function<Renderer&()> source) {
    Static<ScreenState>().rendererSource = std::move(source);
}

Bitmap Screen::Capture(Rect area) {
    const auto& source = Static<ScreenState>().rendererSource;
    if (!source) {
        throw std::runtime_error("There is no window to capture");
    }
    Renderer& renderer = source();
    Draw(renderer);
    const Bitmap whole = renderer.ReadPixels();

    const int left = std::clamp(RoundToInt(area.x), 0, whole.Width());
    // Clamped from left upwards, so an area off the screen gives an empty width and not a negative
    // one.
    const int right = std::clamp(RoundToInt(area.x + area.width), left, whole.Width());
    // The area counts up from the bottom but bitmap rows count down from the top: in a height of
    // 1000, an area at y 100 and 200 high covers rows 700 to 899.
    const int top = std::clamp(whole.Height() - RoundToInt(area.y + area.height), 0, whole.Height());
    const int bottom = std::clamp(whole.Height() - RoundToInt(area.y), top, whole.Height());
    Bitmap part(right - left, bottom - top);
    for (int y = 0; y < part.Height(); ++y) {
        for (int x = 0; x < part.Width(); ++x) {
            part.At(x, y) = whole.At(left + x, top + y);
            part.At(x, y).a = 0xff;
        }
    }
    return part;
}

} // namespace Tavrelo
