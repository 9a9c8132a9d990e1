#pragma once

#include <vector>

namespace Tavrelo::Game {

// One order place.
struct TaskOrderConfig {
    static constexpr int NormalOrderDefines = 1;
    static constexpr int HighOrderDefines = 2;
    static constexpr int AdvertiseOrderDefines = 3;
    static constexpr int WitheredPlantOrderDefines = 4;

    int type = NormalOrderDefines;
    // The seconds between a submit and the next order.
    int waitingTime = 0;
    // The plant kinds, withered ones aside, that open the place.
    int neededPlantKinds = 0;
};

// The six order places, in the order in which they open.
class TaskOrderConfigDatabase {
public:
    static constexpr int maxAdvertiseOrderToday = 3;

    const std::vector<TaskOrderConfig>& TaskOrderConfigs() const;
    // Places count from 1; null outside the table.
    const TaskOrderConfig* GetConfigOfPlace(int place) const;
};

} // namespace Tavrelo::Game
