#pragma once

#include "state/rules/PlantModel.h"
#include "state/rules/UserContextPart.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavrelo::Game {

class DishChoosePlantItemCellViewModel;
struct WorldConfig;
struct WorldModel;

// The player's worlds: which positions are open, what stands on them, and unlocking and switching worlds.
// Plants are passed by value, because the position that a caller read one from may be emptied by the call.
class WorldRules : public UserContextPart {
public:
    // Null when the player has not unlocked the world.
    std::shared_ptr<WorldModel> GetWorldModelForId(const std::string& worldId) const;
    bool HasWorldWithConfigId(const std::string& worldConfigId) const;
    int GetFullyUnlockedWorldCount() const;
    bool IsClearUpCurrentWorld() const;

    // Open positions. Where a position is the answer, -1 means none.
    bool IsSlotUnlocked(int slotIndex, const WorldModel& world) const;
    std::vector<int> GetEmptySlotIndices(const WorldModel& world) const;
    int GetEmptySlotCountInWorld(const WorldModel& world) const;
    int GetFirstSortedEmptyPlantPosition(const WorldModel& world) const;
    int GetCurrentWorldEmptySpaceCount() const;

    // Placing starts the plant's growth or merge timer. A given position is not tested for being free.
    int AddPlantModelIntoWorld(PlantPtr plant, WorldModel& world, int toPosition,
                               bool updatePlantContentsNow = true);
    int AddPlantModelIntoWorldToSortedPosition(PlantPtr plant, WorldModel& world);
    int AddPlantModelIntoCurrentWorld(PlantPtr plant, int toPosition);
    void AddPlantModelsIntoCurrentWorld(PlantList plants);
    // Makes the copies chosen on the nursery's cards and plants each in the world of its kind.
    void PlantPlantsToWorldGroundWithViewModel(
        const std::vector<std::shared_ptr<DishChoosePlantItemCellViewModel>>& viewModels);

    // Moving and removing. A move to a position that is taken or does not exist is refused.
    void MovePlantModelToPosition(PlantPtr plant, int toPosition);
    void ReplacePlantInWorld(PlantPtr fromPlant, PlantPtr toPlant, const std::string& worldId,
                             bool updatePlantContentsNow = true);
    void RemovePlantFromWorld(WorldModel& world, PlantPtr plant);
    void RemovePlantsFromWorld(WorldModel& world, PlantList plants);
    void RemovePlantFromCurrentWorld(PlantPtr plant);

    // The plants of one kind
    PlantList GetPlantModelsInWorld(const WorldModel& world, const std::string& plantConfigId, int stage,
                                    bool containsVariantPlants = false) const;
    void FindAndChangePlantStateInWorld(const std::string& plantConfigId, WorldModel& world,
                                        EnumPlantState fromPlantState, EnumPlantState toPlantState,
                                        bool justHandleUserModel);

    // UnlockWorld saves but does not charge, so whoever calls it pays first. PayThenUnlockWorld does both.
    // Each does nothing, and answers false, for a world that the player already has.
    bool AffordToUnlockWorld(const std::string& worldConfigId) const;
    bool UnlockWorld(const std::string& worldConfigId);
    bool PayThenUnlockWorld(const std::string& worldConfigId);
    void SwitchToWorld(std::string worldConfigId);

    // Badges
    void ProcessUnlockNewWorldBadge();
    void ClearVariationPlantNewsInWorld(const std::string& worldId);

private:
    void TrackWorldUnlock(const WorldConfig& config);
};

} // namespace Tavrelo::Game
