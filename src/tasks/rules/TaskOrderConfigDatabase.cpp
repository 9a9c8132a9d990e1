/*
 * Holds the fixed table of order places, where a row's position gives its place number. The table
 * is built on the first call and never changes, so pointers to its rows stay valid.
 */
#include "tasks/rules/TaskOrderConfigDatabase.h"

namespace Tavrelo::Game {

const std::vector<TaskOrderConfig>& TaskOrderConfigDatabase::TaskOrderConfigs() const {
    static const std::vector<TaskOrderConfig> configs{
        {TaskOrderConfig::NormalOrderDefines, 3600, 6},
        // Half an hour short of a day.
        {TaskOrderConfig::AdvertiseOrderDefines, 84600, 9},
        {TaskOrderConfig::HighOrderDefines, 7200, 12},
        {TaskOrderConfig::NormalOrderDefines, 14400, 15},
        {TaskOrderConfig::HighOrderDefines, 14400, 23},
        {TaskOrderConfig::WitheredPlantOrderDefines, 43200, 26},
    };
    return configs;
}

const TaskOrderConfig* TaskOrderConfigDatabase::GetConfigOfPlace(int place) const {
    const std::vector<TaskOrderConfig>& configs = TaskOrderConfigs();
    // Place 1 is configs[0] and place 6 is configs[5]; 0 and 7 give null.
    return place >= 1 && place <= std::ssize(configs) ? &configs[place - 1] : nullptr;
}

} // namespace Tavrelo::Game
