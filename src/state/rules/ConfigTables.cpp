/*
 * Hands out the game's config databases and answers common lookups by forwarding them to those
 * databases. The getters return the Static instance of each database type, and the lookups go
 * through the getters. The class holds no data of its own, so it does not matter which
 * ConfigTables object is asked.
 */
#include "state/rules/ConfigTables.h"

#include "engine/core/Statics.h"
#include "events/rules/PassRewardConfigDatabase.h"
#include "events/rules/PassTaskConfigDatabase.h"
#include "lab/rules/LabConfigDatabase.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/SynthesisConfigDatabase.h"
#include "tasks/rules/TaskAchievementConfigDatabase.h"
#include "tasks/rules/TaskDailyConfigDatabase.h"
#include "tasks/rules/TaskOrderConfigDatabase.h"
#include "worlds/rules/SeedBagIngrediantConfigDatabase.h"
#include "worlds/rules/VillagerConfigDatabase.h"
#include "worlds/rules/WorldConfigDatabase.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {

PlantConfigDatabase& ConfigTables::GetPlantConfigDatabase() {
    return Static<PlantConfigDatabase>();
}

SynthesisConfigDatabase& ConfigTables::GetSynthesisConfigDatabase() {
    return Static<SynthesisConfigDatabase>();
}

WorldConfigDatabase& ConfigTables::GetWorldConfigDatabase() {
    return Static<WorldConfigDatabase>();
}

SeedBagIngrediantConfigDatabase& ConfigTables::GetSeedBagIngrediantConfigDatabase() {
    return Static<SeedBagIngrediantConfigDatabase>();
}

VillagerConfigDatabase& ConfigTables::GetVillagerConfigDatabase() {
    return Static<VillagerConfigDatabase>();
}

TaskAchievementConfigDatabase& ConfigTables::GetTaskAchievementConfigDatabase() {
    return Static<TaskAchievementConfigDatabase>();
}

TaskOrderConfigDatabase& ConfigTables::GetTaskOrderConfigDatabase() {
    return Static<TaskOrderConfigDatabase>();
}

TaskDailyConfigDatabase& ConfigTables::GetTaskDailyConfigDatabase() {
    return Static<TaskDailyConfigDatabase>();
}

LabConfigDatabase& ConfigTables::labConfigDatabase() {
    return Static<LabConfigDatabase>();
}

PassTaskConfigDatabase& ConfigTables::GetPassTaskConfigDatabase() {
    return Static<PassTaskConfigDatabase>();
}

PassRewardConfigDatabase& ConfigTables::GetPassRewardConfigDatabase() {
    return Static<PassRewardConfigDatabase>();
}

// The variation flag travels beside the id to the database, so callers must pass the one that
// matches the plant they want.
const PlantConfig* ConfigTables::GetPlantConfigForConfigId(const std::string& id, bool isVariationPlant) {
    return GetPlantConfigDatabase().GetPlantConfigByID(id, isVariationPlant);
}

// Finds a plant by its position: the world order leads to a WorldConfig, and that world's short
// name together with the plant order makes the config id. The result is null both for an unknown
// world and for an id that the plant table does not hold.
const PlantConfig* ConfigTables::GetPlantConfigByPlantOrderAndWorldOrder(int plantOrder, int worldOrder,
                                                                         bool isVariation) {
    const WorldConfig* world = GetWorldConfigDatabase().GetWorldConfigByOrder(worldOrder);
    // The id cannot be built without the world's short name, so an unknown world order has to end
    // the lookup here.
    if (!world) {
        return nullptr;
    }
    const std::string id = PlantConfigDatabase::GeneratePlantConfigId(world->WorldShortName(), plantOrder);
    // The generated id is the same for either value of isVariation; only this lookup tells the two
    // apart.
    return GetPlantConfigForConfigId(id, isVariation);
}

// The caller owns the returned vector but not the configs that it points to.
std::vector<const PlantConfig*> ConfigTables::GetAllPlantConfigsOfWorld(const std::string& worldId,
                                                                        bool isVariationPlant) {
    return GetPlantConfigDatabase().GetAllPlantConfigsOfWorld(worldId, isVariationPlant);
}

// Unlike the plant lookups, this returns the configs themselves in the vector, so the caller may
// keep or change its list freely.
std::vector<SynthesisConfig> ConfigTables::GetSynthesisConfigsCanGetPlant(const std::string& plantConfigId) {
    return GetSynthesisConfigDatabase().GetSynthesisConfigsCanGetPlant(plantConfigId);
}

// Only the ConfigId of the player's world is read; the rest of the model has no influence on the
// result.
const WorldConfig* ConfigTables::GetWorldConfigForWorld(const WorldModel& world) {
    return GetWorldConfigByID(world.ConfigId);
}

const WorldConfig* ConfigTables::GetWorldConfigByID(const std::string& id) {
    return GetWorldConfigDatabase().GetWorldConfigByID(id);
}

const TaskAchievementConfig* ConfigTables::GetTaskAchievementConfigByTaskID(const std::string& taskId) {
    return GetTaskAchievementConfigDatabase().GetTaskAchievementConfigByTaskID(taskId);
}

const LabPowerupConfig* ConfigTables::GetLabPowerupConfigByID(const std::string& id) {
    return labConfigDatabase().GetLabPowerupConfigByConfigID(id);
}

} // namespace Tavrelo::Game
