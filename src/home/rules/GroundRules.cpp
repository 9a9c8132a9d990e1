/*
 * Judges where a dragged plant may go, and carries out merges and moves into the warehouse. The
 * state is that of the player's current world, whose Plants are indexed by slot.
 * GetSuitableOperationType_DragFromGround changes nothing; DoSynthesisForPlants asks it once more
 * before it acts, because the plants may have changed since the drop. CollectBeforeMerge and
 * WouldOnlyWitherAgain are steps for the caller to take before the merge, which runs neither.
 */
#include "home/rules/GroundRules.h"

#include "app/rules/AppContext.h"
#include "collection/rules/WarehouseModel.h"
#include "framework/MessageCenter.h"
#include "social/rules/SocialTaskOrderController.h"
#include "state/rules/PlantGrowthController.h"
#include "state/rules/PlantSynthesisController.h"
#include "state/rules/Player.h"
#include "state/rules/SynthesisConfigDatabase.h"
#include "tasks/rules/TaskOrderController.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {
namespace {

WorldModel& CurrentGround() {
    return *Player().GetUserModel().CurrentWorld();
}

// A kind without an energy rate counts with a default Rate instead of failing.
float EnergyRateOfKind(const PlantModel& plant) {
    return plant.GetPlantConfig()->CurrentCurrencyRate[CurrencyType::Energy].value_or(Rate()).rateValue;
}

PlantPtr DrawMergeResult(const PlantPtr& dragged, const PlantPtr& target) {
    return Player().GetPlantSynthesisController().GetSynthesisDestinationPlantBetweenPlants(dragged, target);
}

} // namespace

EnumOperationType GroundRules::GetSuitableOperationType_DragFromGround(const PlantPtr& dragged,
                                                                       int slotIndex) {
    const WorldModel& world = CurrentGround();
    // Must come first, since the slot is used as an index below. It also catches the negative
    // position of a plant that has left the world.
    if (slotIndex < 0 || slotIndex >= std::ssize(world.Plants)) {
        return EnumOperationType::None;
    }
    if (!Player().IsSlotUnlocked(slotIndex, world)) {
        return EnumOperationType::NeedClearDirty;
    }
    const PlantPtr& target = world.Plants[slotIndex];
    // A plant dropped on its own slot is a move; without this test it would go on to be tried as a
    // merge with itself.
    if (target == dragged || PlantModel::IsNullPlantModel(target)) {
        return EnumOperationType::MoveToHere;
    }
    // The recipe is looked up last, once both plants are free and neither is a variation. Whatever
    // fails here sends the dragged plant back.
    const bool merges = IsFreeToMerge(*target) && IsFreeToMerge(*dragged) && !target->isVariationPlant &&
                        !dragged->isVariationPlant && RecipeFor(*target, *dragged);
    return merges ? EnumOperationType::SynthesisAtHere : EnumOperationType::RollbackToPrevious;
}

bool GroundRules::IsFreeToMerge(const PlantModel& plant) {
    return plant.State != EnumPlantState::Synthesising && plant.State != EnumPlantState::Locked;
}

std::optional<SynthesisConfig> GroundRules::RecipeFor(const PlantModel& first, const PlantModel& second) {
    return AppContext::Instance().GetSynthesisConfigDatabase().GetSynthesisConfigForPlants(
        first.ConfigId, second.ConfigId, first.GrowthStage, second.GrowthStage, first.isVariationPlant,
        second.isVariationPlant);
}

// Belongs before DoSynthesisForPlants, which takes both plants out of the world without asking for
// their stored currency.
void GroundRules::CollectBeforeMerge(const PlantPtr& dragged, const PlantPtr& target) {
    Player().CollectStoredCurrency(dragged);
    Player().CollectStoredCurrency(target);
}

bool GroundRules::WouldOnlyWitherAgain(const PlantPtr& dragged, const PlantPtr& target) {
    // This plant is used for the question alone. DoSynthesisForPlants draws anew, so a pair with
    // several outcomes may then give another one.
    const PlantPtr trial = DrawMergeResult(dragged, target);
    return trial->GetPlantConfig()->PlantType == PlantType::WitheredPlant &&
           Player().HasPossessedThisPlant(trial->ConfigId);
}

PlantPtr GroundRules::DoSynthesisForPlants(PlantPtr dragged, PlantPtr target) {
    // Noted before the removals below, after which the target has no position to ask for.
    const int position = CurrentGround().GetPositionOfPlant(target);
    // The dragged plant is looked for separately, as the operation check does not ask whether it
    // still stands in the world.
    if (CurrentGround().GetPositionOfPlant(dragged) < 0 ||
        GetSuitableOperationType_DragFromGround(dragged, position) != EnumOperationType::SynthesisAtHere) {
        return nullptr;
    }
    UserContext& player = Player();
    const PlantPtr result = DrawMergeResult(dragged, target);
    // Both leave before the result comes in, which frees the target's slot: with the plants at 2
    // and 5, the result goes to 5.
    player.RemovePlantFromCurrentWorld(dragged);
    player.RemovePlantFromCurrentWorld(target);
    player.AddPlantModelIntoCurrentWorld(result, position);
    // The experience follows the sum of both energy rates, so rates of 3 and 5 are passed on as 8.
    player.AddActiveExp(GameFormulas::GetExpForAction(
        UserActionType::SynthesisComplete, EnergyRateOfKind(*dragged) + EnergyRateOfKind(*target)));
    player.GetUserModel().Tutorial_HasFinishedSynthesis = true;
    // Counted once the result stands in the world, and before the message, so that listeners find
    // the orders up to date.
    RecountOrders();
    Send(MessageType::Model_Synthesis_Plant);
    player.SaveAndDeletePlants({dragged, target});
    return result;
}

bool GroundRules::MovePlantIntoWarehouse(PlantPtr plant) {
    UserContext& player = Player();
    UserModel& user = player.GetUserModel();
    // A plant that is not in the current world is refused as well, so a second call for the same
    // plant does not store it twice.
    if (!user.GetWarehouseModel().HasRemainSpace() || CurrentGround().GetPositionOfPlant(plant) < 0) {
        return false;
    }
    // Growth is ended while the plant still stands in the world; it enters the warehouse before it
    // leaves the ground.
    player.GetPlantGrowthController().DoRemoveGrowthPlant(plant);
    player.AddPlantModelIntoWarehouse(plant);
    player.RemovePlantFromCurrentWorld(plant);
    user.HasDragPlantIntoWarehouse = true;
    return true;
}

void GroundRules::RecountOrders() {
    Player().GetTaskOrderController().UpdateAllTaskOrders();
    Player().GetSocialTaskOrderController().UpdateSocialSubOrderState();
}

} // namespace Tavrelo::Game
