/*
 * Answers questions about the stored season from its own fields and the per-level records; nothing
 * here saves. Times are compared as UTC instants, and a level without a record counts as unclaimed
 * with no videos watched.
 */
#include "events/rules/PassModel.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "engine/core/FieldTable.h"
#include "events/rules/PassRewardConfigDatabase.h"

namespace Tavrelo::Game {

bool PassModel::IsValid() const {
    const DateTime now = AppContext::Instance().UtcNow();
    // Both ends are excluded: at EndTime itself the season is already over.
    return StartTime < now && now < EndTime;
}

void PassModel::AfterRead() {
    StartTime = StartTime.ToUniversalTime();
    EndTime = EndTime.ToUniversalTime();
}

int PassModel::TaskCount() const {
    // Five tasks, or six once Advanced is set, so the flag has to be set before tasks are
    // generated.
    return PassDefines::TASK_COUNT + (Advanced ? PassDefines::TASK_COUNT_BONUS : 0);
}

bool PassModel::IsRewardClaimed(const std::string& rewardId, bool isBonus) const {
    const PassRewardModel record = PassRewardModel::Read(Rewards, rewardId);
    return isBonus ? record.bonusClaimed : record.baseClaimed;
}

bool PassModel::IsBonusRewardActive(const PassRewardConfig& config) const {
    if (Point < config.Condition) {
        return false;
    }
    if (Advanced) {
        return true;
    }
    // The edition check is needed because AdTime is 0 elsewhere, and 0 videos watched would
    // already satisfy 0 needed.
    return APIManager::IsChinaModify() &&
           PassRewardModel::Read(Rewards, config.RewardId).adPlayed >= config.AdTime;
}

std::string PassModel::GetBonusAdTime(const PassRewardConfig& config) const {
    return fmt::format("{}/{}", PassRewardModel::Read(Rewards, config.RewardId).adPlayed, config.AdTime);
}

const FieldTable<PassModel>& PassModel::Fields() {
    static const FieldTable<PassModel> fields{
        {"Point", &PassModel::Point},
        {"Advanced", &PassModel::Advanced},
        {"StartTime", &PassModel::StartTime},
        {"EndTime", &PassModel::EndTime},
        {"SyncTime", &PassModel::SyncTime},
        {"TaskRefreshTime", &PassModel::TaskRefreshTime},
        {"FreeRefreshCount", &PassModel::FreeRefreshCount},
        {"LoopClaimCount", &PassModel::LoopClaimCount},
        {"Tasks", &PassModel::Tasks},
        {"Rewards", &PassModel::Rewards},
    };
    return fields;
}

} // namespace Tavrelo::Game
