#pragma once

#include <map>
#include <string>

#include "device/Services.h"

namespace Tavrelo::Device {

// The platform's store, where the world edition sells for real money. Products travel as JSON objects of
// texts: "productId", "productType", "title", "localizedPriceString", "localizedPrice", "priceCurrencyCode".
class Store {
public:
    static std::unique_ptr<Store> Create();
    virtual ~Store() = default;

    using TextHandler = std::function<void(const std::string&)>;

    struct Listener {
        TextHandler onConnected;
        // Arrays of products: the answer to the first query, and whatever the store learns later.
        TextHandler onInitialized;
        TextHandler onMoreProducts;
        // Each purchase ends in exactly one of these, with the product or with the reason.
        TextHandler onPurchased;
        TextHandler onPurchaseFailed;
    };

    // What the store's listing calls each product, by product id, in the phone's language. A phone's store
    // has it from the seller's console; a stand-in is told it before it starts.
    virtual void SetListing(std::map<std::string, std::string> titles) { (void)titles; }
    virtual void Initialize(Listener listener) = 0;
    // Takes an array of objects with "productId" and "productType".
    virtual void QueryProductDetails(const std::string& definitions) = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
};

} // namespace Tavrelo::Device
