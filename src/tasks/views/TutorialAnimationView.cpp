/*
 * Animates the tutorial hand either as a tap, by stepping through sprites, or as a drag, by moving
 * its node. Both entry points stop the running animation first, so the two never compete for the
 * sprite or the position.
 */
#include "tasks/views/TutorialAnimationView.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"

namespace Tavrelo::Game {
namespace {

constexpr int HAND_FAINTEST_ALPHA = 78;
constexpr int HAND_FULL_ALPHA = 255;
constexpr float HAND_REST_SECONDS = 1;
constexpr float HAND_DRAG_SECONDS = 1;

} // namespace

LUMFERN_COMPONENT(TutorialAnimationView)
    .Field("gframes", &TutorialAnimationView::gframes)
    .Field("speedInSeconds", &TutorialAnimationView::speedInSeconds);

void TutorialAnimationView::PlayClick(bool isLoop) {
    StopAnimation();
    m_animation = StartRoutine(PlayClickAnimation(isLoop));
}

void TutorialAnimationView::PlayDrag(Vec2 dragTarget, bool isLoop) {
    StopAnimation();
    m_animation = StartRoutine(PlayDragAnimation(dragTarget, isLoop));
}

void TutorialAnimationView::StopAnimation() {
    m_animation.Stop();
    // The drag moves the node with a tween, so stopping the routine alone could leave that move
    // running.
    Tween::KillAllOf(&GetNode());
}

Image& TutorialAnimationView::Subface() const {
    return GetNode().ChildAt(0).Require<Image>();
}

Routine TutorialAnimationView::PlayClickAnimation(bool isLoop) {
    // Needs at least one frame, as the count is the divisor. The division drops the remainder:
    // three frames step by 59 and end at 255, but four step by 44 and end at 254. Setting the
    // alpha to 1 after the loop makes up the difference.
    const int alphaStep = (HAND_FULL_ALPHA - HAND_FAINTEST_ALPHA) / static_cast<int>(gframes.size());
    do {
        int alpha = HAND_FAINTEST_ALPHA;
        for (const Sprite& frame : gframes) {
            alpha += alphaStep;
            Subface().SetSprite(frame);
            Subface().SetAlpha(static_cast<float>(alpha) / HAND_FULL_ALPHA);
            co_await Seconds(speedInSeconds);
        }
        Subface().SetAlpha(1);
        co_await Seconds(HAND_REST_SECONDS);
    } while (isLoop);
}

Routine TutorialAnimationView::PlayDragAnimation(Vec2 dragTarget, bool isLoop) {
    Subface().SetSprite(gframes.back());
    Subface().SetAlpha(1);
    // Read once, before the first move, so each lap returns to the same point instead of drifting
    // to the target.
    const Vec2 start = GetNode().WorldPosition();
    do {
        co_await MoveTo(GetNode(), dragTarget, HAND_DRAG_SECONDS);
        GetNode().SetWorldPosition(start);
        co_await Seconds(HAND_REST_SECONDS);
    } while (isLoop);
}

} // namespace Tavrelo::Game
