#pragma once

#include "state/rules/CurrencyPriceModel.h"
#include "state/rules/VersatileProperties.h"

#include <memory>
#include <string>

namespace Tavrelo::Game {

struct SeedBagModel;

// What the player has just been granted, gathered for the rewards page.
struct GetRewardsModel {
    std::shared_ptr<SeedBagModel> bag;
    // The world whose plants the bag holds.
    std::string worldID;
    CurrencyPriceModel rewards;
    VersatileProperties versatiles;
};

} // namespace Tavrelo::Game
