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
    const DateTime now = Clock::Now();
    const TimeSpan left = DateTimeUtil::EndOfDay(now).ToUniversalTime() - now.ToUniversalTime();
    AppContext::Instance().GetTimerManager().ReplaceListener(
        {this, &HomeDayChange::OnTimerEventHandler}, (left.TotalSeconds() + SECONDS_AFTER_MIDNIGHT) * 1000);
}

void HomeDayChange::OnTimerEventHandler() {
    ReAddDayChangedListener();
    Send(MessageType::Day_Changed, {}, &Page());
}

} // namespace Tavrelo::Game
