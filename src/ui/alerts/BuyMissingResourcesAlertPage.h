#pragma once

#include "engine/core/Params.h"
#include "state/rules/CurrencyPriceModel.h"

#include <string>

namespace Tavrelo::Game {

// Lists what is missing from a price, and offers to pay it in rubies or to go and exchange steps.
class BuyMissingResourcesAlertPage {
public:
    // The ruby button closes the alert before it runs its action.
    static void Open(const CurrencyPriceModel& missingPrice, std::string rubyButtonText,
                     Action rubyButtonAction);
    static void OnCloseClicked();
};

} // namespace Tavrelo::Game
