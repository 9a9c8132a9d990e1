#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "device/Services.h"

namespace Tavrelo::Device {

struct Notification {
    int id = 0;
    std::int64_t delayMilliseconds = 0;
    // Zero for a notification that shows once.
    std::int64_t repeatMilliseconds = 0;
    std::string title;
    std::string message;
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string smallIcon = "notify_icon_small";
    int color = 0x4caf50;
};

// What the phone's question for the permission reads, in its language.
struct NotificationPermissionTexts {
    std::string title;
    std::string question;
    std::string allow;
    std::string deny;
};

// The phone's scheduler of local notifications.
class Notifications {
public:
    static std::unique_ptr<Notifications> Create();
    virtual ~Notifications() = default;

    virtual void RequestPermission(const NotificationPermissionTexts& texts) = 0;

    // Replaces a pending notification of the same id.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void ClearAll() = 0;
    virtual std::vector<Notification> Pending() = 0;
};

} // namespace Tavrelo::Device
