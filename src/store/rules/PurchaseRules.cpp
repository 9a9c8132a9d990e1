/*
 * Builds the priced product lists of the shops and delivers what was bought. The getters choose
 * product ids, and GetPricedProducts turns these into products in the same order and lets IAPCtrl
 * update them. PurchaseProductSuccess pays the rubies, records a first purchase, delivers by
 * category and then saves. The record in PurcheredProductIds feeds back into the shop list, where
 * it retires the first-buy offers.
 */
#include "store/rules/PurchaseRules.h"

#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "state/storage/DBController.h"
#include "store/rules/IAPCtrl.h"
#include "store/rules/IAPStoreAssets.h"
#include "store/rules/RandomPackConfig.h"

namespace Tavrelo::Game {

namespace {

std::vector<std::string> ProductIdsOf(IAPProductCategory category) {
    std::vector<std::string> ids;
    for (const IAPProduct& product : IAPStoreAssets::GetIAPProducts()) {
        if (product.productCategory == category) {
            ids.push_back(product.productId);
        }
    }
    return ids;
}

} // namespace

void PurchaseRules::InitializeIAP() {
    // The first use connects to the store.
    IAPCtrl::Instance();
}

IAPCtrl& PurchaseRules::IAPController() const {
    return IAPCtrl::Instance();
}

std::vector<IAPProduct> PurchaseRules::GetReleasedIAPProducts() const {
    using Ids = IAPStoreAssets;
    // A first-buy ruby product is offered until its id is among the bought ones; the regular
    // product then takes its place in the list. Only Ruby1 and Ruby2 have such a pair here.
    std::vector<std::string> ids{
        Ids::ProductID_PurplegemGenerator1,
        HasPurchased(Ids::ProductID_Ruby1_FirstBuy) ? Ids::ProductID_Ruby1 : Ids::ProductID_Ruby1_FirstBuy,
        HasPurchased(Ids::ProductID_Ruby2_FirstBuy) ? Ids::ProductID_Ruby2 : Ids::ProductID_Ruby2_FirstBuy,
        Ids::ProductID_Ruby4,
        Ids::ProductID_Ruby3,
        Ids::ProductID_Ruby5,
        Ids::ProductID_Ruby6,
    };
    std::ranges::move(ProductIdsOf(IAPProductCategory::Skins), std::back_inserter(ids));
    return GetPricedProducts(ids);
}

IAPProduct PurchaseRules::GetReleasedPass() const {
    // One id in gives one product out, so front() has something to take.
    return GetPricedProducts({IAPStoreAssets::ProductID_Pass}).front();
}

std::vector<IAPProduct> PurchaseRules::GetReleasedGiftPacks() const {
    return GetPricedProducts(ProductIdsOf(IAPProductCategory::Gift_Pack));
}

std::vector<IAPProduct> PurchaseRules::GetReleasedLotteryTickets() const {
    return GetPricedProducts(ProductIdsOf(IAPProductCategory::Lottery_Tickets));
}

IAPProduct PurchaseRules::GetReleasedFund() const {
    return GetPricedProducts({IAPStoreAssets::ProductID_Fund}).front();
}

std::vector<IAPProduct> PurchaseRules::GetReleasedRandomPack(const RandomPackConfig& config) const {
    return GetPricedProducts({config.productId, config.fakeProductId});
}

std::vector<IAPProduct> PurchaseRules::GetPricedProducts(const std::vector<std::string>& productIds) const {
    std::vector<IAPProduct> products;
    for (const std::string& id : productIds) {
        // Each id must be known to GetIAPProductById, since value() is taken without a test.
        products.push_back(IAPStoreAssets::GetIAPProductById(id).value());
    }
    IAPController().UpdateMetaData(products);
    return products;
}

bool PurchaseRules::HasPurchased(const std::string& productId) const {
    return std::ranges::count(Model().PurcheredProductIds, productId) > 0;
}

void PurchaseRules::PurchaseProductSuccess(const IAPProduct& product) {
    User().EarnCurrency(CurrencyType::Ruby, product.rubyQuantity);
    // Rubies and the goods of the category are granted on each purchase, but an id is recorded
    // once, so skins are handed over only the first time. The test has to come before the id is
    // added.
    if (!HasPurchased(product.productId)) {
        Model().PurcheredProductIds.push_back(product.productId);
        User().BuyIAPSkinsSuccess(product.productId);
    }
    DeliverByCategory(product);
    // The save follows all the grants, so that it includes them.
    User().SaveUserModel_DB_All();
    // The store never reports a purchase again, so it must be on the disk before the player hears of it.
    DBController::Drain();
}

void PurchaseRules::DeliverByCategory(const IAPProduct& product) {
    switch (product.productCategory) {
    case IAPProductCategory::Pass:
        if (product.productId == IAPStoreAssets::ProductID_Pass) {
            User().DeliverPaidPassVip();
            Send(MessageType::Pass_View_Refresh);
        }
        break;
    case IAPProductCategory::Gift_Pack:
        User().BuyGiftPack(product.productId);
        break;
    case IAPProductCategory::Lottery_Tickets:
        User().BuyLotteryTickets(product.productId);
        break;
    case IAPProductCategory::Fund:
        User().BuyFund();
        break;
    case IAPProductCategory::Random_Pack:
        User().ClaimRandomPackRewards(product.productId);
        break;
    // Skins end up here too and need nothing more, as PurchaseProductSuccess deals with them
    // itself.
    default:
        break;
    }
}

} // namespace Tavrelo::Game
