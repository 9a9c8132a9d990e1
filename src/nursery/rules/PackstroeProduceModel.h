#pragma once

#include "state/rules/CurrencyPriceModel.h"

namespace Tavrelo::Game {

// A seed package on sale: a seed bag of one world, for rubies.
struct PackstroeProduceModel {
    // The bag's level: 4 for the small package, 5 for the big one.
    int level = 0;
    int worldOrder = 0;
    bool recommended = false;
    CurrencyPriceModel price;
};

} // namespace Tavrelo::Game
