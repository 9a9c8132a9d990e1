/*
 * Builds the shop's list of gift packs by joining three sources: the config table, the player's
 * purchase records and the released store products. BeginPurchase works from the same list, so
 * what can be bought follows the rules for what is shown.
 */
#include "store/rules/GiftPackShelf.h"

#include "state/rules/Player.h"
#include "store/rules/GiftPackConfigDatabase.h"
#include "store/rules/GiftPackModel.h"
#include "store/rules/IAPCtrl.h"

namespace Tavrelo::Game {

std::vector<GiftPackItemCellViewModel> GiftPackShelf::List() {
    const std::vector<IAPProduct> products = Player().GetReleasedGiftPacks();
    const auto& records = Player().GetUserModel().GiftPackModels();
    const int kinds = Player().GetAllPossessedPlantsCount(false);

    std::vector<GiftPackItemCellViewModel> packs;
    for (const GiftPackConfig& config : GiftPackConfigDatabase::Instance().GiftPackConfigs()) {
        const auto record = std::ranges::find(records, config.id, &GiftPackModel::packId);
        // A record alone is not enough: one whose count is back at 0 makes the pack buyable again.
        const bool purchased = record != records.end() && (*record)->purchaseCount > 0;
        // With a condition of 5, a player with 4 kinds of plants does not get the pack and one
        // with 5 does.
        if (kinds < config.condition || (purchased && config.type == GiftType::Newbie)) {
            continue;
        }
        // A pack without a released product is still listed, but with an empty price, and
        // BeginPurchase refuses it.
        const auto product = std::ranges::find(products, config.productId, &IAPProduct::productId);
        packs.push_back({.packId = config.id,
                         .packName = GiftPackRules::GetGiftPackName(config.id),
                         .iconName = GetIconName(config.id),
                         .product = product != products.end() ? std::optional(*product) : std::nullopt,
                         .purchased = purchased,
                         .flagType = config.type == GiftType::Weekly ? 1 : 0});
    }
    return packs;
}

bool GiftPackShelf::BeginPurchase(const std::string& packId) {
    // The list is built afresh, so a pack bought since the shop was drawn is refused.
    const std::vector<GiftPackItemCellViewModel> packs = List();
    const auto pack = std::ranges::find(packs, packId, &GiftPackItemCellViewModel::packId);
    if (pack == packs.end() || pack->purchased || !pack->product) {
        return false;
    }
    Player().IAPController().BuyProductID(pack->product->productId);
    // True means only that the request was handed on. BuyProductID can still fail, and reports
    // that by message.
    return true;
}

std::string GiftPackShelf::GetIconName(const std::string& packId) {
    // Packs that are not listed use picture 1, so "101" gives "icon_shop_gift bag_01.png", while
    // "202" and "203" share picture 4.
    static const std::map<std::string, int> pictures{{"102", 2}, {"201", 3}, {"202", 4}, {"203", 4}};
    const auto found = pictures.find(packId);
    return fmt::format("icon_shop_gift bag_{:02}.png", found != pictures.end() ? found->second : 1);
}

} // namespace Tavrelo::Game
