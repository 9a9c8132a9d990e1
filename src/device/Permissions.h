#pragma once

#include <string>

#include "device/Services.h"

namespace Tavrelo::Device {

enum class Permission { Storage = 1, ActivityRecognition = 2 };

struct PermissionTexts {
    std::string title;
    std::string description;
    // Shown instead once the player has refused.
    std::string insistingTitle;
    std::string insistingDescription;
    // What the system's buttons read.
    std::string allow;
    std::string deny;
};

// The system's dialogs for runtime permissions.
class Permissions {
public:
    static std::unique_ptr<Permissions> Create();
    virtual ~Permissions() = default;

    // Answers every request, also for a permission already held, with a JSON object of "permissionValue" and
    // "result"; "PERMISSION_NEEDED" comes first when the player has to be asked.
    virtual void Request(Permission permission, const PermissionTexts& texts,
                         std::function<void(const std::string&)> onAnswer) = 0;
    virtual bool IsGranted(Permission permission) = 0;

    // Opens the page of the system settings where a refused permission can still be granted.
    virtual void OpenSettingsPage() = 0;
};

} // namespace Tavrelo::Device
