#pragma once

#include "state/rules/CurrencyPriceModel.h"

#include <string>

namespace Tavrelo::Game {

// The fixed facts of one villager.
struct VillagerConfig {
    std::string configId;
    // The order of the villager's world.
    int level = 0;
    std::string iconName;
    // Kinds the player must possess before the villager works, withered ones aside.
    int neededUnlockPlantCount = 0;
    std::string worldConfigId;
    bool isNeedPurchaseUnlock = false;
    CurrencyPriceModel unlockPrice;

    // In the current language.
    std::string Name() const;
};

} // namespace Tavrelo::Game
