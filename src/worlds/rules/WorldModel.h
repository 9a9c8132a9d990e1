#pragma once

#include "engine/core/FieldsFwd.h"
#include "engine/core/OrderedMap.h"
#include "state/rules/PlantModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavrelo::Game {

struct WorldConfig;
struct WorldSkin;

// One unlocked world of a player: what stands in its sixteen positions, the kinds possessed there, and its
// super plants. Each list of plants has a list of ids beside it, from which loading rebuilds it.
struct WorldModel {
    std::string Id;
    std::string ConfigId;

    // By position; an empty position holds the null plant.
    PlantList Plants;
    std::vector<std::string> PlantIds;

    // The super plants that stand here, by position.
    OrderedMap<int, PlantPtr> PlantedVariationPlants;
    OrderedMap<int, std::string> PlantedVariationPlantIds;

    // The super plants of this world's kinds, by plant order, wherever they stand.
    OrderedMap<int, PlantPtr> VariationPlants;
    OrderedMap<int, std::string> VariationPlantIds;

    std::vector<std::string> PossessedPlantConfigIds;
    // Kinds that a merge has produced and the player has yet to unlock.
    std::vector<std::string> LockedProssessedPlantConfigIds;

    WorldModel() = default;
    // A world with sixteen empty positions.
    explicit WorldModel(const std::string& configId);

    static const FieldTable<WorldModel>& Fields();

    // Null for an id that the world table does not hold.
    const WorldConfig* GetWorldConfig() const;

    // How clean the world is, 0 to 17: the possessed kinds beyond the first two, the withered one aside.
    int displayLevel() const;
    int GetUnwitheredKindCount() const;
    const WorldSkin* GetCurrentSkin() const;

    // Positions. Closed ones count as empty here; the player context knows which are open.
    void AddPlantIntoThisWorld(PlantPtr plant, int position, bool isCurrentUser = true);
    bool RemovePlantFromThisWorld(PlantPtr plant);
    // The first position of this very plant, or -1.
    int GetPositionOfPlant(const PlantPtr& plant) const;
    int GetPlantsCount() const;
    std::vector<int> GetSortedEmptyPlantPositions() const;
    int GetRandomEmptyPlantPosition() const;
    std::vector<std::string> GetActiveUniquePlantIds() const;

    // Kinds. A gifted kind arrives without a message or an event.
    void AddPossessedPlantConfigId(const std::string& plantConfigId, bool isSystemGifted = false);
    // Gifts the two lowest kinds, with which every world starts.
    void AddStartingPlantConfigIds();
    void AddLockedPlantConfigId(const std::string& plantConfigId);
    void UnlockProssessedPlant(const PlantPtr& plant);
    void UnlockProssessedPlant(std::string plantConfigId, bool isSystemGift = false);
    bool IsProcessedPlantsLocked(const std::string& plantConfigId) const;
    bool IsPlantsContainsByThisWorld(const std::string& plantConfigId) const;

    // Super plants. "Collected" means at their last collect level.
    PlantPtr GetVariationPlant(int plantOrder) const;
    int GetVariationPlantsCountOfThisWorld() const;
    bool IsVariationPlanstCollectedInThisWorld(int plantOrder) const;
    int GetVariationPlantCollectedCountInThisWorld() const;
    std::vector<int> GetVariationPlantCollectedOrderListInThisWorld() const;
    // Nothing while the world has no super plant at all.
    std::optional<PlantList> GetFullyCollectedVariationPlants() const;
    bool IsVariationPlantInThisWorldAllCollected() const;
};

using WorldPtr = std::shared_ptr<WorldModel>;

} // namespace Tavrelo::Game
