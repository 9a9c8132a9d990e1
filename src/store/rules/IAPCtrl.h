#pragma once

#include "framework/MonoSingleton.h"
#include "framework/Namespaces.h"
#include "store/rules/IAPProduct.h"
#include "store/rules/ProductItem.h"

#include <map>
#include <vector>

namespace Tavrelo::Game {

// The bridge to the platform's store. In the China edition it never starts, and every purchase fails.
class IAPCtrl : public MonoSingleton<IAPCtrl> {
public:
    // Ends in Model_IAP_BuyProduct_Success, after the delivery, or in Model_IAP_BuyProduct_Fail.
    void BuyProductID(const std::string& productId);
    // Everything is sold as a consumable, so the store has nothing to restore.
    void RestorePurchase() {}

    // Called once the player's timers have booked the time away, which an earlier delivery could discard.
    // Until then purchases are held on the disk, because the store never reports one again.
    void StartDeliveries();

    // Copies the store's price texts into the products, as far as it has told them.
    void UpdateMetaData(std::vector<IAPProduct>& products) const;

    // The store's callbacks
    void OnConnected(const std::string& text);
    void OnInitialized(const std::string& productsText);
    void ReceiveProduct(const std::string& productsText);
    void ProcessPurchase(const std::string& productText);
    void OnPurchaseFailed(const std::string& reason);

protected:
    void Init() override;

private:
    void StoreProducts(const std::string& productsText);
    Routine DeliverHeldPurchases();
    void PurchaseSuccess(const IAPProduct& product);
    void SendBuyProductCompleteMessage(bool success, const std::string& error, const std::string& productId);

    bool m_hasStore = false;
    bool m_initialized = false;
    // Every product that the store sells, by its id.
    std::map<std::string, ProductItem> m_productList;
    // The player who can take deliveries; it tests false again after a logout.
    Ref<Object> m_recipient;
};

} // namespace Tavrelo::Game
