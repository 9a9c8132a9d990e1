/*
 * Keeps count of the plants that the player picks on cards, so that the picks in a world can be
 * weighed against its empty slots. Each card carries its own count, and a shared total per world
 * moves with it. Resetting the totals leaves the cards' counts alone.
 */
#include "nursery/rules/TaskPlantsAlertController.h"

#include "app/rules/AppContext.h"
#include "engine/core/Statics.h"
#include "nursery/rules/NurseryRules.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldConfigDatabase.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {

TaskPlantsAlertController& TaskPlantsAlertController::Instance() {
    return Static<TaskPlantsAlertController>();
}

TaskPlantsAlertController::TaskPlantsAlertController() {
    ResetTabBuffer();
}

NurseryCard TaskPlantsAlertController::InitViewModelWithID(const std::string& plantConfigId,
                                                           const std::string& worldId, bool isSocialOrder) {
    using enum DishChoosePlantItemCellType;
    const auto card = std::make_shared<DishChoosePlantItemCellViewModel>();
    card->PlantConfigId = plantConfigId;
    const WorldPtr world = Player().GetWorldModelForId(worldId);
    if (!world) {
        // Possession is tested before the lock, so a plant the player already has shows as
        // unlocked either way. For a social order, a plant that is neither possessed nor locked
        // counts as undiscovered.
        card->Type = UNDISCOVER;
    } else if (std::ranges::count(world->PossessedPlantConfigIds, plantConfigId) > 0) {
        card->Type = UNLOCKED;
    } else if (world->IsProcessedPlantsLocked(plantConfigId)) {
        card->Type = LOCKED;
    } else {
        card->Type = isSocialOrder ? UNDISCOVER : DISPOSSESSED;
    }
    return card;
}

int TaskPlantsAlertController::GetUnclaimedSlotCount(const std::string& worldId) const {
    const WorldPtr world = Player().GetWorldModelForId(worldId);
    // With 5 empty slots and 2 plants picked, 3 are left. An unknown world has none.
    return world ? Player().GetEmptySlotCountInWorld(*world) - TotalTabPlantsCount.at(worldId) : 0;
}

void TaskPlantsAlertController::OnNurture(DishChoosePlantItemCellViewModel& card) {
    const std::string& worldId = card.GetPlantConfig()->WorldId;
    if (!CheckEnoughLocation(worldId)) {
        NurseryRules::ExplainNoRoom(worldId);
        return;
    }
    // The card's count and the world's total must change together, or the free slots come out
    // wrong.
    card.SetCount(card.Count() + 1);
    ++TotalTabPlantsCount[worldId];
}

void TaskPlantsAlertController::OnRemove(DishChoosePlantItemCellViewModel& card) {
    // Keeps both counts from going below zero when nothing is picked on this card.
    if (card.Count() > 0) {
        card.SetCount(card.Count() - 1);
        --TotalTabPlantsCount[card.GetPlantConfig()->WorldId];
    }
}

void TaskPlantsAlertController::ResetTabBuffer() {
    for (const WorldConfig& world : AppContext::Instance().GetWorldConfigDatabase().GetAllWorldConfigs()) {
        // Gives each configured world an entry, which the at() lookup of the slot count relies on.
        TotalTabPlantsCount[world.Id] = 0;
    }
}

} // namespace Tavrelo::Game
