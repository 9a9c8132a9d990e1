#pragma once

#include "energy/rules/StepSyncWindow.h"

#include <functional>
#include <string>

namespace Tavrelo::Game {

// Google Fit as a step source. It keeps no state: each answer goes to the request that asked for it.
class GoogleFitService {
public:
    static bool HasPermissions();
    static bool IsInstalledFitApp();
    static void AuthGoogleFit();
    static void RequestPermissionThenSyncSteps(const StepSyncWindow& window);

private:
    using GoogleFitRequestPermissionsDelegate = std::function<void(bool success)>;

    // The callback runs only while a player is logged in.
    static void RequestPermissions(GoogleFitRequestPermissionsDelegate callback);
    static void OnRequestPermissionsFinished(const GoogleFitRequestPermissionsDelegate& callback,
                                             const std::string& message);
    static void OnAuthGoogleFitFinished(bool success);
    static void SyncSteps(const StepSyncWindow& window);
    static void OnQueryStepsFinished(const StepSyncWindow& window, const std::string& message);
};

} // namespace Tavrelo::Game
