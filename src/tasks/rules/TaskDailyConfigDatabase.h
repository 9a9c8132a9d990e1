#pragma once

#include "engine/core/Enum.h"
#include "state/rules/CurrencyType.h"

#include <string>
#include <vector>

namespace Tavrelo::Game {

LUMFERN_ENUM(TaskDailyType, ShareGame, SendResident, EnergyTask, PurpleGemTask, SocialTask, BuyPlantPatch,
             TaskComplete);

// One daily task.
struct TaskDailyConfig {
    std::string TaskId;
    TaskDailyType TaskType = TaskDailyType::ShareGame;
    int NeededQuantities = 0;
    Game::CurrencyType CurrencyType = Game::CurrencyType::Energy;
    int RewardQuantities = 0;

    std::string Desc() const;
};

// The seven daily tasks. The last asks for the other six and pays seed bags.
class TaskDailyConfigDatabase {
public:
    const std::vector<TaskDailyConfig>& TaskDailyConfigs() const { return m_TaskDailyConfigs; }
    // Null for an unknown id.
    const TaskDailyConfig* GetTaskConfigByID(const std::string& taskID) const;
    static bool IsTaskCompleteTpye(const std::string& id);

private:
    static std::vector<TaskDailyConfig> GetAllTaskDailyConfigs();

    std::vector<TaskDailyConfig> m_TaskDailyConfigs = GetAllTaskDailyConfigs();
};

} // namespace Tavrelo::Game
