/*
 * Answers what has been claimed from the stored id list, and gives the field table the names of
 * both stored fields.
 */
#include "events/rules/FundModel.h"

#include "engine/core/FieldTable.h"
#include "events/rules/FundRewardConfigDatabase.h"

namespace Tavrelo::Game {

bool FundModel::IsRewardClaimed(const std::string& rewardId) const {
    return std::ranges::find(Rewards, rewardId) != Rewards.end();
}

bool FundModel::IsComplete() const {
    // Compares the number of claimed ids with the number of milestones, so an id must be stored no
    // more than once.
    return Purchased && std::ssize(Rewards) >= FundRewardConfigDatabase::Instance().GetRewardCount();
}

const FieldTable<FundModel>& FundModel::Fields() {
    static const FieldTable<FundModel> fields{
        {"Purchased", &FundModel::Purchased},
        {"Rewards", &FundModel::Rewards},
    };
    return fields;
}

} // namespace Tavrelo::Game
