#pragma once

#include "state/rules/PlantModel.h"
#include "state/rules/UserContextPart.h"

#include <string>
#include <vector>

namespace Tavrelo::Game {

struct WorldModel;

// Which kinds and plants the player has. Every answer is read afresh from the worlds and the warehouse.
class PossessionRules : public UserContextPart {
public:
    // Kinds. Feature gates count without the withered ones.
    int GetAllPossessedPlantsCount(bool containsWathered) const;
    bool IsPossessedPlantsEnoughToUnlockWorld(const std::string& worldId) const;
    bool HasPossessedThisPlant(const std::string& plantConfigId) const;
    bool HasSynthesisedButLockedThisPlant(const std::string& plantConfigId) const;
    bool HasSynthesisedButUnlockedThisPlant(const std::string& plantConfigId) const;
    std::vector<std::string> GetAllPossessedPlantConfigIds() const;
    // Leaves out an id that the plant table does not know, rather than hand every caller a null to step over.
    std::vector<const PlantConfig*> GetAllPossessedPlantConfigs() const;
    std::vector<std::string> GetAllPossessedAndLockedPossessedPlantConfigIds() const;
    std::vector<std::string> GetAllPossessedWitheredPlantConfigIds() const;
    std::vector<std::string> GetAllWitheredPlantConfigIdsWithUnlockWorld() const;
    std::vector<std::string> GetAllPossessedPlantConfigIdsInWorldLevel(int worldLevel) const;
    // The most advanced kind of the newest world, or null.
    const PlantConfig* GetLastOrderPlantModel() const;

    // Plants. A quantity of -1 asks for all.
    PlantList GrowablePlants() const;
    PlantList GetGrowablePlantsInWorld(const WorldModel& world) const;
    PlantList SynthesisingPlants() const;
    PlantList GetMaxGrowthedPlantModeInAllWorldsWithQuantity(const std::string& plantConfigId,
                                                             int quantity) const;
    // The warehouse's come first.
    PlantList GetMaxGrowthedPlantModelsFromAllPossessedPlants(const std::string& plantConfigId) const;

    // Changes
    void RemovePlantsFromAllPossessedPlants(const PlantList& plants);
    void FindAllPlantModelsWithConfigIdThenUnlockThemAndChangePlantStateTo(const std::string& plantConfigId,
                                                                           EnumPlantState from,
                                                                           EnumPlantState to,
                                                                           bool justHandleUserModel);
};

} // namespace Tavrelo::Game
