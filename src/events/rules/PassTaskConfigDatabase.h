#pragma once

#include "engine/core/Enum.h"

#include <array>
#include <string>
#include <vector>

namespace Tavrelo::Game {

LUMFERN_ENUM(PassTaskType, PlantOrder = 1, PurpleGemOrder, DeadWoodOrder, PlantStorePurchase, LabBoxOpen,
             ResidentExplore, SocialTask, SocialExplore, RewardPack, RubyAd, BoostTime);

// One kind of season task, with the events that it needs and the points that it pays at each tier.
struct PassTaskConfig {
    static constexpr int TIERS = 8;

    std::string TaskId;
    PassTaskType TaskType = PassTaskType::PlantOrder;
    std::array<int, TIERS> RequirementList{};
    std::array<int, TIERS> PointList{4, 4, 5, 6, 7, 8, 9, 10};
};

// The eleven kinds of season task.
class PassTaskConfigDatabase {
public:
    const std::vector<PassTaskConfig>& PassTaskConfigs() const;
    // Null for an unknown id.
    const PassTaskConfig* GetTaskConfigByID(const std::string& taskId) const;
};

} // namespace Tavrelo::Game
