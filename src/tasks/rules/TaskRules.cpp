/*
 * Builds the player's order and achievement lists in the user model, searches them and raises the
 * counts kept beside them. The orders themselves come from TaskOrderController; this code decides
 * which place gets one and which stays locked. After setup, the order of place 1 stands at index
 * 0, place 2 at index 1 and so on, with the unused places behind them.
 */
#include "tasks/rules/TaskRules.h"

#include "app/rules/AppContext.h"
#include "engine/core/Log.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskAchievementConfigDatabase.h"
#include "tasks/rules/TaskAchievementController.h"
#include "tasks/rules/TaskAchievementModel.h"
#include "tasks/rules/TaskDailyController.h"
#include "tasks/rules/TaskOrderController.h"

namespace Tavrelo::Game {

TaskOrderController& TaskRules::GetTaskOrderController() {
    if (!m_TaskOrderController) {
        m_TaskOrderController = std::make_shared<TaskOrderController>();
    }
    return *m_TaskOrderController;
}

TaskDailyController& TaskRules::GetTaskDailyController() {
    if (!m_TaskDailyController) {
        m_TaskDailyController = std::make_shared<TaskDailyController>();
    }
    return *m_TaskDailyController;
}

TaskAchievementController& TaskRules::GetTaskAchievementController() {
    if (!m_TaskAchievementController) {
        m_TaskAchievementController = std::make_shared<TaskAchievementController>();
    }
    return *m_TaskAchievementController;
}

// Discards the current orders and starts over. With 3 places out of a maximum of 5, places 1 to 3
// get generated orders, and two default models of type Empty and place 0 follow as locked places.
void TaskRules::SetupInitUnFinishedTaskOrderModels() {
    const TaskOrderController& controller = GetTaskOrderController();
    auto& orders = Model().UnFinishedTaskOrderModels_v2;
    orders.clear();
    for (int place = 1; place <= controller.GetOrderPlaceCount(); ++place) {
        orders.push_back(TaskOrderController::GenerateTaskOrder(place));
        TaskOrderController::SetOrderRewardVideoState(*orders.back());
    }
    while (std::ssize(orders) < controller.MaxOrderPlaceCount()) {
        orders.push_back(std::make_shared<TaskOrderModel>());
    }
}

void TaskRules::RedrawOrdersOfUnknownPlants() {
    const int places = GetTaskOrderController().GetOrderPlaceCount();
    for (std::shared_ptr<TaskOrderModel>& order : Model().UnFinishedTaskOrderModels_v2) {
        // A null entry counts as unknown, and is tested first because the search reads through the
        // pointer. An order without suborders, such as a locked place, matches nothing and is
        // kept.
        const bool asksForUnknown =
            !order || std::ranges::any_of(order->SubOrders, [](const TaskPlantSubOrder& subOrder) {
                return !AppContext::Instance().GetPlantConfigForConfigId(subOrder.PlantConfigId);
            });
        if (!asksForUnknown) {
            continue;
        }
        const int place = order ? order->TaskOrderLevel : 0;
        Log::Warning("The saved order of place {} asks for a plant of no known kind, and is drawn anew",
                     place);
        // The loop variable is a reference, so the new order takes the old one's position in the
        // list. With 3 places, a saved place of 0 or 7 becomes a locked place instead.
        if (place >= 1 && place <= places) {
            order = TaskOrderController::GenerateTaskOrder(place);
            TaskOrderController::SetOrderRewardVideoState(*order);
        } else {
            order = std::make_shared<TaskOrderModel>();
        }
    }
}

std::vector<std::shared_ptr<TaskOrderModel>> TaskRules::GetAllWaitingOrders() const {
    std::vector<std::shared_ptr<TaskOrderModel>> waiting;
    // IsWaiting is called through each pointer, so the list must hold no null entries. The result
    // shares its models with the list: a change to one of them changes the player's order.
    std::ranges::copy_if(Model().UnFinishedTaskOrderModels_v2, std::back_inserter(waiting),
                         &TaskOrderModel::IsWaiting);
    return waiting;
}

void TaskRules::SetupInitTaskAchievementModels() {
    Model().TaskAchievementModels.clear();
    for (const auto& config :
         AppContext::Instance().GetTaskAchievementConfigDatabase().TaskAchievementConfigs()) {
        Model().TaskAchievementModels.push_back(std::make_shared<TaskAchievementModel>(config.TaskId));
    }
}

std::shared_ptr<TaskAchievementModel> TaskRules::GetTaskAchievementModelOfId(const std::string& id) const {
    const auto& achievements = Model().TaskAchievementModels;
    // The first match wins, and an unknown id gives null, which the caller has to check.
    const auto found = std::ranges::find(achievements, id, &TaskAchievementModel::TaskId);
    return found == achievements.end() ? nullptr : *found;
}

int TaskRules::GetAllCollectableAchievementsCount() const {
    return static_cast<int>(
        std::ranges::count_if(Model().TaskAchievementModels, &TaskAchievementModel::CanCollectReward));
}

void TaskRules::IncreasePlantsCountGeneratedFromDish(int delta) {
    // The total is raised before the controller is called, so that the update can already count
    // the new plants.
    Model().PlantsCountGeneratedFromDish += delta;
    GetTaskAchievementController().UpdateAchievementForPlantsCountGeneratedFromDish(true);
}

void TaskRules::IncreasePlantsCountSelled() {
    ++Model().PlantsCountSelled;
}

} // namespace Tavrelo::Game
