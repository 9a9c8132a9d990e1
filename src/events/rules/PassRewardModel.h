#pragma once

#include "engine/core/FieldsFwd.h"

#include <string>
#include <vector>

namespace Tavrelo::Game {

struct PassRewardConfig;

// What the player has claimed of one level of a pass.
struct PassRewardModel {
    std::string rewardId;
    bool baseClaimed = false;
    bool bonusClaimed = false;
    // Videos watched for the season's premium reward in the China edition.
    int adPlayed = 0;

    // The level of the season pass with this id.
    const PassRewardConfig* GetConfig() const;

    // A level has no record until it is first touched: reading then gives a blank one, changing adds it.
    static PassRewardModel Read(const std::vector<PassRewardModel>& records, const std::string& rewardId);
    static PassRewardModel& FindOrAdd(std::vector<PassRewardModel>& records, const std::string& rewardId);

    static const FieldTable<PassRewardModel>& Fields();
};

} // namespace Tavrelo::Game
