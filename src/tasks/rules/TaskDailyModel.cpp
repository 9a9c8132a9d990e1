/*
 * Keeps the state of one daily task and judges it against the row found by its taskId. For the
 * task that asks for the others it also makes the reward bags, held in two parallel lists:
 * rewardSeedBags[i] belongs to the world seedbagsWorldIDs[i].
 */
#include "tasks/rules/TaskDailyModel.h"

#include "app/rules/AppContext.h"
#include "engine/core/FieldTable.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskDailyConfigDatabase.h"
#include "worlds/rules/SeedBagIngrediantConfigDatabase.h"
#include "worlds/rules/SeedBagModel.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {

const TaskDailyConfig* TaskDailyModel::GetConfig() const {
    return AppContext::Instance().GetTaskDailyConfigDatabase().GetTaskConfigByID(taskId);
}

bool TaskDailyModel::IsFinished() const {
    const TaskDailyConfig* config = GetConfig();
    // A task whose row is gone is never finished, so it can neither be claimed nor counted.
    return config && currentQuantity >= config->NeededQuantities;
}

// Starts the task over under the same taskId. Bags left unopened are replaced, not carried over.
void TaskDailyModel::ResetState() {
    currentQuantity = 0;
    isReceiveAward = false;
    GenerateSeedBags();
}

void TaskDailyModel::GenerateSeedBags() {
    constexpr int BAG_LEVEL = 4;
    if (!TaskDailyConfigDatabase::IsTaskCompleteTpye(taskId)) {
        return;
    }

    // Both lists are emptied before refilling, or leftover bags would be added to the new ones.
    rewardSeedBags.clear();
    seedbagsWorldIDs.clear();
    const SeedBagIngrediantConfigDatabase& bags = AppContext::Instance().GetSeedBagIngrediantConfigDatabase();
    for (const auto& world : Player().GetUserModel().Worlds()) {
        const WorldConfig& config = *world->GetWorldConfig();
        // Each world needs a config and a matching bag row, as both results are dereferenced at
        // once.
        const SeedBagIngrediantConfig& kind =
            *bags.GetSeedBagIngrediantConfigByWorldAndLevel(BAG_LEVEL, config.Level);
        rewardSeedBags.push_back(Player().GenerateSeedBagForSeedIngrediantModel(kind, config.Id));
        seedbagsWorldIDs.push_back(config.Id);
    }
}

const FieldTable<TaskDailyModel>& TaskDailyModel::Fields() {
    static const FieldTable<TaskDailyModel> fields{
        {"taskId", &TaskDailyModel::taskId},
        {"currentQuantity", &TaskDailyModel::currentQuantity},
        {"isReceiveAward", &TaskDailyModel::isReceiveAward},
        {"rewardSeedBags", &TaskDailyModel::rewardSeedBags},
        {"seedbagsWorldIDs", &TaskDailyModel::seedbagsWorldIDs},
    };
    return fields;
}

} // namespace Tavrelo::Game
