/*
 * Serves the fund's milestones from one table that is built on first use; the lookup by id and the
 * count both read it, so they follow a change to its rows.
 */
#include "events/rules/FundRewardConfigDatabase.h"

#include "engine/core/Lookup.h"
#include "engine/core/Statics.h"
#include "state/rules/RewardItems.h"

namespace Tavrelo::Game {

FundRewardConfigDatabase& FundRewardConfigDatabase::Instance() {
    return Static<FundRewardConfigDatabase>();
}

const std::vector<FundRewardConfig>& FundRewardConfigDatabase::FundRewardConfigs() const {
    using RewardItems::Rubies;
    // The rubies add up to 5 x 1500 + 7 x 2400 = 24300, the number FundDefines::SUM_REWARDS holds
    // separately, so the two have to change together.
    static const std::vector<FundRewardConfig> configs{
        {"1", 24, Rubies(1500)},  {"2", 30, Rubies(1500)},   {"3", 45, Rubies(1500)},
        {"4", 50, Rubies(1500)},  {"5", 64, Rubies(1500)},   {"6", 68, Rubies(2400)},
        {"7", 75, Rubies(2400)},  {"8", 84, Rubies(2400)},   {"9", 88, Rubies(2400)},
        {"10", 95, Rubies(2400)}, {"11", 105, Rubies(2400)}, {"12", 110, Rubies(2400)},
    };
    return configs;
}

const FundRewardConfig* FundRewardConfigDatabase::GetRewardConfigByID(const std::string& id) const {
    return FindRow(FundRewardConfigs(), &FundRewardConfig::RewardId, id);
}

int FundRewardConfigDatabase::GetRewardCount() const {
    return static_cast<int>(FundRewardConfigs().size());
}

} // namespace Tavrelo::Game
