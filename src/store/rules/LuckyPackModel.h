#pragma once

#include "engine/core/Enum.h"
#include "engine/core/FieldsFwd.h"

#include <string>

namespace Tavrelo::Game {

LUMFERN_ENUM(RewardType, EnergyReward = 1, PackageReward = 2);

// A gift found by the companion watch app, kept in the app model until it is opened.
struct LuckyPackModel {
    std::string uuid;
    RewardType rewardType = RewardType::EnergyReward;
    // 0 for an energy pack, otherwise the level of a seed bag.
    int level = 0;
    int energyCount = 0;

    static const FieldTable<LuckyPackModel>& Fields();
};

} // namespace Tavrelo::Game
