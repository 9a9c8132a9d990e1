#pragma once

#include "engine/core/Enum.h"
#include "state/rules/CurrencyType.h"

#include <string>
#include <vector>

namespace Tavrelo::Game {

// The family of an achievement's icon.
LUMFERN_ENUM(TaskAchievementType, Plant, World, Function, Money, Shop);

// Every family is a group of its own.
constexpr TaskAchievementType GroupOfAchievementType(TaskAchievementType type) {
    return type;
}

// One achievement, with a target and a reward for each of its levels.
struct TaskAchievementConfig {
    std::string TaskId;
    TaskAchievementType TaskType = TaskAchievementType::Plant;
    std::vector<int> NeededQuantities;
    std::vector<int> RewardQuantities;
    Game::CurrencyType CurrencyType = Game::CurrencyType::Ruby;

    // Holds one placeholder, for the target.
    std::string Desc() const;
};

// The twelve achievements, in the order of the page.
class TaskAchievementConfigDatabase {
public:
    static std::vector<TaskAchievementConfig> GetAllTaskAchievementConfigs();

    const std::vector<TaskAchievementConfig>& TaskAchievementConfigs() const { return m_configs; }
    // Null for an unknown id.
    const TaskAchievementConfig* GetTaskAchievementConfigByTaskID(const std::string& taskId) const;

private:
    std::vector<TaskAchievementConfig> m_configs = GetAllTaskAchievementConfigs();
};

} // namespace Tavrelo::Game
