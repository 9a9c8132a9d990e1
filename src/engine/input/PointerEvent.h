// What a component inherits to hear of the pointer. An event goes to the nearest node, from the one that was
// hit upwards, with a running component that takes it.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace Tavrelo {

// Positions are on the screen: pixels from the bottom left corner. See Screen for the other spaces.
struct PointerEvent {
    Vec2 position{};
    // Since the last event.
    Vec2 delta{};
    Vec2 pressPosition{};
    // Notches; y is positive away from the player.
    Vec2 wheel{};
    // The frontmost node under the pointer.
    Ref<Node> hit;
    bool dragging = false;
};

struct PointerDownHandler {
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Goes to the node that was pressed, wherever the pointer is by then, and early if another node's drag takes
// over.
struct PointerUpHandler {
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

struct PointerClickHandler {
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// The held pointer leaves the node that was pressed, or returns to it.
struct PointerExitHandler {
    virtual void OnPointerExit(const PointerEvent& event) = 0;
    virtual void OnPointerReturn(const PointerEvent&) {}
};

struct DragHandler {
    // False passes the drag on to whatever lies around the node.
    virtual bool TakesDrags() const { return true; }
    // The pointer went down on the node or on anything inside it.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

struct WheelHandler {
    virtual void OnWheel(const PointerEvent& event) = 0;
};

} // namespace Tavrelo
