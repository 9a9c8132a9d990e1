/*
 * Runs callbacks once their time is up, driven by the Timers phase of the frame loop. Register
 * fills in a timer and hands it to the one registry, whose Step updates the timers and then drops
 * those that are done. Cancelling only sets a mark, so a cancelled timer stays listed until that
 * sweep.
 */
#include "framework/Timer.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"

namespace Tavrelo::Framework {

// Runs the timers. They last as long as the scene object "TimerManager", which a scene change destroys.
class TimerRegistry {
public:
    static void Step() { Static<TimerRegistry>().Update(); }

    void Add(std::shared_ptr<Timer> timer) {
        // The anchor is missing at first use and after a scene change. Leftover timers must be
        // cancelled before a new anchor exists, or they would live on in the new scene.
        if (!m_anchor) {
            CancelAll();
            m_anchor = &Node::Create("TimerManager");
        }
        m_timers.push_back(std::move(timer));
    }

    void CancelAll() { std::ranges::for_each(m_timers, Timer::Cancel); }

private:
    void Update() {
        if (!m_anchor) {
            CancelAll();
        }
        // Timers that a callback registers wait for the next frame.
        for (size_t i = 0, count = m_timers.size(); i < count; ++i) {
            // Looked up by index each time, because a callback may register a timer and so move
            // the vector's storage. The timer itself stays put.
            Log::Catching([timer = m_timers[i].get()] { timer->Update(); });
        }
        std::erase_if(m_timers, [](const auto& timer) { return timer->IsDone(); });
    }

    Ref<Node> m_anchor;
    std::vector<std::shared_ptr<Timer>> m_timers;
};

namespace {
const FrameSystem s_timerSystem(FramePhase::Timers, &TimerRegistry::Step);
}

std::shared_ptr<Timer> Timer::Register(float duration, std::function<void()> onComplete,
                                       std::function<void(float)> onUpdate, bool isLooped, bool useRealTime,
                                       const Object* owner) {
    auto timer = std::make_shared<Timer>();
    timer->duration = duration;
    timer->isLooped = isLooped;
    timer->usesRealTime = useRealTime;
    timer->m_onComplete = std::move(onComplete);
    timer->m_onUpdate = std::move(onUpdate);
    timer->m_owner = owner;
    // Must follow usesRealTime, which decides the clock that Now reads.
    timer->m_startTime = timer->Now();
    Static<TimerRegistry>().Add(timer);
    return timer;
}

void Timer::Cancel(const std::shared_ptr<Timer>& timer) {
    if (timer && !timer->IsDone()) {
        timer->m_isCancelled = true;
    }
}

void Timer::CancelAllRegisteredTimers() {
    Static<TimerRegistry>().CancelAll();
}

double Timer::Now() const {
    return usesRealTime ? Clock::RealtimeSinceStartup() : FrameLoop::Time();
}

void Timer::Update() {
    if (IsDone()) {
        return;
    }
    const double now = Now();
    if (m_onUpdate) {
        m_onUpdate(static_cast<float>(now - m_startTime));
    }
    // A loop counts anew from the frame that found it due, not from the due moment: started at
    // 10.0 with a duration of 1.0 and seen at 11.2, it is next due at 12.2.
    if (now < m_startTime + duration) {
        return;
    }
    // Settled before the callback, so that one which throws does not fire again on every frame.
    m_startTime = now;
    isCompleted = !isLooped;
    if (m_onComplete) {
        m_onComplete();
    }
}

std::shared_ptr<Timer> TimerExtensions::AttachTimer(const Object& owner, float duration,
                                                    std::function<void()> onComplete,
                                                    std::function<void(float)> onUpdate, bool isLooped,
                                                    bool useRealTime) {
    return Timer::Register(duration, std::move(onComplete), std::move(onUpdate), isLooped, useRealTime,
                           &owner);
}

} // namespace Tavrelo::Framework
