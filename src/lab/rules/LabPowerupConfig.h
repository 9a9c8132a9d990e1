#pragma once

#include "lab/rules/LabPowerupEffectType.h"

#include <string>
#include <vector>

namespace Tavrelo::Game {

// One kind of power-up.
struct LabPowerupConfig {
    static constexpr int COMMON = 1;
    static constexpr int RARE = 2;
    static constexpr int EPIC = 3;

    std::string configId;
    LabPowerupEffectType effectType = LabPowerupEffectType::None;
    // The world that it acts on; empty when it acts on the whole game.
    std::string effetcUserData;
    // The rarity, not the player's level of it.
    int level = COMMON;
    // The items needed to leave each level but the last, and the factor that each level gives.
    std::vector<int> NeededQuantities;
    std::vector<float> RewardQuantities;
    // A sprite of "ui_lab_icon_sheets".
    std::string iconName;

    std::string Name() const;
    std::string Desc() const;
    // As the player reads it: "+25%", "-10%" or "0%".
    static std::string FactorText(float factor);
};

} // namespace Tavrelo::Game
