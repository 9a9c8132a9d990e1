#pragma once

#include <map>
#include <string>

namespace Tavrelo::Game {

// What the player has chosen on the cards of the nursery or of an order's alert, until it is planted.
class TaskPlantsAlertController {
public:
    static TaskPlantsAlertController& Instance();
    TaskPlantsAlertController();

    void ResetTabBuffer();

    // The copies chosen for each world, by world id. Every world has an entry.
    std::map<std::string, int> TotalTabPlantsCount;
};

} // namespace Tavrelo::Game
