#pragma once

#include "tasks/rules/TaskOrderModel.h"

namespace Tavrelo::Game {

// Makes the next order of a place: the plants that it asks for and what it pays.
class TaskOrderGenerator {
public:
    // Null for a place outside the table. A waiting order's contents and reward are fixed from the start.
    static std::shared_ptr<TaskOrderModel> GenerateTaskOrder(int place);
    static std::shared_ptr<TaskOrderModel> GenerateWaitingTaskOrder(int place);

    // Rewards; 0 for a currency that the order's type does not pay. Energy is drawn anew on each call.
    static int GetEnergyPriceForOrder(const TaskOrderModel& order);
    static int GetRubyPriceForOrder(const TaskOrderModel& order);
    static int GetPurplegemPriceForOrder(const TaskOrderModel& order);
    static std::shared_ptr<LabIngrediantModel> GetLabIngrediantPriceForOrder(int place);

    // A reward split into its base and the lab's bonus, for display.
    static CustomDouble GetEnergyForBaseNum(const TaskOrderModel& order);
    static CustomDouble GetEnergyForLabFactor(const TaskOrderModel& order);
    static int GetPurpleGemPriceBaseNum(const TaskOrderModel& order);
    static int GetPurpleGemForLabFactor(const TaskOrderModel& order);

    static std::string GetRandomTaskTitle();

protected:
    static bool PaysEnergy(const TaskOrderModel& order);
    static bool PaysPurpleGems(const TaskOrderModel& order);

private:
    static std::shared_ptr<TaskOrderModel> GenerateTaskPlantOrder(TaskOrderType type, int place);
    static std::shared_ptr<TaskOrderModel> GenerateNormalTaskPlantOrder(TaskOrderType type, int place);
    static std::shared_ptr<TaskOrderModel> GenerateNormalTutorialOrder(TaskOrderType type, int place);
    static std::shared_ptr<TaskOrderModel> GenerateWitheredPlantOrder(int place);
    static float GetEnergyBasePriceCount(const TaskOrderModel& order);
    static int GetEnergyPriceCount(const TaskOrderModel& order);
    static int GetRubyPriceCount();
    static int GetPurpleGemPriceCount(const TaskOrderModel& order);
};

} // namespace Tavrelo::Game
