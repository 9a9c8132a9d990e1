#pragma once

namespace Tavrelo::Game {

// Buys the current player's next warehouse level outright, with no dialog for a missing amount.
class PlantWarehouseController {
public:
    bool AffordUpgradeWarehouse() const;
    bool CanUpgradeWarehouse() const;
    void DoUpgradeWarehouse();
};

} // namespace Tavrelo::Game
