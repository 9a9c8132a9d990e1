/*
 * Collects layout controllers that need work and arranges their nodes in the frame's layout phase.
 * SetLayoutDirty queues a controller; Flush climbs from it to the topmost node in an unbroken
 * chain of controllers and arranges everything from there down. Arrange and MarkClean stop at a
 * node without an active controller, which is also where the climb stops, so all three agree on
 * what one layout tree is.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/FieldText.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/LayoutElement.h"

namespace Tavrelo {

namespace {

// Layouts that keep upsetting each other are left for the next frame.
constexpr int MOST_LAYOUT_PASSES = 8;

// Flush swaps the two lists before it works, so controllers queued during a pass land in pending
// and do not disturb the list being walked.
struct LayoutQueue {
    std::vector<Ref<LayoutController>> pending;
    std::vector<Ref<LayoutController>> running;
    bool flushing = false;
};

const FrameSystem s_layoutSystem(FramePhase::Layout, &Layout::Flush);

template <class Action>
bool ForEachController(const Node& node, Action action) {
    bool any = false;
    // Goes by index and asks for the size each time, as an action may add components.
    for (std::size_t i = 0; i < node.Components().size(); ++i) {
        auto* controller = dynamic_cast<LayoutController*>(node.Components()[i]);
        if (controller && controller->IsActiveAndEnabled()) {
            any = true;
            action(*controller);
        }
    }
    return any;
}

Node& OutermostLayout(Node& node) {
    Node* parent = node.Parent();
    return parent && ForEachController(*parent, [](LayoutController&) {}) ? OutermostLayout(*parent) : node;
}

} // namespace

Padding FieldReader<Padding>::Read(const FieldText& field) {
    const std::vector<float> sides = field.Numbers();
    if (sides.size() != 1 && sides.size() != 2 && sides.size() != 4) {
        field.Reject("one, two or four numbers");
    }
    // The order is left, bottom, right, top, and shorter lists repeat. "8 4" gives 8 at left and
    // right, 4 at bottom and top.
    const auto side = [&sides](std::size_t index) { return int(sides[index % sides.size()]); };
    return {.left = side(0), .right = side(2), .top = side(3), .bottom = side(1)};
}

void LayoutController::SetLayoutDirty() {
    // The order matters: an inactive controller must not get the flag, or it would count as queued
    // without being in the list.
    if (IsActiveAndEnabled() && !std::exchange(m_layoutDirty, true)) {
        Static<LayoutQueue>().pending.emplace_back(this);
    }
}

void Layout::MarkDirty(Node& node) {
    const auto mark = [](LayoutController& controller) { controller.SetLayoutDirty(); };
    if (!ForEachController(node, mark) && node.Parent()) {
        ForEachController(*node.Parent(), mark);
    }
}

void Layout::Flush() {
    LayoutQueue& queue = Static<LayoutQueue>();
    // An empty queue returns before the flag is set; the other way round, it would stay set and
    // block later calls.
    if (queue.pending.empty() || std::exchange(queue.flushing, true)) {
        return;
    }
    for (int pass = 0; pass < MOST_LAYOUT_PASSES && !queue.pending.empty(); ++pass) {
        queue.running.swap(queue.pending);
        for (const Ref<LayoutController>& controller : queue.running) {
            if (!controller || !std::exchange(controller->m_layoutDirty, false) ||
                !controller->IsActiveAndEnabled()) {
                continue;
            }
            Node& top = OutermostLayout(controller->GetNode());
            Log::Catching(
                [&top] {
                    // Axis 0 is settled for the whole tree first, so that sizes on axis 1 can
                    // depend on it.
                    Arrange(top, 0);
                    Arrange(top, 1);
                },
                "layout");
            // Other controllers of this tree may still be waiting in the list; with their flags
            // cleared they are skipped and the tree is not arranged again.
            MarkClean(top);
        }
        queue.running.clear();
    }
    queue.flushing = false;
}

// Works from the top down: a node fits itself, places its children by that size, and only then are
// they arranged.
void Layout::Arrange(Node& node, int axis) {
    if (!ForEachController(node, [axis](LayoutController& controller) { controller.FitSelf(axis); })) {
        return;
    }
    ForEachController(node, [axis](LayoutController& controller) { controller.PlaceChildren(axis); });
    for (int i = 0; i < node.ChildCount(); ++i) {
        Arrange(node.ChildAt(i), axis);
    }
}

void Layout::MarkClean(Node& node) {
    if (!ForEachController(node, [](LayoutController& controller) { controller.m_layoutDirty = false; })) {
        return;
    }
    for (Node* child : node.ChildSpan()) {
        MarkClean(*child);
    }
}

// A negative size in the element means unset and falls through to the first enabled content.
std::optional<float> Layout::PreferredSize(const Node& node, int axis) {
    const LayoutElement* element = node.Get<LayoutElement>();
    if (element && element->PreferredSize()[axis] >= 0) {
        return element->PreferredSize()[axis];
    }
    for (Component* component : node.Components()) {
        auto* content = dynamic_cast<LayoutContent*>(component);
        if (content && component->Enabled()) {
            return content->PreferredSize(axis);
        }
    }
    return std::nullopt;
}

void Layout::PlaceFromEdge(Node& node, int axis, float inset, float size) {
    Vec2 anchorMin = node.AnchorMin();
    Vec2 anchorMax = node.AnchorMax();
    Vec2 sizeDelta = node.SizeDelta();
    Vec2 position = node.AnchoredPosition();
    // Anchors to 0, the left, on axis 0 and to 1, the top, on axis 1.
    anchorMin[axis] = anchorMax[axis] = float(axis);
    sizeDelta[axis] = size;
    // Heights count downwards from the top: inset 10, size 40 and pivot 0.5 give -30.
    position[axis] = axis == 0 ? inset + size * node.Pivot().x : -inset - size * (1 - node.Pivot().y);
    node.SetAnchors(anchorMin, anchorMax);
    node.SetSizeDelta(sizeDelta);
    node.SetAnchoredPosition(position);
}

} // namespace Tavrelo
