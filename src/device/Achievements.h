#pragma once

#include <cstdint>
#include <string>

#include "device/Services.h"

namespace Tavrelo::Device {

// The achievements and leaderboards of the platform's games service.
class Achievements {
public:
    // May be empty.
    using Callback = std::function<void(bool success)>;

    static std::unique_ptr<Achievements> Create();
    virtual ~Achievements() = default;

    // Reports fail without a signed-in user.
    virtual bool IsSignedIn() = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent, Callback onResult) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, Callback onResult) = 0;
    // The service's own screen.
    virtual void ShowAchievementsUI() = 0;
};

} // namespace Tavrelo::Device
