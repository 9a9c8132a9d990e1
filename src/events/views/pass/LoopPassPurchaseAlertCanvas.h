#pragma once

#include "events/views/BaseEventAlert.h"

namespace Tavrelo::Game {

// Sells the weekly pass's premium row for rubies, and shows what it would pay at once.
class LoopPassPurchaseAlertCanvas : public BaseEventAlert {
public:
    static void OpenLoopPassPurchasePage();
    UIType GetUIType() const override { return UIType::LoopPassPurchaseAlertCanvas; }

protected:
    void OnEnable() override;

private:
    void ShowReachedRewards();
    void OnBuyClicked();
};

} // namespace Tavrelo::Game
