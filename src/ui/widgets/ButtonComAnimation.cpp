/*
 * Squashes the button while it is pressed and brings it back when the pointer comes up or leaves.
 * The tween under way is held in m_animation and killed before the next starts, so that two never
 * pull at the scale together. The time of the press decides between a bounce and a plain return.
 */
#include "ui/widgets/ButtonComAnimation.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Registry.h"

namespace Tavrelo::Framework {

LUMFERN_COMPONENT(ButtonComAnimation);

namespace {

constexpr float SQUASHED_SCALE = 0.85f;
constexpr float SQUASH_SECONDS = 0.2f;
// A press no longer than this has hardly squashed the button, and needs no bounce.
constexpr double QUICK_TAP_SECONDS = 0.1;

} // namespace

void ButtonComAnimation::OnPointerDown(const PointerEvent& event) {
    ButtonCom::OnPointerDown(event);
    m_timePressed = FrameLoop::Time();
    m_animation.Kill();
    m_animation = ScaleTo(GetNode(), SQUASHED_SCALE, SQUASH_SECONDS);
}

void ButtonComAnimation::OnPointerUp(const PointerEvent& event) {
    ButtonCom::OnPointerUp(event);
    OnUpOrExit();
}

void ButtonComAnimation::OnPointerExit(const PointerEvent& event) {
    ButtonCom::OnPointerExit(event);
    OnUpOrExit();
}

// One press can come here twice, by exit and by release; the second call starts again from the
// scale reached so far.
void ButtonComAnimation::OnUpOrExit() {
    m_animation.Kill();
    if (FrameLoop::Time() - m_timePressed > QUICK_TAP_SECONDS) {
        OnReleased();
    } else {
        OnForceReleased();
    }
}

void ButtonComAnimation::OnForceReleased() {
    m_animation = ScaleTo(GetNode(), 1.0f, SQUASH_SECONDS);
}

void ButtonComAnimation::OnReleased() {
    Node& node = GetNode();
    // Mirrors the current scale about 1: let go at 0.85, the button swells to 1.15 before
    // settling. At full size the result is 1, so nothing moves.
    const float overshoot = 2 - node.LocalScale().x;
    // The two halves together last SQUASH_SECONDS, as long as the plain return.
    m_animation = Sequence(this)
                      .Append(ScaleTo(node, overshoot, SQUASH_SECONDS / 2))
                      .Append(ScaleTo(node, 1.0f, SQUASH_SECONDS / 2));
}

} // namespace Tavrelo::Framework
