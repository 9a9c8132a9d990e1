/*
 * Checks the global tick timer by moving the clock and stepping frames by hand, so no test waits
 * in real time. Listeners are measured in nominal ticks, one second long at factor 1 and a
 * factor's share of a second otherwise, not in the time that really passed.
 */
#include "framework/TimerManager.h"

#include "engine/core/Clock.h"
#include "engine/scene/FrameLoop.h"

namespace Tavrelo::Framework {
namespace {

class GlobalTick : public testing::Test, public Object {
protected:
    void Fire() { ++fired; }

    // One frame for each tick.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            // One millisecond over the interval makes a tick due in each frame. The interval is
            // read anew because StartTimer changes it.
            Clock::Advance(TimeSpan::FromMilliseconds(timers.Interval() + 1));
            FrameLoop::Step();
        }
    }

    TimerManager timers;
    const OnTimerCompleteHandler handler{this, &GlobalTick::Fire};
    int fired = 0;
};

TEST_F(GlobalTick, CountsNominalTicksAgainstTheTrigger) {
    const struct {
        double factor;
        double trigger;
        int ticksToFire;
    } cases[] = {{1, 100, 1}, {1, 5000, 5}, {18, 1000, 18}, {18, -1, 4}};
    for (const auto& [factor, trigger, ticksToFire] : cases) {
        fired = 0;
        timers.RemoveAllListeners();
        timers.StartTimer(factor);
        timers.AddListener(handler, trigger);
        Ticks(ticksToFire - 1);
        EXPECT_EQ(fired, 0) << trigger;
        Ticks(1);
        EXPECT_EQ(fired, 1) << trigger;
    }
}

TEST_F(GlobalTick, AnHourWithoutFramesIsOneTick) {
    timers.StartTimer(1);
    timers.AddListener(handler, 2000);
    Clock::Advance(TimeSpan::FromHours(1));
    FrameLoop::Step();
    // No time has passed since the first step, so it brings no second tick. The hour counted as
    // 1000 of the 2000 needed.
    FrameLoop::Step();
    EXPECT_EQ(fired, 0);
}

TEST_F(GlobalTick, KeepsTheFirstTriggerUnlessItIsReplaced) {
    timers.AddListener(handler, 1000);
    timers.StartTimer(1);
    timers.AddListener(handler, 3000);
    Ticks(2);
    timers.RemoveListener(handler);
    timers.AddListener(handler, 9000);
    Ticks(1);
    EXPECT_EQ(fired, 1);

    // From here the listener fires on both one-second ticks, taking the count from 1 to 3.
    timers.ReplaceListener(handler, 1000);
    Ticks(2);
    EXPECT_EQ(fired, 3);

    timers.RemoveListener(handler);
    Ticks(2);
    EXPECT_EQ(fired, 3);
}

TEST_F(GlobalTick, AListenerAddedDuringATickJoinsOnTheNextFrameAndAFactorChangeKeepsTheCount) {
    int joined = 0;
    struct Late : Object {
        int* count;
        void Fire() { ++*count; }
    } late;
    // A local struct cannot capture the counter, so it gets a pointer.
    late.count = &joined;
    const OnTimerCompleteHandler lateHandler{&late, &Late::Fire};
    timers.StartTimer(1);
    timers.AddListener(OnTimerCompleteHandler(this,
                                              [&] {
                                                  ++fired;
                                                  timers.AddListener(lateHandler, 200);
                                              }),
                       200);
    Ticks(1);
    EXPECT_EQ(joined, 0);
    Ticks(1);
    EXPECT_EQ(joined, 1);

    timers.RemoveAllListeners();
    timers.StartTimer(1);
    timers.AddListener(handler, 3000);
    fired = 0;
    Ticks(2);
    // The 2000 counted so far are kept. 17 short ticks add about 944 and the 18th completes 3000.
    timers.StartTimer(18);
    Ticks(17);
    EXPECT_EQ(fired, 0) << "2000 ms and 17 short ticks make less than 3000";
    Ticks(1);
    EXPECT_EQ(fired, 1);
}

} // namespace
} // namespace Tavrelo::Framework
