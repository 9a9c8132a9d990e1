/*
 * Holds the fixed table of achievements and finds a row by its TaskId. Each row pairs a list of
 * targets with a list of rewards, and the number of levels already collected is the index into
 * both. A database object fills its own copy when it is constructed, and the description text is
 * looked up by a key made from the row's id.
 */
#include "tasks/rules/TaskAchievementConfigDatabase.h"

#include "engine/core/Lookup.h"
#include "framework/LocalizationService.h"

namespace Tavrelo::Game {

std::string TaskAchievementConfig::Desc() const {
    return Tr(TaskId + ".desc");
}

// Keep both lists of a row equally long. In task_achievement_08, a player with one level collected
// works towards 3 for a reward of 4.
std::vector<TaskAchievementConfig> TaskAchievementConfigDatabase::GetAllTaskAchievementConfigs() {
    using enum TaskAchievementType;
    // Fits only rows with exactly ten targets.
    const std::vector<int> tenLevels{2, 2, 4, 4, 6, 6, 8, 8, 10, 10};
    return {
        {"task_achievement_01", Plant, {24, 60, 120, 192, 252, 330, 390, 480, 600, 720}, tenLevels},
        {"task_achievement_04", Plant, {8, 20, 40, 64, 84, 110, 130, 160, 200, 240}, tenLevels},
        {"task_achievement_05", Plant, {6, 12, 23, 35, 46, 57, 76, 95, 114, 133}, tenLevels},
        {"task_achievement_07",
         Shop,
         {17000, 69000, 270000, 1100000, 4400000, 17600000, 70700000},
         {2, 2, 4, 4, 6, 6, 8}},
        {"task_achievement_08", Function, {2, 3, 4, 5}, {2, 4, 6, 8}},
        {"task_achievement_09", Function, {2, 3, 4, 5, 6, 8}, {2, 2, 4, 4, 6, 6}},
        {"task_achievement_10", Money, {6, 12, 18, 24, 36, 48, 60, 90, 120, 180}, tenLevels},
        {"task_achievement_11", Money, {2, 3, 4, 6}, {2, 2, 4, 4}},
        {"task_achievement_12", World, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {2, 4, 6, 8, 10, 12, 14, 16, 18}},
        {"task_achievement_13", World, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}},
        {"task_achievement_14", Function, {1}, {2}},
        {"task_achievement_15", Money, {1}, {2}},
    };
}

const TaskAchievementConfig*
TaskAchievementConfigDatabase::GetTaskAchievementConfigByTaskID(const std::string& taskId) const {
    return FindRow(m_configs, &TaskAchievementConfig::TaskId, taskId);
}

} // namespace Tavrelo::Game
