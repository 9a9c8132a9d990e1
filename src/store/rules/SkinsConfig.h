#pragma once

#include "state/rules/CurrencyPriceModel.h"
#include "store/rules/IAPProduct.h"
#include "store/rules/SkinsEnums.h"

namespace Tavrelo::Game {

// One look of a currency generator: how it is sold, and what it adds to its generator once owned.
struct SkinsConfig {
    SkinSaleState saleState = SkinSaleState::Common;
    SkinSaleType saleType = SkinSaleType::Currency;
    SkinsType type = SkinsType::Zeveradu;
    SkinsRef id = SkinsRef::Zeveradu_01;
    // Yield and storage are in table units, which the number of the player's worlds scales.
    CurrencyPriceModel rateInHours;
    CurrencyPriceModel price;
    CurrencyPriceModel limit;
    // Only for skins sold for real money.
    std::optional<IAPProduct> product;
};

} // namespace Tavrelo::Game
