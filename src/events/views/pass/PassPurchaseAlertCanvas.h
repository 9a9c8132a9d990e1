#pragma once

#include "events/views/BaseEventAlert.h"

namespace Tavrelo::Game {

// Sells the season's premium pass through the store.
class PassPurchaseAlertCanvas : public BaseEventAlert {
public:
    static void OpenPassPurchasePage();
    UIType GetUIType() const override { return UIType::PassPurchaseAlertCanvas; }

protected:
    void OnEnable() override;

private:
    void OnBuyClicked();
};

} // namespace Tavrelo::Game
