/*
 * Checks when coroutines resume and what ends them. A started routine runs at once up to its first
 * wait, and later frames carry it on until it finishes, fails, is stopped or loses its host. The
 * tests count passes or note frame numbers, then compare them after a known number of frames.
 */
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "support/ExpectedError.h"
#include "support/StepFrames.h"

#include <gmock/gmock.h>

namespace Tavrelo {
namespace {

using Trail = std::vector<std::string>;

class RoutineHost : public Component {};

Routine CountFrames(int* count) {
    while (true) {
        ++*count;
        co_await NextFrame();
    }
}

// Takes the note by value, since a coroutine can outlive the arguments of its call.
Routine NoteAfter(Trail* trail, std::string note, Wait wait) {
    co_await wait;
    trail->push_back(fmt::format("{} at {}", note, FrameLoop::FrameCount()));
}

Routine WaitInEveryWay(Trail* trail) {
    co_await NoteAfter(trail, "end of frame", EndOfFrame());
    co_await NoteAfter(trail, "frame", NextFrame());
    co_await NoteAfter(trail, "second", Seconds(1));
    co_await NoteAfter(trail, "already", Until([] { return true; }));
    co_await NoteAfter(trail, "until", Until([] { return FrameLoop::FrameCount() == 70; }));
}

Routine RunThenCount(std::function<void()> action, int* count) {
    action();
    co_await CountFrames(count);
}

TEST(Routine, WaitsEndOnTheRightFrame) {
    Trail trail;
    const RoutineHandle routine = Scheduler::Start(WaitInEveryWay(&trail));
    StepFrames(80);
    // One second is 60 frames, from 2 to 62. A condition that already holds costs no frame, so
    // "already" shares frame 62.
    EXPECT_EQ(trail,
              (Trail{"end of frame at 1", "frame at 2", "second at 62", "already at 62", "until at 70"}));
    EXPECT_FALSE(routine.IsRunning());
}

TEST(Routine, OwnOnesEndWhenHiddenAndSharedOnesWithTheirOwner) {
    RoutineHost& host = Node::Create("page").Add<RoutineHost>();
    int own = 0;
    int owned = 0;
    int free = 0;
    host.StartRoutine(CountFrames(&own));
    Scheduler::Start(&host, CountFrames(&owned));
    Scheduler::Start(CountFrames(&free));

    host.GetNode().SetActive(false);
    host.GetNode().SetActive(true);
    StepFrames();
    host.GetNode().Destroy();
    StepFrames();
    Scheduler::StopAll();
    StepFrames();
    // Each routine counts 1 at its start. Hiding ends the first for good, the second gains one
    // frame before its owner goes, and the third gains two before StopAll.
    EXPECT_EQ(own, 1);
    EXPECT_EQ(owned, 2);
    EXPECT_EQ(free, 3);
}

TEST(Routine, OneThatDestroysItsHostRunsToItsNextWait) {
    RoutineHost& host = Node::Create("page").Add<RoutineHost>();
    int count = 0;
    host.StartRoutine(RunThenCount([&] { host.GetNode().Destroy(); }, &count));
    StepFrames(3);
    // The count is raised after the host is gone, but the wait that follows does not resume.
    EXPECT_EQ(count, 1);
}

TEST(Routine, ASharedOneStartedFromAnotherWaitsForTheNextPass) {
    int outer = 0;
    int inner = 0;
    Scheduler::Start(RunThenCount([&] { Scheduler::Start(CountFrames(&inner)); }, &outer));
    EXPECT_EQ(inner, 0);
    StepFrames();
    EXPECT_EQ(inner, 1);
}

Routine AwaitAFailure(int* count) {
    co_await RunThenCount([] { throw std::runtime_error("no soil"); }, count);
    ++*count;
}

TEST(Routine, AFailureEndsItsCallersAndIsLogged) {
    const ExpectedError error("no soil");
    int count = 0;
    // The throw comes before any wait, so the routine is over when Start returns, and Start itself
    // does not throw. The caller's own increment is skipped.
    EXPECT_FALSE(Scheduler::Start(AwaitAFailure(&count)).IsRunning());
    EXPECT_EQ(count, 0);
}

} // namespace
} // namespace Tavrelo
