/*
 * Declares an alert that OpenPage opens through UIManager by the same type that GetUIType returns.
 */
#pragma once

#include "events/views/BaseEventAlert.h"

namespace Tavrelo::Game {

// The ticket shop.
class LotteryPurchaseAlertCanvas : public BaseEventAlert {
public:
    static void OpenPage();
    UIType GetUIType() const override { return UIType::LotteryPurchaseAlertCanvas; }

protected:
    void OnEnable() override;
};

} // namespace Tavrelo::Game
