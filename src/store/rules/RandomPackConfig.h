#pragma once

#include "state/rules/CommonItemViewModel.h"

#include <string>
#include <vector>

namespace Tavrelo::Game {

// One of the discounted packs that are offered by chance.
struct RandomPackConfig {
    std::string id;
    std::string productId;
    // The product whose price is shown struck through.
    std::string fakeProductId;
    // The price in percent of that product's.
    int discount = 0;
    int weight = 0;
    // Sprites of the event sheets: the chest on the bar, and the picture of the pop-up.
    std::string iconSmall;
    std::string iconLarge;
    std::vector<CommonItemViewModel> rewards;
};

} // namespace Tavrelo::Game
