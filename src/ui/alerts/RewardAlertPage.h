#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// A choice of two buttons that may show a reward beside them. The caller's actions close it.
class RewardAlertPage : public BasePage {
public:
    // Takes "Title", "Detail", "LeftText", "LeftAction", "RightText" and "RightAction", and for a reward
    // "CurrencyType" and "CurrencyCount".
    static void Open(Params params);
    static void OnCloseClicked();

    UIType GetUIType() const override { return UIType::RewardAlertCanvas; }
    Navigations GetNavigations() override { return {&OnCloseClicked}; }
    void SetUIParams(const Params& params) override;
};

} // namespace Tavrelo::Game
