#pragma once

#include "engine/core/FieldsFwd.h"
#include "state/rules/CustomDouble.h"

#include <string>

namespace Tavrelo::Game {

struct TaskAchievementConfig;

// The player's progress on one achievement.
struct TaskAchievementModel {
    std::string TaskId;
    // The levels collected.
    int TaskLevel = 0;
    // The measured counter at the last update.
    CustomDouble TaskCurrentQuantity;

    TaskAchievementModel() = default;
    explicit TaskAchievementModel(std::string taskId) : TaskId(std::move(taskId)) {}

    // Throws for an unknown id; the start-up migration removes such records.
    const TaskAchievementConfig& TaskConfig() const;

    bool IsFullyReached() const;
    // The target and reward of the level being worked on, or of the last one.
    CustomDouble TaskTotalQuantity() const;
    int TaskReward() const;
    bool CanCollectReward() const;
    std::string IconAssetPath() const;

    static const FieldTable<TaskAchievementModel>& Fields();
};

} // namespace Tavrelo::Game
