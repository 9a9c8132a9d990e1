#pragma once

#include "lab/rules/LabPowerupConfig.h"

namespace Tavrelo::Game {

// One level that a power-up has gained, with its factor before and after.
struct PowerupUpgradeViewModel {
    const LabPowerupConfig* config = nullptr;
    float originFactory = 0;
    float currentFactory = 0;
    int currentLevel = 0;
};

} // namespace Tavrelo::Game
