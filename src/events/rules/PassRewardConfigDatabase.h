#pragma once

#include "state/rules/CommonItemViewModel.h"

#include <string>
#include <vector>

namespace Tavrelo::Game {

// One level of the season pass or of the loop pass.
struct PassRewardConfig {
    std::string RewardId;
    // The points that reach the level; for the loop reward, what each further one costs.
    int Condition = 0;
    std::vector<CommonItemViewModel> baseRewards;
    std::vector<CommonItemViewModel> bonusRewards;
    // The videos that unlock the premium reward in the China edition.
    int AdTime = 0;
};

// The reward tracks of both passes, for the edition that is running.
class PassRewardConfigDatabase {
public:
    PassRewardConfigDatabase();

    // The season's levels in ascending order; null for an id that is not one of them.
    const std::vector<PassRewardConfig>& PassRewardConfigs() const { return m_levels; }
    const PassRewardConfig* GetRewardConfigByID(const std::string& rewardId) const;
    // Repeats past the last level.
    const PassRewardConfig& LoopRewardConfig() const { return m_loopReward; }
    // Paid at once with the premium pass.
    const std::vector<CommonItemViewModel>& AdvancedRewards() const { return m_advancedRewards; }

    const std::vector<PassRewardConfig>& LoopPassRewardConfigs() const { return m_loopPassLevels; }

    // The level of a seed bag that any feature pays as a reward.
    int GetRandomSeedBagLevel() const;

private:
    std::vector<PassRewardConfig> m_levels;
    PassRewardConfig m_loopReward;
    std::vector<CommonItemViewModel> m_advancedRewards;
    std::vector<PassRewardConfig> m_loopPassLevels;
};

} // namespace Tavrelo::Game
