/*
 * Carries purchases between the game and the platform's store. Init connects, OnConnected asks for
 * the details of the catalogue, and the answers fill m_productList, which BuyProductID needs
 * before it opens a purchase. The store's result comes back through ProcessPurchase or
 * OnPurchaseFailed. A paid product is delivered at once if a player can take it; otherwise its id
 * waits in a file until StartDeliveries. Both ways meet in PurchaseSuccess.
 */
#include "store/rules/IAPCtrl.h"

#include "app/rules/APIManager.h"
#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "device/Settings.h"
#include "device/Store.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "store/rules/IAPStoreAssets.h"
#include "store/rules/RandomPackConfigDatabase.h"
#include "store/rules/StoreListing.h"

namespace Tavrelo::Game {

namespace {

// Text that does not read as such a record gives an empty one.
template <typename T>
T ReadOrEmpty(const std::string& text) {
    try {
        return FromJsonText<T>(text);
    } catch (const JsonError&) {
        return {};
    }
}

Path HeldPurchasesFile() {
    return Device::DataFolder() / "heldPurchases.json";
}

std::vector<std::string> ReadHeldPurchases() {
    // A file that cannot be read counts as an empty list, and so does one with broken text.
    return ReadOrEmpty<std::vector<std::string>>(Files::Read(HeldPurchasesFile()).value_or("[]"));
}

void WriteHeldPurchases(const std::vector<std::string>& productIds) {
    if (!Files::WriteSettingAside(HeldPurchasesFile(), ToJsonText(productIds))) {
        Log::Error("The purchases that wait for their delivery could not be written");
    }
}

} // namespace

void IAPCtrl::Init() {
    // m_hasStore stays false here, which is what makes BuyProductID answer with a failure.
    if (APIManager::IsChinaModify()) {
        return;
    }
    m_hasStore = true;
    const LocalizationService::Table phoneTexts =
        LocalizationService::Instance().ReadTexts(AppContext::GetSystemLanguageInfo());
    Device::Service<Device::Store>().SetListing(StoreListing(phoneTexts));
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
    // A reconnection after the product list has arrived does not ask again; one before it does.
    if (m_initialized || !m_hasStore) {
        return;
    }
    std::vector<ProductItemDefinition> definitions;
    for (const IAPProduct& product : IAPStoreAssets::GetIAPProducts()) {
        // The store's two kinds are INAPP and SUBS. The catalogue leaves every product at the
        // default type, Consumable, so they all go out as INAPP.
        const bool isConsumable = product.productType == IAPProductType::Consumable;
        definitions.push_back(
            {product.productId, isConsumable ? ProductItemType::INAPP : ProductItemType::SUBS});
    }
    Device::Service<Device::Store>().QueryProductDetails(ToJsonText(definitions));
}

void IAPCtrl::OnInitialized(const std::string& productsText) {
    Log::Info(">> IAPCtrl OnInitialized with data: {}", productsText);
    // Only the first call stores its list. Later product details come in through ReceiveProduct.
    if (std::exchange(m_initialized, true)) {
        return;
    }
    StoreProducts(productsText);
    Log::Info(">> IAPCtrl OnInitialized get product count {}", m_productList.size());
}

void IAPCtrl::ReceiveProduct(const std::string& productsText) {
    Log::Info(">> IAPCtrl ReceiveProduct data: {}", productsText);
    StoreProducts(productsText);
}

void IAPCtrl::StoreProducts(const std::string& productsText) {
    for (const ProductItem& item : ReadOrEmpty<std::vector<ProductItem>>(productsText)) {
        // Merges by id: a newer entry replaces the older one, and products missing from this text
        // keep what they had.
        m_productList[item.productId] = item;
    }
}

void IAPCtrl::UpdateMetaData(std::vector<IAPProduct>& products) const {
    for (IAPProduct& product : products) {
        // A product that the store has not described keeps its empty price.
        if (const auto item = m_productList.find(product.productId); item != m_productList.end()) {
            product.localizedProductPriceString = item->second.localizedPriceString;
        }
    }
}

void IAPCtrl::BuyProductID(const std::string& productId) {
    // m_initialized turns true only with the store's first product list, so a purchase tried
    // earlier ends here. The caller still gets its fail message.
    if (!m_initialized || !m_hasStore) {
        SendBuyProductCompleteMessage(false, "BuyProductID FAIL. Not initialized.", {});
        return;
    }
    // Opened before the next check, because each way out from here on closes it through
    // SendBuyProductCompleteMessage.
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
    // Returns without a result; that comes later through the callbacks.
    Device::Service<Device::Store>().InitiatePurchase(productId);
}

void IAPCtrl::ProcessPurchase(const std::string& productText) {
    Log::Info(">> IAPCtrl ProcessPurchase: {}", productText);
    // Text that cannot be read gives an empty id, which goes through the same catalogue lookup.
    const std::string productId = ReadOrEmpty<ProductItem>(productText).productId;
    const std::optional<IAPProduct> product = IAPStoreAssets::GetIAPProductById(productId);
    if (!product) {
        SendBuyProductCompleteMessage(false, "ProcessPurchase: FAIL. The purchased product is not known", {});
    } else if (m_recipient && HasPlayer()) {
        PurchaseSuccess(*product);
    } else {
        std::vector<std::string> held = ReadHeldPurchases();
        // Repeats are kept on purpose of the count: the same pack paid for twice is listed twice
        // and delivered twice.
        held.push_back(productId);
        WriteHeldPurchases(held);
    }
}

void IAPCtrl::StartDeliveries() {
    // From here on ProcessPurchase delivers directly instead of writing to the file.
    m_recipient = &Player();
    StartRoutine(DeliverHeldPurchases());
}

// A frame later, so that a reward's pop-up opens over a finished home page.
Routine IAPCtrl::DeliverHeldPurchases() {
    co_await NextFrame();
    std::vector<std::string> held = ReadHeldPurchases();
    // Tested before each delivery, so that after a logout the remaining ids stay in the file for
    // the next StartDeliveries.
    while (!held.empty() && m_recipient && HasPlayer()) {
        // An id that the catalogue no longer knows is removed without a delivery, so it cannot
        // block those behind it.
        if (const std::optional<IAPProduct> product = IAPStoreAssets::GetIAPProductById(held.front())) {
            PurchaseSuccess(*product);
        }
        // Removed only after its delivery, and the file is rewritten each time. With two held ids
        // it is written first with one left, then empty. A stop in the middle of a delivery leaves
        // the id in the file.
        held.erase(held.begin());
        WriteHeldPurchases(held);
    }
}

void IAPCtrl::PurchaseSuccess(const IAPProduct& product) {
    UserContext& player = Player();
    // Null for products that are not random packs; those skip the record.
    if (const auto* offer = RandomPackConfigDatabase::Instance().GetConfigByProductID(product.productId)) {
        player.RecordPurchasedRandomPack(offer->id);
    }
    player.PurchaseProductSuccess(product);
    // Sent after the grant, so a listener that reads the player sees the new goods.
    SendBuyProductCompleteMessage(true, {}, product.productId);

    UserModel& model = player.GetUserModel();
    // Counts the product's own rubies only: Ruby2 adds 260, while a gift pack adds 0 because its
    // rubies are in its config row.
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

// The shared end of a purchase, good or bad. Besides sending the message it undoes what
// BuyProductID set up: the waiting indicator and the relaunch flag. A new way out of a purchase
// must come through here too.
void IAPCtrl::SendBuyProductCompleteMessage(bool success, const std::string& error,
                                            const std::string& productId) {
    if (success) {
        Log::Info("buy purches success!");
        Send(MessageType::Model_IAP_BuyProduct_Success,
             productId.empty() ? Params{} : Params{{"ProductId", productId}});
    } else {
        Log::Info("buy purches failed!");
        Send(MessageType::Model_IAP_BuyProduct_Fail, {{"ErrorMessage", error}});
    }
    // The indicator may not be open, as when BuyProductID fails its first check or a held purchase
    // is delivered.
    if (UIManager::Instance().HasOpenUI(UIType::WaitingIndicatorCanvas)) {
        UIManager::Instance().CloseUI(UIType::WaitingIndicatorCanvas);
    }
    AppContext::Instance().RemoveSpecialRelauchFlag(RelunchSpecialFlag::IAP);
}

} // namespace Tavrelo::Game
