#include "engine/ui/Canvas.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Registry.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/Screen.h"

namespace Tavrelo {

LUMFERN_COMPONENT(Canvas)
    .Field("layer", &Canvas::SetLayer)
    .Field("order", &Canvas::SetSortingOrder)
    .Field("overrideSorting", &Canvas::SetOverrideSorting)
    .Field("input", &Canvas::SetReceivesInput);

bool Canvas::IsRoot() const {
    const Node* parent = GetNode().Parent();
    return !parent || !parent->GetInParents<Canvas>();
}

void Canvas::SetLayer(CanvasLayer layer) {
    m_layer = layer;
    DisplayList::Invalidate();
    // Children are created before their canvas, and already measure themselves then.
    FitToScreen();
}

void Canvas::SetSortingOrder(int order) {
    m_sortingOrder = order;
    DisplayList::Invalidate();
}

void Canvas::SetOverrideSorting(bool overrideSorting) {
    m_overrideSorting = overrideSorting;
    DisplayList::Invalidate();
}

void Canvas::SetReceivesInput(bool receivesInput) {
    m_receivesInput = receivesInput;
    DisplayList::Invalidate();
}

void Canvas::FitToScreen() {
    // A tab or a card that is built before it gets its parent is not meant to be a root.
    if (!IsRoot() || m_overrideSorting) {
        return;
    }
    Node& node = GetNode();
    node.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    node.SetPivot(Vec2(0.5f));
    node.SetAnchoredPosition(Vec2(0));
    node.SetLocalScale(1 / Screen::CANVAS_UNITS_PER_WORLD_UNIT);
    node.SetSizeDelta(Screen::CanvasSize());
}

void Canvas::ShowFromNextFrame() {
    // Between frames, as when a tap is handled, that is the frame about to begin.
    m_hiddenFrame = FrameLoop::FrameCount() + (FrameLoop::IsStepping() ? 0 : 1);
}

bool Canvas::IsShownYet() const {
    return m_hiddenFrame != FrameLoop::FrameCount() || !FrameLoop::IsStepping();
}

} // namespace Tavrelo
