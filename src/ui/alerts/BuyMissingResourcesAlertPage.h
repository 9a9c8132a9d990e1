#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"
#include "state/rules/CurrencyPriceModel.h"

#include <string>

namespace Tavrelo::Game {

// Lists what is missing from a price, and offers to pay it in rubies or to go and exchange steps.
class BuyMissingResourcesAlertPage : public BasePage {
public:
    // The ruby button closes the alert before it runs its action.
    static void Open(const CurrencyPriceModel& missingPrice, std::string rubyButtonText,
                     Action rubyButtonAction);
    static void OnCloseClicked();

    UIType GetUIType() const override { return UIType::BuyMissingResourcesAlertCanvas; }
    Navigations GetNavigations() override { return {&OnCloseClicked}; }
    void SetUIParams(const Params& params) override;

private:
    void OnStepButtonClicked();
    void OnRubyButtonClicked();
};

} // namespace Tavrelo::Game
