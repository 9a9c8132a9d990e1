/*
 * Copies the player's counters into the achievement records, pays out reached levels and passes
 * progress on to the platform's achievement service. The method for a single counter reads it and
 * hands it to Update, which stores it, reports the share of every platform achievement that
 * mirrors the same task, and sends a message if asked. CollectReward raises a level and then runs
 * all the updates again. Platform reports go through one gate that drops them when the user is
 * signed out or the id is empty.
 */
#include "tasks/rules/TaskAchievementController.h"

#include "collection/rules/WarehouseModel.h"
#include "device/Achievements.h"
#include "energy/rules/EnergyModel.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "framework/LogUtil.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "tasks/rules/SocialSKU.h"
#include "tasks/rules/TaskAchievementModel.h"
#include "tasks/rules/TaskMesageType.h"
#include "tasks/rules/TaskOrderController.h"

namespace Tavrelo::Game {

namespace {

struct PlatformAchievementRow {
    const char* name;
    // Has to equal a TaskId exactly, since Update compares the two strings.
    const char* mirroredTaskId;
    float score;
    float point;
};

// Several rows may mirror one task as steps of a series, and their scores need not match the
// game's own targets: achievement_growing_season_2 completes at 800, while the last target of
// task_achievement_01 is 720. No row mirrors task_achievement_13, so that one is not reported.
constexpr PlatformAchievementRow PLATFORM_ACHIEVEMENTS[] = {
    {"achievement_growing_season_1", "task_achievement_01", 50, 5},
    {"achievement_growing_season_2", "task_achievement_01", 800, 15},
    {"achievement_growing_season_3", "task_achievement_01", 12800, 25},
    {"achievement_secret_recipe_1", "task_achievement_04", 5, 5},
    {"achievement_secret_recipe_2", "task_achievement_04", 80, 15},
    {"achievement_secret_recipe_3", "task_achievement_04", 1280, 25},
    {"achievement_golden_key_1", "task_achievement_05", 6, 5},
    {"achievement_golden_key_2", "task_achievement_05", 23, 15},
    {"achievement_golden_key_3", "task_achievement_05", 46, 30},
    {"achievement_elixir_of_magic_1", "task_achievement_07", 150, 5},
    {"achievement_elixir_of_magic_2", "task_achievement_07", 2400, 15},
    {"achievement_elixir_of_magic_3", "task_achievement_07", 38400, 25},
    {"achievement_energy_boost_1", "task_achievement_08", 2, 5},
    {"achievement_energy_boost_2", "task_achievement_08", 4, 25},
    {"achievement_storage_boost_1", "task_achievement_09", 4, 10},
    {"achievement_storage_boost_2", "task_achievement_09", 8, 40},
    {"achievement_balance_of_trade_1", "task_achievement_10", 5, 5},
    {"achievement_balance_of_trade_2", "task_achievement_10", 80, 15},
    {"achievement_balance_of_trade_3", "task_achievement_10", 1280, 25},
    {"achievement_deal_maker_1", "task_achievement_11", 3, 5},
    {"achievement_deal_maker_2", "task_achievement_11", 6, 40},
    {"achievement_the_final_frontier_1", "task_achievement_12", 1, 5},
    {"achievement_the_final_frontier_2", "task_achievement_12", 5, 25},
    {"achievement_the_final_frontier_3", "task_achievement_12", 9, 40},
    {"achievement_join_the_club", "task_achievement_14", 1, 5},
    {"achievement_a_glimpse_of_magic", "task_achievement_15", 1, 5},
};

// The sign-in is tested first, so a missing id is logged only for a signed-in user. Either
// obstacle gives false, and the caller then sends nothing.
bool CanReportToPlatform(const std::string& id, const char* whenIdIsMissing) {
    if (!Device::Service<Device::Achievements>().IsSignedIn()) {
        LogUtil::Log(SectionFlags::Verbose, "The local user is not authenticated.");
        return false;
    }
    if (id.empty()) {
        LogUtil::Log(SectionFlags::Verbose, whenIdIsMissing);
    }
    return !id.empty();
}

} // namespace

void TaskAchievementController::UpdateAchievementForPlantsCountGeneratedFromDish(bool sendUpdateMsg) {
    Update("task_achievement_01", Player().GetUserModel().PlantsCountGeneratedFromDish, sendUpdateMsg);
}

void TaskAchievementController::UpdateAchievementForPlantsCountSynthesised(bool sendUpdateMsg) {
    Update("task_achievement_04", Player().GetUserModel().PlantsCountSynthesised, sendUpdateMsg);
}

void TaskAchievementController::UpdateAchievementForPlantsCountUnlocked(bool sendUpdateMsg) {
    Update("task_achievement_05", Player().GetUserModel().PlantsCountUnlocked, sendUpdateMsg);
}

void TaskAchievementController::UpdateAchievementForEnergyEarnedFromSteps(bool sendUpdateMsg) {
    Update("task_achievement_07", Player().GetUserModel().EnergyEarnedFromSteps, sendUpdateMsg);
}

// The counter here is the level itself, not a number of upgrades. The first target in the table is
// 2, so level 1 reaches nothing.
void TaskAchievementController::UpdateAchievementForEnergyUpgrade(bool sendUpdateMsg) {
    Update("task_achievement_08", Player().GetUserModel().GetEnergyModel().StepsCollectionLevel,
           sendUpdateMsg);
}

void TaskAchievementController::UpdateAchievementForWarehouseUpgrade(bool sendUpdateMsg) {
    Update("task_achievement_09", Player().GetUserModel().GetWarehouseModel().Level, sendUpdateMsg);
}

void TaskAchievementController::UpdateAchievementForTaskOrdersCount(bool sendUpdateMsg) {
    Update("task_achievement_10", Player().GetUserModel().FinishedTaskOrderModelsCount, sendUpdateMsg);
}

void TaskAchievementController::UpdateAchievementForTaskOrderSlotsCount(bool sendUpdateMsg) {
    Update("task_achievement_11", Player().GetTaskOrderController().GetOrderPlaceCount(), sendUpdateMsg);
}

void TaskAchievementController::UpdateAchievementForUnlockedWorldsCount(bool sendUpdateMsg) {
    Update("task_achievement_12", Player().GetUserModel().unlockedWorldsCount, sendUpdateMsg);
}

void TaskAchievementController::UpdateAchievementForFullyUnlockedWorldCount(bool sendUpdateMsg) {
    Update("task_achievement_13", Player().GetFullyUnlockedWorldCount(), sendUpdateMsg);
}

void TaskAchievementController::UpdateAchievementForSNSConnect(bool sendUpdateMsg) {
    const auto accounts = static_cast<int>(Player().GetUserModel().BindedSNSPlantforms().size());
    Update("task_achievement_14", accounts, sendUpdateMsg);
}

void TaskAchievementController::UpdateAchievementForWatchAdsCount(bool sendUpdateMsg) {
    Update("task_achievement_15", Player().GetUserModel().WatchAdsCount, sendUpdateMsg);
}

// Each step passes false so that listeners get one message after the records are current, instead
// of twelve along the way. A new counter needs its own call here, or CollectReward would leave it
// stale.
void TaskAchievementController::UpdateAchievements() {
    UpdateAchievementForPlantsCountGeneratedFromDish(false);
    UpdateAchievementForPlantsCountSynthesised(false);
    UpdateAchievementForPlantsCountUnlocked(false);
    UpdateAchievementForEnergyEarnedFromSteps(false);
    UpdateAchievementForEnergyUpgrade(false);
    UpdateAchievementForWarehouseUpgrade(false);
    UpdateAchievementForTaskOrdersCount(false);
    UpdateAchievementForTaskOrderSlotsCount(false);
    UpdateAchievementForUnlockedWorldsCount(false);
    UpdateAchievementForFullyUnlockedWorldCount(false);
    UpdateAchievementForSNSConnect(false);
    UpdateAchievementForWatchAdsCount(false);
    SendUpdateMessage();
}

void TaskAchievementController::Update(const std::string& taskId, CustomDouble counter, bool sendUpdateMsg) {
    // A missing record is logged and costs only the stored copy: the platform report and the
    // message still follow.
    if (const auto achievement = Player().GetTaskAchievementModelOfId(taskId)) {
        achievement->TaskCurrentQuantity = counter;
    } else {
        Log::Error("{} not found !!!", taskId);
    }

    for (const SocialAchievementConfig& mirror : GetAllSocialAchievementConfigs()) {
        if (mirror.mirroredTaskId == taskId) {
            // The share is capped at 1 for counters beyond the score. With 20 for
            // task_achievement_04, the rows with scores 5, 80 and 1280 report 1, 0.25 and about
            // 0.016.
            CheckThenReportProgress(mirror.sku, std::min(static_cast<float>(counter / mirror.score), 1.0f));
        }
    }
    if (sendUpdateMsg) {
        SendUpdateMessage();
    }
}

void TaskAchievementController::SendUpdateMessage() {
    Send(MessageType::Model_Task_Updated, {{"Type", ToInt(TaskMesageType::Achievement)}}, this);
}

// Raises the level of the record passed in. One call pays one level, so a counter that has passed
// several targets needs several calls: at 130 and level 0, task_achievement_01 pays 2, 2 and 4 in
// turn, then stops short of 192.
bool TaskAchievementController::CollectReward(TaskAchievementModel& achievement,
                                              const std::function<void()>& redrawRow) {
    if (!achievement.CanCollectReward()) {
        return false;
    }
    // Read before the level goes up, since TaskReward looks up the entry for the current TaskLevel
    // and would otherwise give the next one.
    const int reward = achievement.TaskReward();
    Player().EarnCurrency(CurrencyType::Ruby, reward);
    ++achievement.TaskLevel;
    // The callback is optional, and calling an empty std::function would throw.
    if (redrawRow) {
        redrawRow();
    }
    UpdateAchievements();
    return true;
}

// Filled on the first call and left unchanged afterwards, so the reference handed out stays valid
// as long as the controller lives. An empty list is the sign that it has not been built yet.
const std::vector<SocialAchievementConfig>& TaskAchievementController::GetAllSocialAchievementConfigs() {
    if (m_socialAchievementConfigs.empty()) {
        for (const PlatformAchievementRow& row : PLATFORM_ACHIEVEMENTS) {
            // The values follow the field order of SocialAchievementConfig, where the mirrored id
            // comes last, not that of the row.
            m_socialAchievementConfigs.push_back(
                {SocialSKU::IdOf(row.name), row.score, row.point, row.mirroredTaskId});
        }
    }
    return m_socialAchievementConfigs;
}

const SocialAchievementConfig* TaskAchievementController::GetSocialAchievementConfig(const std::string& sku) {
    return FindRow(GetAllSocialAchievementConfigs(), &SocialAchievementConfig::sku, sku);
}

// The callback does not run when the gate drops the report, so callers cannot rely on hearing
// back.
void TaskAchievementController::CheckThenReportProgress(const std::string& achievementID, double progress,
                                                        ReportCallback callback) {
    if (CanReportToPlatform(achievementID, "achievementID is null.")) {
        // The service is given a percentage, so 0.25 goes out as 25.
        Device::Service<Device::Achievements>().ReportProgress(achievementID, progress * 100,
                                                               std::move(callback));
    }
}

void TaskAchievementController::CheckThenReportScore(const std::string& leaderboardID, std::int64_t score,
                                                     ReportCallback callback) {
    if (CanReportToPlatform(leaderboardID, "leaderboardID is null.")) {
        Device::Service<Device::Achievements>().ReportScore(score, leaderboardID, std::move(callback));
    }
}

} // namespace Tavrelo::Game
