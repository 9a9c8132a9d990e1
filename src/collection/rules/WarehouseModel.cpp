/*
 * Keeps the stored plants and their ids as two parallel lists, and works out room from the level
 * table. The ids are what loading rebuilds the plants from, so adding and removing must change
 * both lists together.
 */
#include "collection/rules/WarehouseModel.h"

#include "app/rules/Analytics.h"
#include "collection/rules/WarehouseModelDatabase.h"
#include "engine/core/FieldTable.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

namespace {

float ShareOfMaxRoom(int level) {
    const WarehouseModelDatabase& table = WarehouseModelDatabase::Instance();
    // Both sides carry the lab bonus. Without one, level 1 gives 24 / 52, about 0.46; as whole
    // numbers this would be 0.
    return static_cast<float>(table.GetWareHouseMaxSpaceByLevel(level)) /
           static_cast<float>(table.GetMaxRoom());
}

} // namespace

const FieldTable<WarehouseModel>& WarehouseModel::Fields() {
    static const FieldTable<WarehouseModel> fields{
        {"Level", &WarehouseModel::Level},
        {"PlantIds", &WarehouseModel::PlantIds},
        {"Plants", &WarehouseModel::Plants},
    };
    return fields;
}

int WarehouseModel::TotalSpaces() const {
    return WarehouseModelDatabase::Instance().GetWareHouseMaxSpaceByLevel(Level);
}

float WarehouseModel::CurrentProgress() const {
    return ShareOfMaxRoom(Level);
}

float WarehouseModel::NextProgress() const {
    // At the last level the table answers with its last row again, so this stays 1.
    return ShareOfMaxRoom(Level + 1);
}

void WarehouseModel::AddPlant(PlantPtr plant) {
    UserModel& user = Player().GetUserModel();
    if (!user.HasPlantsSavedBefore && Plants.empty()) {
        user.HasPlantsSavedBefore = true;
        Analytics::LogEvent("first_plant_saved");
    }
    // The id is read first, because the next line moves the pointer away.
    PlantIds.push_back(plant->Id);
    Plants.push_back(std::move(plant));
}

void WarehouseModel::RemovePlant(PlantPtr plant) {
    if (std::erase(Plants, plant) > 0) {
        std::erase(PlantIds, plant->Id);
    }
}

} // namespace Tavrelo::Game
