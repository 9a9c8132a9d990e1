/*
 * Applies the warehouse rules to the player's saved model: storing, taking out, grouping and
 * upgrading. Room is tested here, as the model itself stores whatever it is given. Prices and
 * limits come from the level table, read at the model's current level.
 */
#include "collection/rules/WarehouseRules.h"

#include "app/rules/AppContext.h"
#include "collection/rules/WarehouseModel.h"
#include "collection/rules/WarehouseModelDatabase.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskAchievementController.h"

namespace Tavrelo::Game {

bool WarehouseRules::AddPlantModelIntoWarehouse(PlantPtr plant) {
    WarehouseModel& warehouse = Model().GetWarehouseModel();
    if (!warehouse.HasRemainSpace()) {
        return false;
    }
    warehouse.AddPlant(std::move(plant));
    return true;
}

void WarehouseRules::RemovePlantModelsFromWarehouse(PlantList plants) {
    // One time for the whole batch, so plants taken out together restart growth and currency from
    // the same moment.
    const DateTime now = AppContext::UtcNow();
    for (const PlantPtr& plant : plants) {
        Model().GetWarehouseModel().RemovePlant(plant);
        plant->CheckPointTime = now;
        plant->GenerateCurrencyCheckPointTime = now;
    }
}

OrderedMap<std::string, PlantList> WarehouseRules::GroupsForPlantModelInWarehouse() const {
    OrderedMap<std::string, PlantList> groups;
    for (const PlantPtr& plant : Model().GetWarehouseModel().Plants) {
        const char* form = plant->isVariationPlant ? "v" : "nv";
        // The key joins kind, stage and form: a grown "x" at stage 3 gives "x_3_nv", its super
        // form "x_3_v". Plants of one kind at different stages therefore land in separate groups.
        PlantList& group = groups[fmt::format("{}_{}_{}", plant->ConfigId, plant->GrowthStage, form)];
        // Compares the pointers, not the contents: a plant listed twice in the store shows once,
        // while two like plants both count.
        if (std::ranges::count(group, plant) == 0) {
            group.push_back(plant);
        }
    }
    return groups;
}

PlantList WarehouseRules::GetPlantModelsInWarehouse(const std::string& plantConfigId, int stage, bool) const {
    PlantList plants;
    for (const PlantPtr& plant : Model().GetWarehouseModel().Plants) {
        if (plant->ConfigId == plantConfigId && plant->GrowthStage == stage && !plant->isVariationPlant) {
            plants.push_back(plant);
        }
    }
    return plants;
}

PlantList WarehouseRules::GetMaxGrowthedPlantModelsInWarehouse(const std::string& plantConfigId, bool) const {
    return GetPlantModelsInWarehouse(plantConfigId, PlantModel::MAX_GROWTH_STAGE_FOR_GROWN_UP);
}

int WarehouseRules::GetWarehouseTotalSpace() const {
    return Model().GetWarehouseModel().TotalSpaces();
}

bool WarehouseRules::IsWarehouseReachedMax() const {
    return Model().GetWarehouseModel().Level >= WarehouseModelDatabase::WAREHOUSE_MAX_LEVEL;
}

CurrencyPriceModel WarehouseRules::GetNeededEnergyForUpgradeWarehouse() const {
    // This follows the current level, so ask for it before UpgradeWarehouse, which moves on to the
    // next price.
    return WarehouseModelDatabase::Instance().UpgradeNeedsEnergy(Model().GetWarehouseModel().Level);
}

void WarehouseRules::UpgradeWarehouse() {
    // A reference, so the assignment below writes into the saved model. At level 8 the level stays
    // 8, though the achievement is still updated.
    int& level = Model().GetWarehouseModel().Level;
    level = std::min(level + 1, WarehouseModelDatabase::WAREHOUSE_MAX_LEVEL);
    User().GetTaskAchievementController().UpdateAchievementForWarehouseUpgrade(true);
}

} // namespace Tavrelo::Game
