#pragma once

#include "collection/rules/PlantWarehouseController.h"
#include "engine/core/OrderedMap.h"
#include "state/rules/PlantModel.h"
#include "state/rules/UserContextPart.h"

#include <string>

namespace Tavrelo::Game {

// Storing plants, taking them out again, and the warehouse's level. The next full save stores the changes.
class WarehouseRules : public UserContextPart {
public:
    PlantWarehouseController& GetPlantWarehouseController() { return m_plantWarehouseController; }

    // False, with nothing changed, when there is no room.
    bool AddPlantModelIntoWarehouse(PlantPtr plant);
    // The time that the plants spent stored counts toward neither growth nor currency.
    void RemovePlantModelsFromWarehouse(PlantList plants);

    // The shelf's groups, one for each kind, growth stage and form, in the order of storing.
    OrderedMap<std::string, PlantList> GroupsForPlantModelInWarehouse() const;
    // Neither ever includes super plants, whatever the flag.
    PlantList GetPlantModelsInWarehouse(const std::string& plantConfigId, int stage,
                                        bool containsVariantPlants = false) const;
    PlantList GetMaxGrowthedPlantModelsInWarehouse(const std::string& plantConfigId,
                                                   bool containsVariantPlants = false) const;

    int GetWarehouseTotalSpace() const;
    bool IsWarehouseReachedMax() const;
    CurrencyPriceModel GetNeededEnergyForUpgradeWarehouse() const;
    // The caller has paid.
    void UpgradeWarehouse();

private:
    PlantWarehouseController m_plantWarehouseController;
};

} // namespace Tavrelo::Game
