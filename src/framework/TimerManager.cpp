/*
 * Shares one looping real-time timer among listeners with intervals of their own. On each frame
 * the timer first calls Update, which drops leaving listeners and admits new ones, and then, when
 * a tick is due, OnTimerEvent, which adds the tick's length to each count and calls the handlers
 * that have reached their trigger.
 */
#include "framework/TimerManager.h"

#include "engine/core/Log.h"
#include "framework/LogUtil.h"
#include "framework/Timer.h"

namespace Tavrelo::Framework {

void TimerManager::StartTimer(double boostFactor) {
    LogUtil::Log(SectionFlags::GloableTimer,
                 fmt::format("gloable timer start....boost factor = {}", boostFactor));
    // Without this the old timer would go on ticking beside the new one. A boost of 2 gives a tick
    // of 0.5 seconds.
    Timer::Cancel(m_GlobalTimer);
    m_GlobalTimer =
        Timer::Register(1.0f / static_cast<float>(boostFactor), Guard(this, &TimerManager::OnTimerEvent),
                        Guard(this, [this](float) { Update(); }), true, true, this);
}

double TimerManager::Interval() const {
    return m_GlobalTimer ? m_GlobalTimer->duration * 1000.0f : 0;
}

void TimerManager::AddListener(const OnTimerCompleteHandler& handler, double triggerMilliseconds) {
    LogUtil::Log(SectionFlags::GloableTimer, "gloable timer AddListener....");
    if (!m_GlobalTimer) {
        return;
    }
    // A listener removed earlier in the same frame is still found here, and stays with its count
    // and trigger.
    if (TimerListener* listener = Find(handler)) {
        listener->isLeaving = false;
    } else {
        m_Listeners.push_back({handler, triggerMilliseconds});
    }
}

void TimerManager::ReplaceListener(const OnTimerCompleteHandler& handler, double triggerMilliseconds) {
    AddListener(handler, triggerMilliseconds);
    if (TimerListener* listener = Find(handler)) {
        listener->trigger = triggerMilliseconds;
        listener->accumulated = 0;
    }
}

void TimerManager::RemoveListener(const OnTimerCompleteHandler& handler) {
    LogUtil::Log(SectionFlags::GloableTimer, "gloable timer RemoveListener....");
    if (TimerListener* listener = Find(handler)) {
        listener->isLeaving = true;
        if (listener->isJoining) {
            // It never ran, so adding it again starts afresh.
            listener->handler = {};
        }
    }
}

void TimerManager::RemoveAllListeners() {
    Timer::CancelAllRegisteredTimers();
    m_Listeners.clear();
}

void TimerManager::Update() {
    std::erase_if(m_Listeners,
                  [](const TimerListener& listener) { return listener.isLeaving || !listener.handler; });
    for (TimerListener& listener : m_Listeners) {
        listener.isJoining = false;
    }
}

void TimerManager::OnTimerEvent() {
    // By position, because a handler may add listeners or remove them all.
    for (size_t i = 0; i < m_Listeners.size(); ++i) {
        TimerListener& listener = m_Listeners[i];
        if (listener.isJoining) {
            continue;
        }
        listener.accumulated += Interval();
        // Whole ticks only: with a tick of 1000 ms, a trigger of 1500 fires at 2000, and the
        // surplus is dropped. Triggers under 200 count as 200.
        if (listener.accumulated >= std::max(listener.trigger, MinTriggerMilliSeconds)) {
            // Reset before the call, since a handler that adds a listener may move the vector and
            // leave this reference dangling.
            listener.accumulated = 0;
            listener.handler();
        }
    }
}

TimerManager::TimerListener* TimerManager::Find(const OnTimerCompleteHandler& handler) {
    const auto found = std::ranges::find(m_Listeners, handler, &TimerListener::handler);
    return found == m_Listeners.end() ? nullptr : &*found;
}

} // namespace Tavrelo::Framework
