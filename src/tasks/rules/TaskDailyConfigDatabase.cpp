/*
 * Holds the fixed table of daily tasks, finds a row by its TaskId and tells the task that counts
 * the others apart by its id.
 */
#include "tasks/rules/TaskDailyConfigDatabase.h"

#include "engine/core/Lookup.h"
#include "framework/LocalizationService.h"

namespace Tavrelo::Game {

namespace {

constexpr const char* ALL_DAILY_TASKS_ID = "task_daily_07";

} // namespace

std::string TaskDailyConfig::Desc() const {
    return Tr(TaskId + ".desc");
}

// The last row's target is the number of rows above it, so the two must change together. It names
// no reward and keeps the defaults of Energy and 0, because ClaimReward opens seed bags for it
// instead.
std::vector<TaskDailyConfig> TaskDailyConfigDatabase::GetAllTaskDailyConfigs() {
    return {
        {"task_daily_01", TaskDailyType::ShareGame, 1, CurrencyType::Ruby, 10},
        {"task_daily_02", TaskDailyType::SendResident, 20, CurrencyType::Ruby, 15},
        {"task_daily_03", TaskDailyType::EnergyTask, 20, CurrencyType::Ruby, 10},
        {"task_daily_04", TaskDailyType::PurpleGemTask, 15, CurrencyType::Ruby, 10},
        {"task_daily_05", TaskDailyType::SocialTask, 20, CurrencyType::Ruby, 20},
        {"task_daily_06", TaskDailyType::BuyPlantPatch, 12, CurrencyType::Ruby, 10},
        {ALL_DAILY_TASKS_ID, TaskDailyType::TaskComplete, 6},
    };
}

const TaskDailyConfig* TaskDailyConfigDatabase::GetTaskConfigByID(const std::string& taskID) const {
    return FindRow(m_TaskDailyConfigs, &TaskDailyConfig::TaskId, taskID);
}

bool TaskDailyConfigDatabase::IsTaskCompleteTpye(const std::string& id) {
    return id == ALL_DAILY_TASKS_ID;
}

} // namespace Tavrelo::Game
