#pragma once

#include "engine/core/FieldsFwd.h"
#include "state/rules/CurrencyType.h"
#include "state/rules/PlantImageViewModel.h"

#include <string>

namespace Tavrelo::Game {

// One collect level that a super plant has reached, as its popup shows it.
struct SuperplantUpgradeModel {
    std::string plantConfigID;
    std::string plantName;
    // The plant's rarity, 1 to 3.
    int rateLevel = 0;
    // The level reached; at 1 the plant has just been won.
    int variationLevel = 0;
    CurrencyType rateType = CurrencyType::Energy;
    std::string originGenRate;
    std::string originStorage;
    std::string targetGenRate;
    std::string targetStorage;
    PlantImageViewModel plantImageModel;

    static const FieldTable<SuperplantUpgradeModel>& Fields();
};

} // namespace Tavrelo::Game
