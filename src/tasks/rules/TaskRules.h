#pragma once

#include "state/rules/UserContextPart.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavrelo::Game {

class TaskAchievementController;
class TaskDailyController;
class TaskOrderController;
struct TaskAchievementModel;
struct TaskOrderModel;

// The player's orders, daily tasks and achievements.
class TaskRules : public UserContextPart {
public:
    // Each is made on first use.
    TaskOrderController& GetTaskOrderController();
    TaskDailyController& GetTaskDailyController();
    TaskAchievementController& GetTaskAchievementController();

    // Orders
    void SetupInitUnFinishedTaskOrderModels();
    // A damaged save may hold an order for a plant of no known kind, which no row can show; its place gets a
    // new order.
    void RedrawOrdersOfUnknownPlants();
    std::vector<std::shared_ptr<TaskOrderModel>> GetAllWaitingOrders() const;

    // Achievements
    void SetupInitTaskAchievementModels();
    std::shared_ptr<TaskAchievementModel> GetTaskAchievementModelOfId(const std::string& id) const;
    int GetAllCollectableAchievementsCount() const;
    void IncreasePlantsCountGeneratedFromDish(int delta);
    void IncreasePlantsCountSelled();

private:
    std::shared_ptr<TaskOrderController> m_TaskOrderController;
    std::shared_ptr<TaskDailyController> m_TaskDailyController;
    std::shared_ptr<TaskAchievementController> m_TaskAchievementController;
};

} // namespace Tavrelo::Game
