#pragma once

#include "engine/core/Object.h"
#include "framework/Namespaces.h"

#include <memory>
#include <vector>

namespace Tavrelo::Framework {

class Timer;

// Written {this, &Controller::OnTick}.
using OnTimerCompleteHandler = Delegate<void()>;

// The game's one tick, on which every periodic process hangs with an interval of its own. A boost shortens
// the tick but not the intervals. Additions and removals take effect at the start of the next frame.
class TimerManager : public Object {
public:
    static constexpr double MinTriggerMilliSeconds = 200.0;

    // Replaces the running timer; listeners keep what they have counted.
    void StartTimer(double boostFactor);
    // The length of one tick in milliseconds.
    double Interval() const;

    // Ignored before the first StartTimer. A listener that is already there keeps its first trigger.
    void AddListener(const OnTimerCompleteHandler& handler, double triggerMilliseconds);
    // Like AddListener, but a listener that is already there starts counting anew with this trigger.
    void ReplaceListener(const OnTimerCompleteHandler& handler, double triggerMilliseconds);
    void RemoveListener(const OnTimerCompleteHandler& handler);
    // Also cancels every Timer, so nothing fires until the next StartTimer.
    void RemoveAllListeners();

    // Applies the additions and removals.
    void Update();
    // One tick.
    void OnTimerEvent();

private:
    struct TimerListener {
        OnTimerCompleteHandler handler;
        double trigger = 0;
        double accumulated = 0;
        bool isJoining = true;
        bool isLeaving = false;
    };

    TimerListener* Find(const OnTimerCompleteHandler& handler);

    std::shared_ptr<Timer> m_GlobalTimer;
    std::vector<TimerListener> m_Listeners;
};

} // namespace Tavrelo::Framework
