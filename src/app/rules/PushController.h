#pragma once

#include <string>

#include "engine/core/DateTime.h"

namespace Tavrelo::Game {

enum class CalendarUnit { None = 0, Month = 8, Day = 16, Hour = 32, Minute = 64, Second = 128, Week = 256 };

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
