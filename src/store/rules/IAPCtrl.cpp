#include "store/rules/IAPCtrl.h"

#include "app/rules/APIManager.h"
#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "device/Store.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "store/rules/IAPStoreAssets.h"
#include "store/rules/RandomPackConfigDatabase.h"

namespace Tavrelo::Game {

void IAPCtrl::Init() {
    if (APIManager::IsChinaModify()) {
        return;
    }
    m_hasStore = true;
    Device::Service<Device::Store>().Initialize({
        .onConnected = Guard(this, &IAPCtrl::OnConnected),
        .onInitialized = Guard(this, &IAPCtrl::OnInitialized),
        .onMoreProducts = Guard(this, &IAPCtrl::ReceiveProduct),
        .onPurchased = Guard(this, &IAPCtrl::ProcessPurchase),
        .onPurchaseFailed = Guard(this, &IAPCtrl::OnPurchaseFailed),
    });
    Log::Info(">> IAPCtrl to initialized purchasing");
}

void IAPCtrl::OnConnected(const std::string& /*text*/) {
    Log::Info(">> IAPCtrl OnConnected");
    if (m_initialized || !m_hasStore) {
        return;
    }
    Json definitions = Json::Array();
    for (const IAPProduct& product : IAPStoreAssets::GetIAPProducts()) {
        const char* type = product.productType == IAPProductType::Consumable ? "inapp" : "subs";
        definitions.Add(Json::Object({{"productId", product.productId}, {"productType", type}}));
    }
    Device::Service<Device::Store>().QueryProductDetails(definitions.Dump());
}

void IAPCtrl::OnInitialized(const std::string& productsText) {
    Log::Info(">> IAPCtrl OnInitialized with data: {}", productsText);
    if (std::exchange(m_initialized, true)) {
        return;
    }
    StorePrices(productsText);
    Log::Info(">> IAPCtrl OnInitialized get product count {}", m_productList.size());
}

void IAPCtrl::ReceiveProduct(const std::string& productsText) {
    Log::Info(">> IAPCtrl ReceiveProduct data: {}", productsText);
    StorePrices(productsText);
}

void IAPCtrl::StorePrices(const std::string& productsText) {
    const Json products = Json::TryParse(productsText).value_or(Json());
    for (const Json& product : products.GetItems()) {
        if (product["productId"].IsString()) {
            const Json& price = product["localizedPriceString"];
            m_productList[product["productId"].AsString()] =
                price.IsString() ? std::optional(price.AsString()) : std::nullopt;
        }
    }
}

void IAPCtrl::UpdateMetaData(std::vector<IAPProduct>& products) const {
    for (IAPProduct& product : products) {
        if (const auto price = m_productList.find(product.productId); price != m_productList.end()) {
            product.localizedProductPriceString = price->second;
        }
    }
}

void IAPCtrl::BuyProductID(const std::string& productId) {
    if (!m_initialized || !m_hasStore) {
        SendBuyProductCompleteMessage(false, "BuyProductID FAIL. Not initialized.", {});
        return;
    }
    UIManager::Instance().OpenUI(UIType::WaitingIndicatorCanvas);
    if (!m_productList.contains(productId)) {
        const std::string error = "BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                                  "available for purchase";
        Log::Error("{}", error);
        SendBuyProductCompleteMessage(false, error, {});
        return;
    }
    // The purchase screen sends the game to the background, and coming back must not restart it.
    AppContext::Instance().AddSpecialRelauchFlag(RelunchSpecialFlag::IAP);
    Log::Info("Purchasing product asychronously: {}", productId);
    Device::Service<Device::Store>().InitiatePurchase(productId);
}

void IAPCtrl::ProcessPurchase(const std::string& productText) {
    Log::Info(">> IAPCtrl ProcessPurchase: {}", productText);
    const std::string productId = Json::TryParse(productText).value_or(Json())["productId"].StringOr();
    const std::optional<IAPProduct> product = IAPStoreAssets::GetIAPProductById(productId);
    if (!product) {
        SendBuyProductCompleteMessage(false, "ProcessPurchase: FAIL. The purchased product is not known", {});
    } else if (HasPlayer()) {
        PurchaseSuccess(*product);
    } else {
        m_undelivered.push_back(*product);
    }
}

void IAPCtrl::OnUpdate() {
    if (!m_undelivered.empty() && HasPlayer()) {
        for (const IAPProduct& product : std::exchange(m_undelivered, {})) {
            PurchaseSuccess(product);
        }
    }
}

void IAPCtrl::PurchaseSuccess(const IAPProduct& product) {
    UserContext& player = Player();
    if (const auto* offer = RandomPackConfigDatabase::Instance().GetConfigByProductID(product.productId)) {
        player.RecordPurchasedRandomPack(offer->id);
    }
    player.PurchaseProductSuccess(product);
    SendBuyProductCompleteMessage(true, {}, product.productId);

    UserModel& model = player.GetUserModel();
    model.TrackingTotalEarnedRubies += product.rubyQuantity;
    ++model.TrackingTotalInPurchaseTimes;
    player.SaveUserColumns({"TrackingTotalEarnedRubies", "TrackingTotalInPurchaseTimes"});
    Analytics::LogEvent("earned_rubies_by_money",
                        {{"total_inpurchase_times", std::to_string(model.TrackingTotalInPurchaseTimes)},
                         {"total_earned_rubies", std::to_string(model.TrackingTotalEarnedRubies)}});
}

void IAPCtrl::OnPurchaseFailed(const std::string& reason) {
    Log::Info(">> IAPCtrl OnPurchaseFailed: {}", reason);
    SendBuyProductCompleteMessage(false, reason, {});
}

void IAPCtrl::SendBuyProductCompleteMessage(bool success, const std::string& error,
                                            const std::string& productId) {
    if (success) {
        Log::Info("buy purches success!");
        Send(MessageType::Model_IAP_BuyProduct_Success, {{"ProductId", productId}});
    } else {
        Log::Info("buy purches failed!");
        Send(MessageType::Model_IAP_BuyProduct_Fail, {{"ErrorMessage", error}});
    }
    if (UIManager::Instance().HasOpenUI(UIType::WaitingIndicatorCanvas)) {
        UIManager::Instance().CloseUI(UIType::WaitingIndicatorCanvas);
    }
    AppContext::Instance().RemoveSpecialRelauchFlag(RelunchSpecialFlag::IAP);
}

} // namespace Tavrelo::Game
