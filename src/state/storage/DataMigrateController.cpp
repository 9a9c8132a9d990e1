#include "state/storage/DataMigrateController.h"

#include "app/rules/AppContext.h"
#include "app/rules/AppModel.h"
#include "collection/rules/WarehouseModel.h"
#include "energy/rules/EnergyModel.h"
#include "engine/core/Log.h"
#include "state/rules/UserModel.h"
#include "state/storage/DBController.h"
#include "state/storage/SaveRules.h"
#include "worlds/rules/WorldModel.h"

// The files and the id lists. The steps that a player context runs are in DataMigrateSteps.cpp.
namespace Tavrelo::Game {
namespace {

std::string IdOfPlant(const PlantPtr& plant) {
    return plant ? plant->Id : PlantModel::PLANT_ID_NullPlantModel;
}

void RebuildIds(const PlantList& plants, std::vector<std::string>& ids) {
    if (!plants.empty() && ids.size() != plants.size()) {
        ids.clear();
        std::ranges::transform(plants, std::back_inserter(ids), IdOfPlant);
    }
}

void RebuildIds(const OrderedMap<int, PlantPtr>& plants, OrderedMap<int, std::string>& ids) {
    if (!plants.empty() && ids.size() != plants.size()) {
        ids.clear();
        for (const auto& [key, plant] : plants) {
            ids[key] = IdOfPlant(plant);
        }
    }
}

} // namespace

// Nothing writes to the copy, so one that differs from the package's file is damaged, or left by another
// version of the game; either way it is copied anew.
void DataMigrateController::MigrateForPlantsInfoDB() {
    const Path copy = DBController::plantsInfoDBPath_To();
    const Path packaged = DBController::plantsInfoDBPath_From();
    if (!Files::Exists(copy)) {
        ExtractFile(packaged, copy);
    } else if (const std::optional<std::string> bytes = Files::Read(packaged);
               bytes && Files::Read(copy) != bytes) {
        Log::Warning("The copy of {} differs from the package's, and is replaced", copy.filename().string());
        ExtractFile(packaged, copy);
    }
}

void DataMigrateController::ExtractFile(const Path& fromPath, const Path& toPath) {
    const std::optional<std::string> bytes = Files::Read(fromPath);
    if (!bytes || !Files::WriteSettingAside(toPath, *bytes)) {
        Log::Warning("{} could not be copied out of the package", fromPath.filename().string());
    }
}

bool DataMigrateController::MigrateGameDataFromFileToDB(const std::string& userId) {
    AppModel& appModel = AppContext::Instance().appModel();
    appModel.needRestore = false;
    std::shared_ptr<UserModel> user;
    try {
        user = SaveRules::LoadUserModelFromCache(userId);
    } catch (const std::exception& error) {
        appModel.needRestore = true;
        Log::Error("needRestore cache ... {}", error.what());
    }
    if (!user) {
        return true;
    }
    // The file's name is the checked one, and the one under which the login will look.
    user->Id = userId;
    CheckThenMigrateUserModel(*user);
    DBController::Drain();
    SaveRules::CommitUserModel_DB_All(*user);
    if (DBController::Drain()) {
        return true;
    }
    // An empty database would keep the next start from trying again.
    DBController::DeleteUserDB(userId);
    return false;
}

void DataMigrateController::MigrateOldSaveFile(const std::string& userId) {
    const bool isDue = SaveRules::IsUserFileExists(userId) && !DBController::IsUserDBExists(userId);
    // A file whose move failed stays for the next start to try again; any other is moved aside.
    if (!isDue || MigrateGameDataFromFileToDB(userId)) {
        SaveRules::BackupUserModelFile(userId);
    }
}

void DataMigrateController::CheckThenMigrateUserModel(UserModel& userModel) {
    userModel.worldIds.clear();
    for (const WorldPtr& world : userModel.Worlds()) {
        CheckThenMigrateWorldModle(*world);
        if (std::ranges::find(userModel.worldIds, world->Id) == userModel.worldIds.end()) {
            userModel.worldIds.push_back(world->Id);
        }
    }
    CheckThenMigrateWarehouseModel(userModel.GetWarehouseModel());
    userModel.warehouseModelId = WarehouseModel::Id();
    userModel.energyModelId = EnergyModel::Id();
}

void DataMigrateController::CheckThenMigrateWorldModle(WorldModel& world) {
    RebuildIds(world.Plants, world.PlantIds);
    RebuildIds(world.PlantedVariationPlants, world.PlantedVariationPlantIds);
    RebuildIds(world.VariationPlants, world.VariationPlantIds);
}

void DataMigrateController::CheckThenMigrateWarehouseModel(WarehouseModel& warehouse) {
    RebuildIds(warehouse.Plants, warehouse.PlantIds);
}

} // namespace Tavrelo::Game
