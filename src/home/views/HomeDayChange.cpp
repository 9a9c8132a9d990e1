#include "home/views/HomeDayChange.h"

#include "app/rules/AppContext.h"
#include "engine/core/Clock.h"
#include "engine/scene/Registry.h"
#include "framework/DateTimeUtil.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "home/views/HomePage.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(HomeDayChange);

void HomeDayChange::OnEnable() {
    Subscribe(MessageType::ApplicationActiveWithoutRelaunch, this, &HomeDayChange::ReAddDayChangedListener);
    ReAddDayChangedListener();
}

void HomeDayChange::ReAddDayChangedListener() {
    constexpr double SECONDS_AFTER_MIDNIGHT = 2;
    constexpr double CHECK_MILLISECONDS = 1000;
    const DateTime now = Clock::Now();
    const TimeSpan left = DateTimeUtil::EndOfDay(now).ToUniversalTime() - now.ToUniversalTime();
    m_due = Clock::UtcNow() + left + TimeSpan::FromSeconds(SECONDS_AFTER_MIDNIGHT);
    m_day = now.Date();
    m_offset = Clock::OffsetAtUtc(Clock::UtcNow());
    TimerManager& timers = AppContext::Instance().GetTimerManager();
    timers.ReplaceListener({this, &HomeDayChange::OnTimerEventHandler},
                           (left.TotalSeconds() + SECONDS_AFTER_MIDNIGHT) * 1000);
    timers.AddListener({this, &HomeDayChange::CheckClock}, CHECK_MILLISECONDS);
}

// The global tick counts only the time that the game runs: a machine that slept through midnight, or a flight
// into a zone where the next day has begun, would otherwise hear of the new day hours late, and a flight west
// would hear of one that has not begun.
void HomeDayChange::CheckClock() {
    const DateTime now = Clock::UtcNow();
    const bool hasFlown = Clock::OffsetAtUtc(now) != m_offset;
    if (now >= m_due || (hasFlown && now.ToLocalTime().Date() > m_day)) {
        OnTimerEventHandler();
    } else if (hasFlown) {
        ReAddDayChangedListener();
    }
}

void HomeDayChange::OnTimerEventHandler() {
    ReAddDayChangedListener();
    Send(MessageType::Day_Changed, {}, &Page());
}

} // namespace Tavrelo::Game
