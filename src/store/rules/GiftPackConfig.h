#pragma once

#include "engine/core/Enum.h"
#include "state/rules/CommonItemViewModel.h"

#include <string>
#include <vector>

namespace Tavrelo::Game {

// A newbie pack can be bought once, a weekly pack once in each calendar week.
LUMFERN_ENUM(GiftType, Newbie, Weekly);

// A bundle of rewards sold for real money.
struct GiftPackConfig {
    std::string id;
    GiftType type = GiftType::Newbie;
    // The plant kinds needed to see the pack.
    int condition = 0;
    std::string productId;
    std::vector<CommonItemViewModel> rewards;
};

} // namespace Tavrelo::Game
