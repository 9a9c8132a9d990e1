/*
 * Tabulates the task kinds. The tier that GeneratePassTask picks selects the same column in
 * RequirementList and PointList, and no row overrides the default points: a "101" task needs 6
 * events for 4 points at tier 0, and 12 events for 10 points at tier 7.
 */
#include "events/rules/PassTaskConfigDatabase.h"

#include "engine/core/Lookup.h"

namespace Tavrelo::Game {

const std::vector<PassTaskConfig>& PassTaskConfigDatabase::PassTaskConfigs() const {
    // Built once and kept, so pointers to its rows, such as those that GeneratePassTask collects,
    // stay valid.
    static const std::vector<PassTaskConfig> configs{
        {"101", PassTaskType::PlantOrder, {6, 7, 7, 8, 9, 10, 11, 12}},
        {"102", PassTaskType::PurpleGemOrder, {1, 1, 1, 2, 2, 3, 3, 4}},
        {"103", PassTaskType::DeadWoodOrder, {1, 1, 1, 1, 1, 2, 2, 2}},
        {"104", PassTaskType::PlantStorePurchase, {2, 3, 3, 4, 4, 5, 5, 6}},
        {"105", PassTaskType::LabBoxOpen, {3, 3, 3, 4, 4, 5, 6, 7}},
        {"106", PassTaskType::ResidentExplore, {2, 2, 2, 2, 3, 4, 5, 6}},
        {"107", PassTaskType::SocialTask, {1, 1, 1, 2, 2, 3, 3, 4}},
        {"108", PassTaskType::SocialExplore, {3, 3, 3, 3, 4, 5, 6, 7}},
        {"109", PassTaskType::RewardPack, {1, 2, 2, 2, 3, 3, 4, 5}},
        {"110", PassTaskType::RubyAd, {3, 3, 3, 4, 5, 5, 6, 7}},
        {"111", PassTaskType::BoostTime, {1, 2, 3, 4, 4, 5, 5, 6}},
    };
    return configs;
}

const PassTaskConfig* PassTaskConfigDatabase::GetTaskConfigByID(const std::string& taskId) const {
    return FindRow(PassTaskConfigs(), &PassTaskConfig::TaskId, taskId);
}

} // namespace Tavrelo::Game
