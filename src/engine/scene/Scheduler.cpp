/*
 * Holds all started routines in one list and resumes those that are due, once during the frame and
 * once at its end. Shared routines belong to the scheduler and may name an owner; component
 * routines are also recorded in a list that the component passes in. Routines that are over are
 * dropped from the list only after the end-of-frame pass, so indexes stay valid while a pass runs.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/RoutineState.h"

namespace Tavrelo {

namespace {

// All started routines, of both kinds, oldest first.
struct RoutineList {
    std::shared_ptr<RoutineState> Add(Routine routine) {
        return routines.emplace_back(std::make_shared<RoutineState>(std::move(routine)));
    }

    void Resume(RoutineState& state) {
        if (state.IsOver()) {
            return;
        }
        // sharedDepth counts the shared routines now executing inside each other; component
        // routines add nothing.
        const int step = state.shared ? 1 : 0;
        sharedDepth += step;
        state.Resume();
        sharedDepth -= step;
    }

    RoutineHandle StartShared(Routine routine, std::optional<Ref<Object>> owner) {
        const std::shared_ptr<RoutineState> state = Add(std::move(routine));
        state->shared = true;
        state->owner = std::move(owner);
        if (sharedDepth == 0) {
            Resume(*state);
        } else {
            // Started from within a shared routine, so the first step is put off: from frame 40 it
            // becomes due in frame 41.
            state->wakeFrame = FrameLoop::FrameCount() + 1;
        }
        return RoutineHandle(state);
    }

    void RunPass(bool endOfFrame) {
        // The count is fixed up front, so routines started during the pass wait for a later one.
        // The list may reallocate meanwhile, but the state reference stays good because the list
        // holds pointers.
        const size_t count = routines.size();
        for (size_t index = 0; index < count; ++index) {
            RoutineState& state = *routines[index];
            try {
                if (!state.IsOver() && state.wakesAtEndOfFrame == endOfFrame && state.IsDue()) {
                    Resume(state);
                }
            } catch (const std::exception& failure) {
                // A condition that throws ends its own routine, and the pass goes on with the
                // others.
                Log::Exception(failure, "a routine's condition");
                state.Stop();
            }
        }
    }

    std::vector<std::shared_ptr<RoutineState>> routines;
    int sharedDepth = 0;
};

// The action is a by-value parameter and thus lives in the coroutine until the wait is over. If
// the owner dies first, RunPass no longer resumes it.
Routine CallAfterSeconds(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

} // namespace

RoutineHandle Scheduler::Start(Routine routine) {
    return Static<RoutineList>().StartShared(std::move(routine), std::nullopt);
}

RoutineHandle Scheduler::Start(Object* owner, Routine routine) {
    return Static<RoutineList>().StartShared(std::move(routine), Ref<Object>(owner));
}

RoutineHandle Scheduler::After(Object* owner, float seconds, std::function<void()> action) {
    return Start(owner, CallAfterSeconds(seconds, std::move(action)));
}

// The component learns of the routine before the first step, which may already hide or destroy it.
RoutineHandle Scheduler::StartForComponent(Routine routine, std::vector<RoutineHandle>& itsRoutines) {
    RoutineList& list = Static<RoutineList>();
    // The state stays unshared, so StopAll passes over it and its first step runs at once even
    // inside a shared routine.
    const std::shared_ptr<RoutineState> state = list.Add(std::move(routine));
    itsRoutines.emplace_back(state);
    list.Resume(*state);
    return RoutineHandle(state);
}

void Scheduler::StopAll() {
    // Goes over a copy, since destroying a coroutine runs destructors, which could start another
    // routine.
    for (const std::shared_ptr<RoutineState>& state : std::vector(Static<RoutineList>().routines)) {
        if (state->shared) {
            state->Stop();
        }
    }
}

void Scheduler::RunFrame() {
    Static<RoutineList>().RunPass(false);
}

void Scheduler::RunEndOfFrame() {
    RoutineList& list = Static<RoutineList>();
    list.RunPass(true);
    std::erase_if(list.routines, [](const std::shared_ptr<RoutineState>& state) { return state->IsOver(); });
}

} // namespace Tavrelo
