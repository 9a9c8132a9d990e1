/*
 * Simulates a store whose goods are whatever product definitions the game sends.
 * QueryProductDetails prices and titles each product, remembers it and sends the descriptions
 * back; InitiatePurchase then offers only products described that way. SetListing and Initialize
 * belong before the first query, because titles are looked up during the query and answers go to
 * the listener set at that time.
 */
#include "device/Store.h"

#include "device/SimulatedSheets.h"
#include "device/desktop/PhoneLanguage.h"
#include "device/desktop/StandInFiles.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/text/PriceText.h"

namespace Tavrelo::Device {

namespace {

// In US cents. An offer ends in its price step, so that two offers' prices keep the ratio of their steps;
// rubies and skins begin with theirs.
int StorePriceOf(const std::string& sku) {
    // Exact names win over the rules below, so "t60_hard" costs 9999 cents whatever its first part
    // would give.
    static const std::map<std::string, int> listed{
        {"battlepass1", 999},   {"battlepass2", 1499}, {"starterpack1", 99}, {"starterpack2", 499},
        {"starterpack3", 1999}, {"weeklypack1", 199},  {"weeklypack2", 499}, {"weeklypack3", 499},
        {"drawpack1", 199},     {"drawpack2", 499},    {"drawpack3", 999},   {"t60_hard", 9999},
    };
    if (const auto found = listed.find(sku); found != listed.end()) {
        return found->second;
    }
    const std::vector<std::string> words = Split(sku, '_');
    if (sku.starts_with("randompack")) {
        // The last part is the price in whole dollars: "randompack_2_5" costs 5 * 100 = 500 cents.
        // A part that is no number counts as 1.
        return ParseInt(words.back()).value_or(1) * 100;
    }
    // The first part, freed of its "t", is the step, and the price ends one cent below the dollar:
    // "t5_x" costs 5 * 100 - 1 = 499 cents. Without a readable number the price is 99.
    return ParseInt(Trim(words.front(), "t")).value_or(1) * 100 - 1;
}

// Where the listing names no product, the store calls it by the last part of its id.
Json DescribeStoreProduct(const Json& definition, const std::map<std::string, std::string>& listing) {
    const std::string productId = definition["productId"].StringOr();
    // The sku is what follows the last dot, so "a.b.t5_x" gives "t5_x".
    const std::string sku = Split(productId, '.').back();
    const int cents = StorePriceOf(sku);
    // 499 cents give "4.99". This plain amount takes no account of the phone's culture, unlike the
    // price string meant for display.
    const std::string dollars = FormatFixed(cents / 100.0, 2);
    const auto listed = listing.find(productId);
    return Json::Object({{"productId", productId},
                         {"productType", definition["productType"]},
                         {"title", listed != listing.end() ? listed->second : sku},
                         {"localizedPriceString", PriceText(cents, "USD", PhoneCulture())},
                         {"localizedPrice", dollars},
                         {"priceCurrencyCode", "USD"}});
}

// Sells whatever the game asks about, for nothing, and keeps the receipts in purchases.log.
class DesktopStore : public Store {
public:
    void SetListing(std::map<std::string, std::string> titles) override { m_listing = std::move(titles); }

    void Initialize(Listener listener) override {
        m_listener = std::move(listener);
        PostText(m_listener.onConnected, "");
    }

    void QueryProductDetails(const std::string& definitions) override {
        const Json asked = Json::TryParse(definitions).value_or(Json());
        Json answer = Json::Array();
        for (const Json& definition : asked.GetItems()) {
            const Json product = DescribeStoreProduct(definition, m_listing);
            // Kept under its id for InitiatePurchase, which looks the product up there.
            m_products.Set(product["productId"].AsString(), product);
            answer.Add(product);
        }
        // std::exchange returns the flag's former value, so the first query alone answers
        // onInitialized and later ones answer onMoreProducts. An empty first query uses up that
        // turn too.
        const bool isFirst = !std::exchange(m_wasQueried, true);
        PostText(isFirst ? m_listener.onInitialized : m_listener.onMoreProducts, answer.Dump());
    }

    void InitiatePurchase(const std::string& productId) override {
        const Json& product = m_products[productId];
        // Null means that no query has described this product yet.
        if (product.IsNull()) {
            PostText(m_listener.onPurchaseFailed, "The store does not sell this product.");
            return;
        }
        // Holds its own copies of the handler and the receipt, so a later Initialize or query does
        // not change a purchase whose sheet is still open. The journal line is written before the
        // game is told.
        const auto buy = [onPurchased = m_listener.onPurchased, receipt = product.Dump()] {
            AppendToJournal("purchases.log", receipt);
            onPurchased(receipt);
        };
        const TextHandler fail = m_listener.onPurchaseFailed;
        // Both ways of not buying call the same handler, and only the text tells them apart.
        SimulatedSheets::Instance().Show(
            {.title = "Store",
             .lines = {product["localizedPriceString"].AsString(), InPhoneLanguage("No money is charged.")},
             .outcomes = {{"Buy", buy, InPhoneLanguage("Buy")},
                          {"Card declined", [fail] { fail("The payment was declined."); },
                           InPhoneLanguage("Card declined")},
                          {"Cancel", [fail] { fail("The purchase was cancelled."); },
                           InPhoneLanguage("Cancel")}},
             .heading = product["title"].AsString()});
    }

private:
    static void PostText(const TextHandler& handler, const std::string& text) {
        // Captures copies, since the references may no longer be valid when the posted call runs.
        PostAnswer([handler, text] { handler(text); });
    }

    Listener m_listener;
    std::map<std::string, std::string> m_listing;
    // By product id.
    Json m_products;
    bool m_wasQueried = false;
};

} // namespace

std::unique_ptr<Store> Store::Create() {
    return std::make_unique<DesktopStore>();
}

} // namespace Tavrelo::Device
