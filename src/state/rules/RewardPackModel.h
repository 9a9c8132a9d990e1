#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/FieldsFwd.h"
#include "state/rules/CurrencyType.h"

namespace Tavrelo::Game {

LUMFERN_ENUM(RewardPackState, Uninitialized, Initialized, Waiting);

// The free pack that turns up on the home page, and the wait for the next one.
struct RewardPackModel {
    RewardPackState state = RewardPackState::Uninitialized;
    CurrencyType type = CurrencyType::Energy;
    float value = 0;
    double rewardPackCoolDownSeconds = 0;
    DateTime rewardPackCheckPointTime;

    static const FieldTable<RewardPackModel>& Fields();
};

} // namespace Tavrelo::Game
