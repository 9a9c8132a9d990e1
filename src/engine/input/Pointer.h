#pragma once

#include "engine/input/PointerEvent.h"

namespace Tavrelo {

// The one finger or mouse: finds what it touches and tells the components. Positions are on the screen.
class Pointer {
public:
    // How far a press may wander and still be a tap, in canvas units.
    static constexpr float DRAG_THRESHOLD = 24;

    // From the window or from a script. Handlers run inside the call.
    static void Press(Vec2 position);
    static void Move(Vec2 position);
    static void Release(Vec2 position);
    static void Wheel(Vec2 position, Vec2 notches);
    // Ends a press without a click, as when the game goes to the background.
    static void Cancel();

    static bool IsDown();
    static Vec2 Position();

    // Hit tests, front to back.
    static Node* HitAt(Vec2 position);
    static std::vector<Node*> HitsAt(Vec2 position);
    static Node* HitWithTag(Vec2 position, std::string_view tag);

    // Tells the node's own components of a click, whatever covers it.
    static void Click(Node& node);
};

} // namespace Tavrelo
