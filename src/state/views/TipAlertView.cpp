/*
 * Places a page's tip and decides what the next touch does: move the tip to another subject, hide
 * it, or hide it and go on to what lies beneath.
 */
#include "state/views/TipAlertView.h"

#include "engine/anim/Tweens.h"
#include "engine/input/Pointer.h"
#include "framework/ForwardPointerEvent.h"
#include "state/views/TipBubble.h"

namespace Tavrelo::Game {

void TipAlertView::ShowAt(Vec2 position) {
    GetNode().SetActive(true);
    Node& bubble = Child("root");
    // An area of size 0 has its top and bottom at the same point, so the bubble keeps the same
    // distance above or below it.
    TipBubble::Place(bubble, {position.x, position.y, 0, 0});
}

void TipAlertView::ShowCentredAt(Vec2 position, bool isTailAbove) {
    GetNode().SetActive(true);
    Node& bubble = Child("root");
    TipBubble::Centre(bubble, position, isTailAbove);
    bubble.SetLocalScale(0.85f);
    ScaleTo(bubble, 1.0f, 0.2f).SetEase(Ease::OutBack);
}

void TipAlertView::OnPointerDown(const PointerEvent& event) {
    // Asked first, since a next subject may also be of the explained kind, and the touch would
    // then only hide the tip.
    if (Node* subject = FindNextSubject(event.position)) {
        Pointer::Click(*subject);
    } else if (IsOnSubjectKind(event.position) || !PassesTouchOn()) {
        HideTipAlert();
    } else {
        Framework::ForwardPointerEvent::PutAwayAndPassOn(GetNode(), event.position,
                                                         [this] { HideTipAlert(); });
    }
}

} // namespace Tavrelo::Game
