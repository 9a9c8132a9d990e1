/*
 * Builds the listing by finding a text key for each product of the catalogue and looking it up in
 * the given table. The catalogue's own title key comes first, and the product's category decides
 * otherwise.
 */
#include "store/rules/StoreListing.h"

#include "store/rules/GiftPackConfigDatabase.h"
#include "store/rules/IAPStoreAssets.h"
#include "store/rules/SkinsConfigDatabase.h"

namespace Tavrelo::Game {

namespace {

std::string NameKeyOf(const IAPProduct& product) {
    using enum IAPProductCategory;
    if (std::string key = IAPStoreAssets::GetTitleKey(product.productId); !key.empty()) {
        return key;
    }
    switch (product.productCategory) {
    case Skins: {
        // A skin's key ends in its enum name, as in "skinstore.item.Zeveradu_04". A product that
        // matches no skin gets an empty key.
        const SkinsConfig* skin =
            SkinsConfigDatabase::Instance().GetSkinsConfigByIAPProductID(product.productId);
        return skin ? fmt::format("skinstore.item.{}", ToString(skin->id)) : std::string();
    }
    case Gift_Pack: {
        const GiftPackConfig* pack =
            GiftPackConfigDatabase::Instance().GetConfigByProductID(product.productId);
        return pack ? "giftpack.name." + pack->id : std::string();
    }
    case Pass:
        return "pass.premium";
    case Lottery_Tickets:
        return "lottery.purchase.title";
    case Fund:
        return "events.fund.name";
    case Random_Pack:
        return "randompack.title";
    default:
        return {};
    }
}

} // namespace

std::map<std::string, std::string> StoreListing(const Localization::LocalizationService::Table& texts) {
    std::map<std::string, std::string> listing;
    for (const IAPProduct& product : IAPStoreAssets::GetIAPProducts()) {
        // A product whose key has no text is left out of the listing instead of appearing without
        // a name.
        if (const auto text = texts.find(NameKeyOf(product)); text != texts.end()) {
            // If a product id occurs twice, emplace keeps the first text.
            listing.emplace(product.productId, text->second);
        }
    }
    return listing;
}

} // namespace Tavrelo::Game
