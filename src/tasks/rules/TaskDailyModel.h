#pragma once

#include "engine/core/FieldsFwd.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavrelo::Game {

struct SeedBagModel;
struct TaskDailyConfig;

// The player's progress on one daily task this week.
struct TaskDailyModel {
    std::string taskId;
    int currentQuantity = 0;
    bool isReceiveAward = false;
    // For the task that asks for the others: its unopened bags, and the world of each.
    std::vector<std::shared_ptr<SeedBagModel>> rewardSeedBags;
    std::vector<std::string> seedbagsWorldIDs;

    // Null for a task that is no longer in the table.
    const TaskDailyConfig* GetConfig() const;
    // At its target, claimed or not.
    bool IsFinished() const;

    void ResetState();
    // One bag for each unlocked world.
    void GenerateSeedBags();

    static const FieldTable<TaskDailyModel>& Fields();
};

} // namespace Tavrelo::Game
