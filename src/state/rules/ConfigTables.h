/*
 * Declares the access to the config databases and the lookups over them. The database types and
 * the configs returned by pointer are only forward-declared, so including this header does not
 * pull in their definitions; code that uses their members must include their own headers.
 * SynthesisConfig is included in full because it is returned by value.
 */
#pragma once

#include "state/rules/SynthesisConfig.h"

#include <string>
#include <vector>

namespace Tavrelo::Game {

class LabConfigDatabase;
class PassRewardConfigDatabase;
class PassTaskConfigDatabase;
class PlantConfigDatabase;
class SeedBagIngrediantConfigDatabase;
class SynthesisConfigDatabase;
class TaskAchievementConfigDatabase;
class TaskDailyConfigDatabase;
class TaskOrderConfigDatabase;
class VillagerConfigDatabase;
class WorldConfigDatabase;
struct LabPowerupConfig;
struct PlantConfig;
struct TaskAchievementConfig;
struct WorldConfig;
struct WorldModel;

// The application's way to the game's tables, each built on first use and kept across logins.
class ConfigTables {
public:
    // The getters return references to shared databases, so a change made through one reaches
    // other users of the same table.
    PlantConfigDatabase& GetPlantConfigDatabase();
    SynthesisConfigDatabase& GetSynthesisConfigDatabase();
    WorldConfigDatabase& GetWorldConfigDatabase();
    SeedBagIngrediantConfigDatabase& GetSeedBagIngrediantConfigDatabase();
    VillagerConfigDatabase& GetVillagerConfigDatabase();
    TaskAchievementConfigDatabase& GetTaskAchievementConfigDatabase();
    TaskOrderConfigDatabase& GetTaskOrderConfigDatabase();
    TaskDailyConfigDatabase& GetTaskDailyConfigDatabase();
    LabConfigDatabase& labConfigDatabase();
    PassTaskConfigDatabase& GetPassTaskConfigDatabase();
    PassRewardConfigDatabase& GetPassRewardConfigDatabase();

    // Lookups; null or empty for what the table does not hold.
    const PlantConfig* GetPlantConfigForConfigId(const std::string& id, bool isVariationPlant = false);
    // Both orders are positions, not ids. Null does not tell whether the world or the plant was
    // missing.
    const PlantConfig* GetPlantConfigByPlantOrderAndWorldOrder(int plantOrder, int worldOrder,
                                                               bool isVariation = false);
    std::vector<const PlantConfig*> GetAllPlantConfigsOfWorld(const std::string& worldId,
                                                              bool isVariationPlant = false);
    std::vector<SynthesisConfig> GetSynthesisConfigsCanGetPlant(const std::string& plantConfigId);
    // Takes the player's own world record and resolves its ConfigId, as GetWorldConfigByID does
    // for a bare id.
    const WorldConfig* GetWorldConfigForWorld(const WorldModel& world);
    const WorldConfig* GetWorldConfigByID(const std::string& id);
    const TaskAchievementConfig* GetTaskAchievementConfigByTaskID(const std::string& taskId);
    const LabPowerupConfig* GetLabPowerupConfigByID(const std::string& id);
};

} // namespace Tavrelo::Game
