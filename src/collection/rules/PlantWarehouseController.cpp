/*
 * Checks and pays for a warehouse upgrade through the current player and keeps no state of its
 * own.
 */
#include "collection/rules/PlantWarehouseController.h"

#include "state/rules/Player.h"

namespace Tavrelo::Game {

bool PlantWarehouseController::AffordUpgradeWarehouse() const {
    return Player().AffordSpendCurrency(Player().GetNeededEnergyForUpgradeWarehouse());
}

bool PlantWarehouseController::CanUpgradeWarehouse() const {
    return !Player().IsWarehouseReachedMax() && AffordUpgradeWarehouse();
}

// Does nothing at the top level or without enough energy. The cost is spent before the level
// rises, so it is the one that was checked.
void PlantWarehouseController::DoUpgradeWarehouse() {
    if (CanUpgradeWarehouse()) {
        Player().SpendCurrency(Player().GetNeededEnergyForUpgradeWarehouse());
        Player().UpgradeWarehouse();
    }
}

} // namespace Tavrelo::Game
