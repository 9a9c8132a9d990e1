#pragma once

#include "state/rules/CurrencyPriceModel.h"
#include "state/rules/UserContextPart.h"

namespace Tavrelo::Game {

// The two one-time notices for a player who comes from an older version. The data migrations raise the
// triggers, and the home page runs the checks when it starts.
class CompensationRules : public UserContextPart {
public:
    bool IsCompenstatePopupTrigger = false;
    bool IsVariationPlantChipsMigratePopupPopupTrigger = false;

    CurrencyPriceModel GetCompenstatePrice() const;
    void CheckCompenstatePopup();
    void CheckVariationPlantChipsMigratePopupPopup();
};

} // namespace Tavrelo::Game
