/*
 * Supplies the events' countdowns with a repeating tick and with time sums made against the app's
 * UTC clock.
 */
#include "events/views/Countdown.h"

#include "app/rules/AppContext.h"
#include "framework/DateTimeUtil.h"

namespace Tavrelo::Game {

Routine EverySecond(Action tick) {
    while (true) {
        tick();
        co_await Seconds(1.0f);
    }
}

double SecondsUntilLocal(DateTime time) {
    return (time.ToUniversalTime() - AppContext::UtcNow()).TotalSeconds();
}

DateTime EndOfLocalDay() {
    // Converting first matters: at 23:00 UTC a phone two hours ahead is already in the next day.
    return DateTimeUtil::EndOfDay(AppContext::UtcNow().ToLocalTime());
}

} // namespace Tavrelo::Game
