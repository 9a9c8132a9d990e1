#pragma once

#include "engine/core/Enum.h"

#include <optional>
#include <string>

namespace Tavrelo::Game {

// Decides which shop list shows a product and what its delivery does.
LUMFERN_ENUM(IAPProductCategory, VirtualCurrency_Common, VirtualCurrency_FirstBuy, GoodiePack,
             PurplegemGenerator, Skins, Pass, Gift_Pack, Lottery_Tickets, Fund, Random_Pack);

enum class IAPProductType { Consumable, Subscription };

// Something that can be bought with real money. Only the store knows its price.
struct IAPProduct {
    std::string productId;
    IAPProductType productType = IAPProductType::Consumable;
    IAPProductCategory productCategory = IAPProductCategory::VirtualCurrency_Common;
    // "+100", or "+100.+200" where the first amount is shown struck through. Empty unless it sells rubies.
    std::string rubyQuantityOnSaleString;
    // Granted with every purchase, whatever the category.
    int rubyQuantity = 0;
    std::string productTitle;
    // The catalogue's own price text, which is empty: prices come from the store.
    std::string productPriceString;
    std::optional<std::string> localizedProductPriceString;
    bool isBastValued = false;
    bool isPopular = false;

    const std::string& GetFriendlyProductTitle() const { return productTitle; }
    const std::string& GetFriendlyProductQuantityOnSaleString() const { return rubyQuantityOnSaleString; }
    // Empty until the store has told the price.
    std::string GetFriendlyProductPriceString() const {
        return localizedProductPriceString.value_or(productPriceString);
    }
};

} // namespace Tavrelo::Game
