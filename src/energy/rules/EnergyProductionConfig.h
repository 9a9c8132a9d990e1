#pragma once

#include "engine/core/Enum.h"
#include "state/rules/CustomDouble.h"

#include <string>

namespace Tavrelo::Game {

// What an exchange pays. Diamond stands for rubies.
LUMFERN_ENUM(ProductionType, Energy, Diamond, PurpleGem);

// One offer to exchange steps for a currency.
struct EnergyProductionConfig {
    using ProductionType = Game::ProductionType;

    ProductionType type = ProductionType::Energy;
    CustomDouble stepsCost;
    // For energy, seconds of the best plant's production; otherwise the amount paid.
    CustomDouble worth;
    // Multiplies the cost.
    float factor = 1;
    // The key of the offer's title.
    std::string name;
    std::string spritePath;
};

// An offer with the amounts that hold for the current player.
struct EnergyProductionCellModel {
    ProductionType CellType = ProductionType::Energy;
    CustomDouble EnergyWorth;
    CustomDouble StepsCosts;
    EnergyProductionConfig ItemConfig;
};

} // namespace Tavrelo::Game
