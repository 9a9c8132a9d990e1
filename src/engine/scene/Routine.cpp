/*
 * Lets coroutines wait across frames. Each wait reaches the RoutineState through the promise and
 * records there which coroutine to resume and when. The scheduler's pass then asks IsDue and calls
 * Resume, which enters the innermost coroutine directly. A callee that finishes passes control to
 * the coroutine that awaited it, and the end of the outermost one ends the state.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/RoutineState.h"

namespace Tavrelo {

namespace {

// Keeps the rounding of summed frame times from costing a wait an extra frame.
constexpr double WAKE_TOLERANCE_SECONDS = 1e-5;

} // namespace

// Without a caller, or after a stop, control goes back to RoutineState::Resume instead. The check
// on IsOver keeps a caller from running on after its callee stopped the whole routine.
std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Coroutine finished) const noexcept {
    const Coroutine caller = finished.promise().caller;
    if (caller && !finished.promise().state->IsOver()) {
        return caller;
    }
    return std::noop_coroutine();
}

// The swap leaves the old coroutine in the other object, whose destructor frees it.
Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(m_coroutine, other.m_coroutine);
    return *this;
}

Routine::~Routine() {
    if (m_coroutine) {
        m_coroutine.destroy();
    }
}

// Sharing the caller's state makes a wait inside the callee set resumeAt to the callee, while the
// caller stays suspended.
std::coroutine_handle<> Routine::await_suspend(Coroutine caller) {
    m_coroutine.promise().caller = caller;
    m_coroutine.promise().state = caller.promise().state;
    return m_coroutine;
}

void Routine::await_resume() const {
    if (m_coroutine && m_coroutine.promise().failure) {
        std::rethrow_exception(m_coroutine.promise().failure);
    }
}

RoutineState::RoutineState(Routine started)
    : routine(std::move(started)), resumeAt(routine.m_coroutine), stopped(!resumeAt) {
    if (resumeAt) {
        resumeAt.promise().state = this;
    }
}

// Frame, time and condition must all agree. Seconds(0.5) called in frame 100 at time 2.0 needs
// frame 101 and time 2.5, since a plain wait also counts one frame.
bool RoutineState::IsDue() const {
    return FrameLoop::FrameCount() >= wakeFrame && FrameLoop::Time() + WAKE_TOLERANCE_SECONDS >= wakeTime &&
           (!wakeCondition || wakeCondition());
}

void RoutineState::Suspend(Routine::Coroutine waiting, Wait wait) {
    resumeAt = waiting;
    wakeFrame = FrameLoop::FrameCount() + wait.frames;
    wakeTime = FrameLoop::Time() + wait.seconds;
    wakesAtEndOfFrame = wait.atEndOfFrame;
    wakeCondition = std::move(wait.condition);
}

void RoutineState::Resume() {
    executing = true;
    resumeAt.resume();
    executing = false;
    // An exception that escaped the outermost coroutine was stored in its promise; await_resume
    // rethrows it here so that it gets logged.
    if (routine.m_coroutine.done()) {
        Log::Catching([this] { routine.await_resume(); }, "a routine");
        stopped = true;
    }
    if (IsOver()) {
        Stop();
    }
}

void RoutineState::Stop() {
    stopped = true;
    // A coroutine must not be destroyed while it runs. A stop from inside only sets the flag, and
    // Resume calls Stop again once the coroutine has suspended.
    if (!executing) {
        routine = Routine();
    }
}

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RoutineState> state = m_state.lock();
    return state && !state->IsOver();
}

void RoutineHandle::Stop() {
    // The handle is emptied first and the local pointer holds the state, because the handle may
    // itself live in the coroutine that Stop destroys.
    if (const std::shared_ptr<RoutineState> state = std::exchange(m_state, {}).lock()) {
        state->Stop();
    }
}

void Wait::await_suspend(Routine::Coroutine waiting) {
    waiting.promise().state->Suspend(waiting, std::move(*this));
}

Wait NextFrame() {
    return {};
}

Wait Frames(int count) {
    Wait wait;
    wait.frames = count;
    return wait;
}

Wait Seconds(float seconds) {
    Wait wait;
    wait.seconds = seconds;
    return wait;
}

Wait EndOfFrame() {
    Wait wait = Frames(0);
    wait.atEndOfFrame = true;
    return wait;
}

Wait Until(std::function<bool()> condition) {
    Wait wait = Frames(0);
    wait.condition = std::move(condition);
    return wait;
}

// An empty handle is not running, so awaiting it goes on without a suspension.
Wait operator co_await(RoutineHandle routine) {
    return Until([routine] { return !routine.IsRunning(); });
}

} // namespace Tavrelo
