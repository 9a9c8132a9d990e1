#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/FieldsFwd.h"
#include "lab/rules/LabIngrediantConfig.h"

#include <optional>

namespace Tavrelo::Game {

LUMFERN_ENUM(LabIngrediantStatus, None, Researching, ResearchCompleted);

// One flask, in a slot of the lab or in an order's reward.
struct LabIngrediantModel {
    std::string configId;
    LabIngrediantStatus status = LabIngrediantStatus::None;
    // Research or waiting time counted up to the checkpoint.
    double activeSeconds = 0;
    DateTime CheckPointTime;

    LabIngrediantModel() = default;
    explicit LabIngrediantModel(std::string id) : configId(std::move(id)) {}

    std::optional<LabIngrediantConfig> GetIngrediantConfig() const;
    double remainSeconds() const;
    double remainFreeSeconds() const;
    int neededRubyForBoostFinish() const;

    static const FieldTable<LabIngrediantModel>& Fields();
};

} // namespace Tavrelo::Game
