#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <optional>

namespace Tavrelo {

// A started routine and what it waits for.
struct RoutineState {
    explicit RoutineState(Routine started);

    bool IsOver() const { return stopped || (owner && !*owner); }
    bool IsDue() const;
    void Suspend(Routine::Coroutine waiting, Wait wait);
    void Resume();
    void Stop();

    Routine routine;
    // The innermost of the routines that await each other.
    Routine::Coroutine resumeAt;
    std::optional<Ref<Object>> owner;
    bool shared = false;
    bool stopped = false;
    bool executing = false;

    std::int64_t wakeFrame = 0;
    double wakeTime = 0.0;
    bool wakesAtEndOfFrame = false;
    std::function<bool()> wakeCondition;
};

} // namespace Tavrelo
