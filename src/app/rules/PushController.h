#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"

namespace Tavrelo::Game {

// How often a notification repeats; None for once. The phone repeats only some of these.
LUMFERN_ENUM(CalendarUnit, None = 0, Era = 2, Year = 4, Month = 8, Day = 16, Hour = 32, Minute = 64,
             Second = 128, Week = 256, Weekday = 512, WeekdayOrdinal = 1024, Quarter = 2048);

struct LocalPush {
    int alertID = 0;
    std::string alertBody;
    // In local time.
    DateTime fireDate;
    CalendarUnit repeatInterval = CalendarUnit::None;
};

// Hands reminders to the phone's notification scheduler.
class PushController {
public:
    static void ScheduleLocalPush(const LocalPush& push);
    // Shown and pending ones alike.
    static void CancelAllLocalNotifications();

    // Asks once in a process.
    static void RequestNotificationPermission();
};

} // namespace Tavrelo::Game
