#pragma once

#include "state/rules/CurrencyPriceModel.h"

namespace Tavrelo::Game {

// The room and the upgrade price of each warehouse level.
class WarehouseModelDatabase {
public:
    static constexpr int WAREHOUSE_MAX_LEVEL = 8;

    static const WarehouseModelDatabase& Instance();

    // Both include the current player's storage bonus from the lab.
    int GetWareHouseMaxSpaceByLevel(int level) const;
    int GetMaxRoom() const;

    // The price of leaving the level.
    CurrencyPriceModel UpgradeNeedsEnergy(int level) const;
};

} // namespace Tavrelo::Game
