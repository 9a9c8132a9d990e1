#pragma once

#include "engine/core/Enum.h"
#include "state/rules/PlantModel.h"
#include "state/rules/SynthesisConfig.h"

#include <optional>

namespace Tavrelo::Game {

// What becomes of a dropped plant.
LUMFERN_ENUM(EnumOperationType, None, MoveToHere = 5, RollbackToPrevious, SynthesisAtHere, NeedClearDirty);

// What the player may do with the plants that stand in the current world.
class GroundRules {
public:
    static EnumOperationType GetSuitableOperationType_DragFromGround(const PlantPtr& dragged, int slotIndex);

    // Neither merging already nor locked.
    static bool IsFreeToMerge(const PlantModel& plant);
    static std::optional<SynthesisConfig> RecipeFor(const PlantModel& first, const PlantModel& second);
    static void CollectBeforeMerge(const PlantPtr& dragged, const PlantPtr& target);
    // A trial draw gives the withered kind, and the player has that already.
    static bool WouldOnlyWitherAgain(const PlantPtr& dragged, const PlantPtr& target);
    // The result takes the target's position, and is saved together with the loss of the two. Null, with
    // nothing changed, when they cannot merge, or no longer can.
    static PlantPtr DoSynthesisForPlants(PlantPtr dragged, PlantPtr target);

    // False, with nothing changed, when the warehouse is full.
    static bool MovePlantIntoWarehouse(PlantPtr plant);

    // Brings the progress of the player's orders and those of friends up to date.
    static void RecountOrders();
};

} // namespace Tavrelo::Game
