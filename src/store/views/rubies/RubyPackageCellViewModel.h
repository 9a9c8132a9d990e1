#pragma once

#include "store/rules/IAPProduct.h"

#include <vector>

namespace Tavrelo::Game {

enum class RubyPackageFlagType { None, FirstBuy, BestValue, Popular };

// One package of rubies as the shop presents it.
struct RubyPackageCellViewModel {
    IAPProduct anIAPProduct;
    std::string iconName;
    RubyPackageFlagType flagType = RubyPackageFlagType::None;

    // The packages on sale to the current player, smallest first.
    static std::vector<RubyPackageCellViewModel> OnSale();
};

} // namespace Tavrelo::Game
