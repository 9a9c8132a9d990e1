#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <vector>

namespace Tavrelo {

// Runs the shared routines, which go on when pages are hidden and scenes change.
class Scheduler {
public:
    // The first step runs inside the call, unless the call comes from a shared routine; then it runs on the
    // next pass. A routine that is a member function names its object as the owner, and ends with it.
    static RoutineHandle Start(Routine routine);
    static RoutineHandle Start(Object* owner, Routine routine);
    // Calls the action after a while, if the owner still lives.
    static RoutineHandle After(Object* owner, float seconds, std::function<void()> action);

    // Ends every shared routine.
    static void StopAll();

private:
    friend class Component;
    friend class FrameLoop;

    static RoutineHandle StartForComponent(Routine routine, std::vector<RoutineHandle>& itsRoutines);
    static void RunFrame();
    static void RunEndOfFrame();
};

} // namespace Tavrelo
