#pragma once

#include "engine/core/Object.h"
#include "state/rules/CustomDouble.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Tavrelo::Game {

struct TaskAchievementModel;

// An achievement of the platform's games service, which mirrors one of the game's own.
struct SocialAchievementConfig {
    std::string sku;
    // The counter value that completes it.
    float score = 0.0f;
    // Its worth in the platform's service.
    float point = 0.0f;
    std::string mirroredTaskId;
};

// Copies the player's counters into the achievements, and reports them to the platform.
class TaskAchievementController : public Object {
public:
    using ReportCallback = std::function<void(bool success)>;

    // Call the one for a counter after changing it.
    void UpdateAchievementForPlantsCountGeneratedFromDish(bool sendUpdateMsg);
    void UpdateAchievementForPlantsCountSynthesised(bool sendUpdateMsg);
    void UpdateAchievementForPlantsCountUnlocked(bool sendUpdateMsg);
    void UpdateAchievementForEnergyEarnedFromSteps(bool sendUpdateMsg);
    void UpdateAchievementForEnergyUpgrade(bool sendUpdateMsg);
    void UpdateAchievementForWarehouseUpgrade(bool sendUpdateMsg);
    void UpdateAchievementForTaskOrdersCount(bool sendUpdateMsg);
    void UpdateAchievementForTaskOrderSlotsCount(bool sendUpdateMsg);
    void UpdateAchievementForUnlockedWorldsCount(bool sendUpdateMsg);
    void UpdateAchievementForFullyUnlockedWorldCount(bool sendUpdateMsg);
    void UpdateAchievementForSNSConnect(bool sendUpdateMsg);
    void UpdateAchievementForWatchAdsCount(bool sendUpdateMsg);
    // All of them, with one message.
    void UpdateAchievements();
    void SendUpdateMessage();

    // Pays one reached level, lets its row show the next one, then brings every record up to date. False
    // when there is none to collect.
    bool CollectReward(TaskAchievementModel& achievement, const std::function<void()>& redrawRow = {});

    // The platform. Reports are dropped while its user is not signed in. Progress runs from 0 to 1.
    const std::vector<SocialAchievementConfig>& GetAllSocialAchievementConfigs();
    const SocialAchievementConfig* GetSocialAchievementConfig(const std::string& sku);
    static void CheckThenReportProgress(const std::string& achievementID, double progress,
                                        ReportCallback callback = {});
    static void CheckThenReportScore(const std::string& leaderboardID, std::int64_t score,
                                     ReportCallback callback = {});

private:
    void Update(const std::string& taskId, CustomDouble counter, bool sendUpdateMsg);

    std::vector<SocialAchievementConfig> m_socialAchievementConfigs;
};

} // namespace Tavrelo::Game
