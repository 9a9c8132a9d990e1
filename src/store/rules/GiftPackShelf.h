#pragma once

#include "store/rules/IAPProduct.h"

#include <vector>

namespace Tavrelo::Game {

// One gift pack as the shop presents it.
struct GiftPackItemCellViewModel {
    std::string packId;
    std::string packName;
    std::string iconName;
    std::optional<IAPProduct> product;
    bool purchased = false;
    // 1 for a weekly pack, 0 otherwise.
    int flagType = 0;

    std::string PriceText() const { return product ? product->GetFriendlyProductPriceString() : ""; }
};

// Which gift packs the shop shows the current player, and whether they can still be bought.
class GiftPackShelf {
public:
    // A bought newbie pack is gone; a bought weekly pack stays, marked, until the next week.
    static std::vector<GiftPackItemCellViewModel> List();
    // Opens the store's purchase screen. False for a pack that is locked or has been bought.
    static bool BeginPurchase(const std::string& packId);

    static std::string GetIconName(const std::string& packId);
};

} // namespace Tavrelo::Game
