#pragma once

#include "state/rules/UserContextPart.h"
#include "store/rules/IAPProduct.h"

#include <vector>

namespace Tavrelo::Game {

class IAPCtrl;
struct RandomPackConfig;

// What the shops offer for real money, with the store's prices, and the delivery of what was bought.
class PurchaseRules : public UserContextPart {
public:
    void InitializeIAP();
    IAPCtrl& IAPController() const;

    // The purple-gem generator, six ruby packages, then the skins.
    std::vector<IAPProduct> GetReleasedIAPProducts() const;
    IAPProduct GetReleasedPass() const;
    std::vector<IAPProduct> GetReleasedGiftPacks() const;
    std::vector<IAPProduct> GetReleasedLotteryTickets() const;
    IAPProduct GetReleasedFund() const;
    // The offer's own product, then the one that gives its undiscounted price.
    std::vector<IAPProduct> GetReleasedRandomPack(const RandomPackConfig& config) const;

    // Grants the product and saves in full.
    void PurchaseProductSuccess(const IAPProduct& product);

private:
    std::vector<IAPProduct> GetPricedProducts(const std::vector<std::string>& productIds) const;
    bool HasPurchased(const std::string& productId) const;
    void DeliverByCategory(const IAPProduct& product);
};

} // namespace Tavrelo::Game
