#pragma once

#include "engine/core/FieldsFwd.h"

#include <string>
#include <vector>

namespace Tavrelo::Game {

// What the player has of the fund.
struct FundModel {
    bool Purchased = false;
    // The ids of the claimed milestones.
    std::vector<std::string> Rewards;

    bool IsRewardClaimed(const std::string& rewardId) const;
    bool IsComplete() const;

    static const FieldTable<FundModel>& Fields();
};

} // namespace Tavrelo::Game
