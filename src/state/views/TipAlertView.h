#pragma once

#include "engine/input/PointerEvent.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// The base of a page's own tip: a bubble, the child "root", over an invisible cover of the whole page. The
// next touch hides it and goes on to what it lands on, unless that is something else that the tip explains.
class TipAlertView : public BaseBehaviour, public PointerDownHandler {
public:
    void HideTipAlert() { GetNode().SetActive(false); }
    void OnPointerDown(const PointerEvent& event) override;

protected:
    // Points the bubble at a place in world space.
    void ShowAt(Vec2 position);
    // Puts the bubble's middle there.
    void ShowCentredAt(Vec2 position, bool isTailAbove = false);
    // The button under that point of the screen whose tap moves the tip there; null when there is none.
    virtual Node* FindNextSubject(Vec2 screenPoint) const = 0;
    // Whether that point of the screen is on something of the kind the tip explains; a touch there only hides
    // the tip, as passing it on would show the same tip again.
    virtual bool IsOnSubjectKind(Vec2) const { return false; }
    // Whether the touch that hides the tip goes on to what it lands on, or ends there.
    virtual bool PassesTouchOn() const { return true; }
};

} // namespace Tavrelo::Game
