#pragma once

#include "state/rules/CommonItemViewModel.h"

#include <string>
#include <vector>

namespace Tavrelo::Game {

// One possible result of a draw.
struct LotteryRewardConfig {
    std::string id;
    int weight = 0;
    CommonItemViewModel reward;
};

// What a draw can give. The draw's number decides the group, and the weights decide within it.
class LotteryRewardConfigDatabase {
public:
    using Group = std::vector<LotteryRewardConfig>;

    static LotteryRewardConfigDatabase& Instance();

    static const Group& RewardGroup1();
    static const Group& RewardGroup2();
    static const Group& RewardGroup3();
    static const Group& RewardGroupGuarantee();

    // Every eleventh draw is guaranteed chips, and every third of the others comes from group 2 or 3.
    const CommonItemViewModel& GetRandomReward(int drawNumber) const;
    const LotteryRewardConfig& GetRandomRewardByWeight(const Group& group) const;
    // The entry for a roll from 0 to the group's total weight minus 1. A roll on a border goes to the
    // earlier entry.
    static const LotteryRewardConfig& GetRewardForRoll(const Group& group, int roll);
};

} // namespace Tavrelo::Game
