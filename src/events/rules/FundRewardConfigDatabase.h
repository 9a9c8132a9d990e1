#pragma once

#include "state/rules/CommonItemViewModel.h"

#include <string>
#include <vector>

namespace Tavrelo::Game {

struct FundDefines {
    // The advertised return, in per cent.
    static constexpr int PROFIT = 2000;
    static constexpr int SUM_REWARDS = 24300;
};

// One milestone of the fund.
struct FundRewardConfig {
    std::string RewardId;
    // The plant kinds needed, withered ones included.
    int Condition = 0;
    CommonItemViewModel reward;
};

// The twelve milestones, in ascending order.
class FundRewardConfigDatabase {
public:
    static FundRewardConfigDatabase& Instance();

    const std::vector<FundRewardConfig>& FundRewardConfigs() const;
    // Null for an unknown id.
    const FundRewardConfig* GetRewardConfigByID(const std::string& id) const;
    int GetRewardCount() const;
};

} // namespace Tavrelo::Game
