#pragma once

#include "state/rules/PlantEnums.h"

#include <string>

namespace Tavrelo::Game {

// Tells a plant picture what to draw.
struct PlantImageViewModel {
    std::string plantResourceId;
    int plantGrowthStage = 0;
    EnumPlantEmotionType plantEmotionType = EnumPlantEmotionType::Smile;
    int worldLevel = 0;
    int plantResourceOrder = 0;

    bool operator==(const PlantImageViewModel&) const = default;
};

} // namespace Tavrelo::Game
