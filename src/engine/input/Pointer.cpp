/*
 * Turns presses, moves, releases and wheel turns into calls on the handler components of nodes. A
 * single shared Gesture carries the state of a press: Press picks the nodes for the up, the click
 * and the drag, Move starts and feeds the drag, and Release or Cancel finishes through EndGesture.
 * Hit tests convert the position to world space and ask the current DisplayList.
 */
#include "engine/input/Pointer.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/Screen.h"

#include <glm/geometric.hpp>

namespace Tavrelo {

namespace {

// The three nodes may differ, each being the nearest taker of its kind. For a button inside a
// draggable panel, pressed and clicked are the button and dragged is the panel.
struct Gesture {
    PointerEvent event;
    Ref<Node> pressed;
    Ref<Node> clicked;
    Ref<Node> dragged;
    bool down = false;
    bool overPressed = false;
};

template <class... Handlers>
Node* NearestTaker(Node* node) {
    for (; node; node = node->Parent()) {
        for (Component* component : node->Components()) {
            if (component->IsActiveAndEnabled() && (dynamic_cast<Handlers*>(component) || ...)) {
                return node;
            }
        }
    }
    return nullptr;
}

// The event is a copy, because a handler may cancel the gesture that it belongs to.
template <class Handler>
void Deliver(Node* node, void (Handler::*hook)(const PointerEvent&), PointerEvent event) {
    // Looped by index with the size read anew, because a handler may change the node's components.
    for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
        Component* component = node->Components()[i];
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsActiveAndEnabled()) {
            Log::Catching([&] { (handler->*hook)(event); }, "pointer event");
        }
    }
}

// A node whose handler declines drags is passed over and the search resumes at its parent; the
// result is null when nobody takes them.
Node* NearestDragTaker(Node* hit) {
    Node* node = NearestTaker<DragHandler>(hit);
    return !node || node->Get<DragHandler>()->TakesDrags() ? node : NearestDragTaker(node->Parent());
}

Node* TakeNode(Ref<Node>& node) {
    // Emptying the reference before delivery keeps a handler that cancels the gesture from causing
    // a second OnPointerUp.
    return std::exchange(node, {}).Get();
}

void TrackExit(Gesture& gesture) {
    Node* pressed = gesture.pressed.Get();
    Node* hit = gesture.event.hit.Get();
    // Anything inside the pressed node, such as a label on a button, counts as the node itself.
    const bool over = pressed && hit && (hit == pressed || hit->IsInside(*pressed));
    if (over != std::exchange(gesture.overPressed, over)) {
        Deliver(pressed, over ? &PointerExitHandler::OnPointerReturn : &PointerExitHandler::OnPointerExit,
                gesture.event);
    }
}

void BeginDragIfFar(Gesture& gesture) {
    const float travelled = glm::distance(gesture.event.position, gesture.event.pressPosition);
    // At a canvas scale of 2 the threshold of 24 is 48 pixels, and a press that travels exactly
    // that far starts the drag.
    if (gesture.event.dragging || !gesture.dragged ||
        travelled < Pointer::DRAG_THRESHOLD * Screen::CanvasScale()) {
        return;
    }
    gesture.event.dragging = true;
    gesture.clicked = {};
    // If the same node takes both, it stays pressed and gets its OnPointerUp at the end of the
    // gesture.
    if (gesture.pressed.Get() != gesture.dragged.Get()) {
        Deliver(TakeNode(gesture.pressed), &PointerUpHandler::OnPointerUp, gesture.event);
    }
    Deliver(gesture.dragged.Get(), &DragHandler::OnBeginDrag, gesture.event);
}

void EndGesture(Gesture& gesture) {
    // The state is cleared and copied out before any handler runs, so a handler may call Cancel or
    // Press without ending this gesture twice.
    gesture.down = false;
    const PointerEvent event = gesture.event;
    Ref<Node> clicked = std::exchange(gesture.clicked, {});
    Ref<Node> dragged = std::exchange(gesture.dragged, {});
    // A click needs the same nearest click taker at the press and at the release.
    const bool isClick = clicked && NearestTaker<PointerClickHandler>(event.hit.Get()) == clicked.Get();

    Deliver(TakeNode(gesture.pressed), &PointerUpHandler::OnPointerUp, event);
    if (isClick) {
        Deliver(clicked.Get(), &PointerClickHandler::OnPointerClick, event);
    }
    if (event.dragging) {
        Deliver(dragged.Get(), &DragHandler::OnEndDrag, event);
    }
}

} // namespace

void Pointer::Press(Vec2 position) {
    Cancel();
    Node* hit = HitAt(position);
    Gesture& gesture = Static<Gesture>();
    gesture.event = {.position = position, .pressPosition = position, .hit = hit};
    gesture.down = true;
    gesture.overPressed = true;
    gesture.pressed = NearestTaker<PointerDownHandler, PointerUpHandler, PointerClickHandler>(hit);
    gesture.clicked = NearestTaker<PointerClickHandler>(hit);
    gesture.dragged = NearestDragTaker(hit);

    // Pressing anywhere but on the focused node ends typing, even where nothing is hit.
    if (Keyboard::Focus() && &Keyboard::Focus()->GetNode() != gesture.pressed.Get()) {
        Keyboard::SetFocus(nullptr);
    }
    Deliver(gesture.pressed.Get(), &PointerDownHandler::OnPointerDown, gesture.event);
    Deliver(gesture.dragged.Get(), &DragHandler::OnDragPossible, gesture.event);
}

void Pointer::Move(Vec2 position) {
    Gesture& gesture = Static<Gesture>();
    // From x 10 to x 14 the delta is 4. The position is followed even when nothing is pressed.
    gesture.event.delta = position - std::exchange(gesture.event.position, position);
    if (!gesture.down) {
        return;
    }
    gesture.event.hit = HitAt(position);
    // The hit is refreshed even without movement, since EndGesture relies on it and the nodes may
    // have moved.
    if (gesture.event.delta == Vec2(0)) {
        return;
    }
    TrackExit(gesture);
    BeginDragIfFar(gesture);
    // The first OnDrag follows OnBeginDrag within the same call. If that handler cancelled the
    // gesture, dragged is empty and nothing is delivered.
    if (gesture.event.dragging) {
        Deliver(gesture.dragged.Get(), &DragHandler::OnDrag, gesture.event);
    }
}

void Pointer::Release(Vec2 position) {
    Move(position);
    // A handler called by Move may already have ended the press.
    if (IsDown()) {
        EndGesture(Static<Gesture>());
    }
}

void Pointer::Wheel(Vec2 position, Vec2 notches) {
    if (IsDown()) {
        return;
    }
    Node* hit = HitAt(position);
    Deliver(NearestTaker<WheelHandler>(hit), &WheelHandler::OnWheel,
            {.position = position, .wheel = notches, .hit = hit});
}

void Pointer::Cancel() {
    if (!IsDown()) {
        return;
    }
    // With no node to click, EndGesture delivers the up and the end of a drag, but no click.
    Static<Gesture>().clicked = {};
    EndGesture(Static<Gesture>());
}

bool Pointer::IsDown() {
    return Static<Gesture>().down;
}

Vec2 Pointer::Position() {
    return Static<Gesture>().event.position;
}

Node* Pointer::HitAt(Vec2 position) {
    return DisplayList::Current().FindHit(Screen::ToWorld(position), [](Node&) { return true; });
}

std::vector<Node*> Pointer::HitsAt(Vec2 position) {
    std::vector<Node*> hits;
    DisplayList::Current().FindHit(Screen::ToWorld(position), [&hits](Node& node) {
        hits.push_back(&node);
        // Refusing every node keeps the search going, so all hits are collected.
        return false;
    });
    return hits;
}

Node* Pointer::HitWithTag(Vec2 position, std::string_view tag) {
    return DisplayList::Current().FindHit(Screen::ToWorld(position),
                                          [tag](Node& node) { return node.Tag() == tag; });
}

void Pointer::Click(Node& node) {
    const Vec2 centre = Screen::CentreOf(node);
    // The shared gesture is left alone, and no down or up is sent.
    Deliver(&node, &PointerClickHandler::OnPointerClick,
            {.position = centre, .pressPosition = centre, .hit = &node});
}

} // namespace Tavrelo
