/*
 * Turns a reminder's fire date and repeat unit into the delay and period, in milliseconds, that
 * the phone's scheduler takes. It also clears the notifications and asks for the permission to
 * show them.
 */
#include "app/rules/PushController.h"

#include "app/rules/AppConstants.h"
#include "device/Notifications.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "framework/LocalizationService.h"

namespace Tavrelo::Game {
namespace {

struct NotificationPermission {
    bool requested = false;
};

// None for a unit that the phone cannot repeat by.
std::optional<TimeSpan> PeriodOf(CalendarUnit unit) {
    // None gives a period of zero, which stands for no repeat, while an empty result means that
    // the unit is refused. A month is a fixed 30 days, so a monthly reminder drifts against the
    // calendar.
    switch (unit) {
    case CalendarUnit::None:
        return TimeSpan();
    case CalendarUnit::Month:
        return TimeSpan::FromDays(30);
    case CalendarUnit::Week:
        return TimeSpan::FromDays(7);
    case CalendarUnit::Day:
        return TimeSpan::FromDays(1);
    case CalendarUnit::Hour:
        return TimeSpan::FromHours(1);
    case CalendarUnit::Minute:
        return TimeSpan::FromMinutes(1);
    case CalendarUnit::Second:
        return TimeSpan::FromSeconds(1);
    default:
        return std::nullopt;
    }
}

} // namespace

void PushController::ScheduleLocalPush(const LocalPush& push) {
    const std::optional<TimeSpan> period = PeriodOf(push.repeatInterval);
    // A reminder with a unit such as Year is dropped altogether, not shown once.
    if (!period) {
        Log::Warning("not support repeatInterval : {}", ToString(push.repeatInterval));
        return;
    }
    // The cast drops the fraction of a second: 90.7 seconds become 90, and so 90000 milliseconds.
    const auto delaySeconds = static_cast<std::int64_t>((push.fireDate - Clock::Now()).TotalSeconds());
    Device::Service<Device::Notifications>().Schedule({
        .id = push.alertID,
        .delayMilliseconds = delaySeconds * 1000,
        .repeatMilliseconds = static_cast<std::int64_t>(period->TotalMilliseconds()),
        .title = AppConstants::PRODUCT_NAME,
        .message = push.alertBody,
    });
}

void PushController::CancelAllLocalNotifications() {
    Device::Service<Device::Notifications>().ClearAll();
}

void PushController::RequestNotificationPermission() {
    // The flag is set before the player answers, so a refusal is not followed by a second request
    // in the same process.
    if (!std::exchange(Static<NotificationPermission>().requested, true)) {
        Device::Service<Device::Notifications>().RequestPermission(
            {Tr("permission.notifications.title"), Tr("permission.notifications.desc"),
             Tr("permission.allow"), Tr("permission.deny")});
    }
}

} // namespace Tavrelo::Game
