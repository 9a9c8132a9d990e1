#pragma once

#include "nursery/rules/DishChoosePlantItemCellViewModel.h"

#include <map>
#include <memory>
#include <string>

namespace Tavrelo::Game {

using NurseryCard = std::shared_ptr<DishChoosePlantItemCellViewModel>;

// What the player has chosen on the cards of the nursery or of an order's alert, until it is planted.
class TaskPlantsAlertController {
public:
    static TaskPlantsAlertController& Instance();
    TaskPlantsAlertController();

    // A card with no copy chosen. A friend's order hides the kinds that the player has not found.
    static NurseryCard InitViewModelWithID(const std::string& plantConfigId, const std::string& worldId,
                                           bool isSocialOrder);

    // The open, empty positions that no chosen copy has claimed; 0 for a world that the player lacks.
    int GetUnclaimedSlotCount(const std::string& worldId) const;
    bool CheckEnoughLocation(const std::string& worldId) const { return GetUnclaimedSlotCount(worldId) > 0; }

    // One copy more, or a toast when the kind's world has no room for it; and one copy less.
    void OnNurture(DishChoosePlantItemCellViewModel& card);
    void OnRemove(DishChoosePlantItemCellViewModel& card);
    void ResetTabBuffer();

    // The copies chosen for each world, by world id. Every world has an entry.
    std::map<std::string, int> TotalTabPlantsCount;
};

} // namespace Tavrelo::Game
