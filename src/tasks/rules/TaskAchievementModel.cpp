/*
 * Works out what a progress record means by looking up its achievement's row: the current target
 * and reward, and whether a level can be collected. TaskLevel is both the count of collected
 * levels and the index of the next one.
 */
#include "tasks/rules/TaskAchievementModel.h"

#include "app/rules/AppContext.h"
#include "engine/core/FieldTable.h"
#include "tasks/rules/TaskAchievementConfigDatabase.h"

namespace Tavrelo::Game {

namespace {

// With 0 levels collected this gives the first entry. Once all are collected the index is held at
// the last one: 4 levels of a 4-entry list give entries[3]. The list must not be empty.
int EntryAfterLevels(const std::vector<int>& entries, int collectedLevels) {
    return entries[std::clamp(collectedLevels, 0, static_cast<int>(entries.size()) - 1)];
}

} // namespace

const TaskAchievementConfig& TaskAchievementModel::TaskConfig() const {
    const TaskAchievementConfig* config = AppContext::Instance().GetTaskAchievementConfigByTaskID(TaskId);
    if (!config) {
        throw std::out_of_range("There is no achievement " + TaskId);
    }
    return *config;
}

bool TaskAchievementModel::IsFullyReached() const {
    return TaskLevel >= std::ssize(TaskConfig().NeededQuantities);
}

CustomDouble TaskAchievementModel::TaskTotalQuantity() const {
    return EntryAfterLevels(TaskConfig().NeededQuantities, TaskLevel);
}

int TaskAchievementModel::TaskReward() const {
    return EntryAfterLevels(TaskConfig().RewardQuantities, TaskLevel);
}

bool TaskAchievementModel::CanCollectReward() const {
    // The first test is needed because the target stays at the last entry after the final level,
    // so a counter above it would let that reward be collected again and again.
    return !IsFullyReached() && TaskCurrentQuantity >= TaskTotalQuantity();
}

std::string TaskAchievementModel::IconAssetPath() const {
    return fmt::format("icon_{}_task", ToLower(ToString(TaskConfig().TaskType)));
}

const FieldTable<TaskAchievementModel>& TaskAchievementModel::Fields() {
    static const FieldTable<TaskAchievementModel> fields{
        {"TaskId", &TaskAchievementModel::TaskId},
        {"TaskLevel", &TaskAchievementModel::TaskLevel},
        {"TaskCurrentQuantity", &TaskAchievementModel::TaskCurrentQuantity},
    };
    return fields;
}

} // namespace Tavrelo::Game
