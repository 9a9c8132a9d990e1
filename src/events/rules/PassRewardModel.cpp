/*
 * Keeps the player's claims per level, keyed by reward id, in a list that grows as levels are
 * first changed.
 */
#include "events/rules/PassRewardModel.h"

#include "app/rules/AppContext.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Lookup.h"
#include "events/rules/PassRewardConfigDatabase.h"

namespace Tavrelo::Game {

const PassRewardConfig* PassRewardModel::GetConfig() const {
    return AppContext::Instance().GetPassRewardConfigDatabase().GetRewardConfigByID(rewardId);
}

// Returns a copy, so writing to the result does not change the player's records.
PassRewardModel PassRewardModel::Read(const std::vector<PassRewardModel>& records,
                                      const std::string& rewardId) {
    const PassRewardModel* record = FindRow(records, &PassRewardModel::rewardId, rewardId);
    return record ? *record : PassRewardModel{rewardId};
}

// Returns a reference into the vector. Adding another record may move the elements, so finish with
// one reference before calling this for another level.
PassRewardModel& PassRewardModel::FindOrAdd(std::vector<PassRewardModel>& records,
                                            const std::string& rewardId) {
    PassRewardModel* record = FindRow(records, &PassRewardModel::rewardId, rewardId);
    return record ? *record : records.emplace_back(PassRewardModel{rewardId});
}

const FieldTable<PassRewardModel>& PassRewardModel::Fields() {
    static const FieldTable<PassRewardModel> fields{
        {"rewardId", &PassRewardModel::rewardId},
        {"baseClaimed", &PassRewardModel::baseClaimed},
        {"bonusClaimed", &PassRewardModel::bonusClaimed},
        {"adPlayed", &PassRewardModel::adPlayed},
    };
    return fields;
}

} // namespace Tavrelo::Game
