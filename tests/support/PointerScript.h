#pragma once

#include "engine/assets/Template.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Screen.h"
#include "support/StepFrames.h"

// Without a window the screen has the reference size, so a pixel is a canvas unit.
namespace Tavrelo {

// A root canvas with these children.
inline Node& BuildPage(std::string_view children, std::string_view layer = "Page") {
    return Template::Parse(fmt::format(R"(<node name="page"><Canvas layer="{}"/>{}</node>)", layer, children))
        .Instantiate();
}

inline void TapAt(Vec2 position) {
    Pointer::Press(position);
    Pointer::Release(position);
}

inline void Tap(const Node& node) {
    TapAt(Screen::CentreOf(node));
}

// Presses and moves far enough to begin a drag, then on by the distance over some frames. The pointer stays
// down.
inline void DragBy(Vec2 from, Vec2 distance, int frames = 1) {
    Pointer::Press(from);
    from += distance / Length(distance) * (Pointer::DRAG_THRESHOLD + 1);
    Pointer::Move(from);
    for (int frame = 1; frame <= frames; ++frame) {
        Pointer::Move(from + distance * float(frame) / float(frames));
        StepFrames();
    }
}

inline void LiftPointer() {
    Pointer::Release(Pointer::Position());
}

} // namespace Tavrelo
