/*
 * Turns a point in time into what a tween or sequence shows, and runs its callbacks on the way.
 * PlayTo finds the cycle and the position in it, ShowCycle applies the eased progress and passes
 * the time on to the steps, and ShowGoingBack does the same for the reverse cycles of a Yoyo. A
 * callback may kill or rewind the timeline it was called from, so GoesOn is asked again after each
 * stage.
 */
#include "engine/anim/TweenState.h"

#include "engine/core/Log.h"

namespace Tavrelo {

namespace {

// Keeps the rounding of summed frame times from costing a tween an extra frame.
constexpr float END_TOLERANCE_SECONDS = 1e-4f;

// Takes a copy, as the callback may replace itself.
void CallTweenCallback(std::function<void()> callback) {
    if (callback) {
        Log::Catching(callback, "a tween's callback");
    }
}

} // namespace

// The delay counts once, not per loop: delay 1, 2 seconds and 3 loops make 7.
float TweenState::TotalSeconds() const {
    return delay + seconds * static_cast<float>(std::max(loops, 1));
}

void TweenState::PlayTo(float time) {
    m_time = time;
    // A step that its sequence has not reached yet gets a negative time and stops here.
    if (!IsActive() || time + END_TOLERANCE_SECONDS < delay) {
        return;
    }
    const int rewinds = m_rewinds;
    if (!std::exchange(m_started, true)) {
        CallTweenCallback(onStart);
    }
    // Unlike m_started, m_begun survives a Rewind, so start values are read once even if the tween
    // plays again.
    if (GoesOn(rewinds) && !std::exchange(m_begun, true) && begin) {
        begin();
    }

    const bool endless = loops == Tween::FOREVER && seconds > 0.0f;
    const bool ends = !endless && (seconds <= 0.0f || time + END_TOLERANCE_SECONDS >= TotalSeconds());
    const float played = std::max(time - delay, 0.0f);
    // With delay 0.5, 2 seconds and 3 loops, time 5 gives 4.5 played, cycle 2 and position 0.5. At
    // the end the division would give 3, one too many, or divide by zero for a tween of no length.
    const int cycle = ends ? std::max(loops, 1) - 1 : static_cast<int>(played / seconds);
    if (cycle != m_cycle && GoesOn(rewinds)) {
        // Finishes the old cycle first, so that steps near its end still get their last values and
        // callbacks.
        ShowCycle(seconds);
        m_cycle = cycle;
        if (!RunsBackward(cycle) && GoesOn(rewinds)) {
            RewindSteps();
        }
    }
    if (GoesOn(rewinds)) {
        ShowCycle(ends ? seconds : played - static_cast<float>(cycle) * seconds);
    }
    if (onUpdate && GoesOn(rewinds)) {
        CallTweenCallback(onUpdate);
    }
    if (ends && GoesOn(rewinds)) {
        // Set before the callback, so that a Restart from within it can clear the flag and is not
        // overwritten.
        m_finished = true;
        CallTweenCallback(onComplete);
    } else if (endless && m_cycle >= 2) {
        // A float that only grew would lose its fractions in a long session.
        m_time -= 2.0f * seconds;
        // Going back by two keeps odd cycles odd, which a Yoyo needs for its direction.
        m_cycle -= 2;
    }
}

void TweenState::ShowCycle(float position) {
    if (RunsBackward(m_cycle)) {
        ShowGoingBack(seconds - position);
        return;
    }
    // The comparison comes first so that a length of 0 never reaches the division.
    const float progress = position >= seconds ? 1.0f : ApplyEase(ease, position / seconds);
    if (apply) {
        apply(progress);
    }
    const int rewinds = m_rewinds;
    for (size_t index = 0; index < steps.size() && GoesOn(rewinds); ++index) {
        // A copy, because a callback may add steps and move the vector.
        const Step step = steps[index];
        step.tween->PlayTo(progress * seconds - step.start);
    }
}

// No callbacks run on the way back. Later steps go first, so that the earliest has the last word.
void TweenState::ShowGoingBack(float position) {
    // Without begin there is no start value to show.
    if (!m_begun || killed || !owner) {
        return;
    }
    if (apply) {
        apply(seconds > 0.0f ? ApplyEase(ease, position / seconds) : 0.0f);
    }
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        const float intoStep = position - step->start - step->tween->delay;
        // A step that ended before this position keeps its end value. One of 0.5 seconds starting
        // at 1 is untouched at position 2, stands at 0.2 for 1.2, and at 0 for anything before 1.
        if (intoStep <= step->tween->seconds) {
            step->tween->ShowGoingBack(std::max(intoStep, 0.0f));
        }
    }
}

void TweenState::RewindSteps() {
    // Backwards, so that where two steps change the same thing the earlier start value is applied
    // last.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        step->tween->Rewind();
    }
}

void TweenState::Rewind() {
    if (m_started && !killed && owner && apply) {
        apply(0.0f);
    }
    RewindSteps();
    // Makes GoesOn fail for any PlayTo or ShowCycle still on the stack.
    ++m_rewinds;
    m_time = 0.0f;
    m_cycle = 0;
    m_started = false;
    m_finished = false;
}

} // namespace Tavrelo
