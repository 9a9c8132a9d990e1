#pragma once

#include "framework/MessageType.h"
#include "framework/Namespaces.h"
#include "state/rules/CurrencyPriceModel.h"
#include "store/rules/SkinsEnums.h"

#include <string>
#include <vector>

namespace Tavrelo {
class Object;
}

namespace Tavrelo::Game {

// For sale, worn, or owned and put aside.
enum class SkinState { Selling, Equiping, Placing };

// One skin as the shop presents it. Yield and storage are in table units.
struct SkinStoreItemViewModel {
    SkinsRef order = SkinsRef::Zeveradu_01;
    SkinsType skinType = SkinsType::Zeveradu;
    SkinState skinState = SkinState::Selling;
    SkinSaleState sellState = SkinSaleState::Common;
    SkinSaleType sellType = SkinSaleType::Currency;
    std::string skinName;

    CurrencyType currencyType{};
    CustomDouble currencyPrice;
    std::string IAPPrice;

    CurrencyType produceType{};
    CustomDouble producePrice;
    CurrencyType storeType{};
    CustomDouble storePrice;

    // What comes with the purchase.
    bool hasReward = false;
    CurrencyType rewardType{};
    CustomDouble rewardPrice;
};

// Which skins the shop shows the current player, in which order.
class SkinShelf {
public:
    static std::vector<SkinStoreItemViewModel> List(SkinsType type);

    // While its festival runs, a skin is won there and not sold.
    static bool IsFestivalPrize(SkinsRef id);
    // Wears an owned skin, and tells the shop as from the sender.
    static void Equip(SkinsType type, SkinsRef id, Object* sender);
    // What is sent when the skins of that kind have changed.
    static MessageType ChangeMessage(SkinsType type);
};

} // namespace Tavrelo::Game
