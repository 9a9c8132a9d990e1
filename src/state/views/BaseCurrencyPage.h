#pragma once

#include "framework/BasePage.h"
#include "state/rules/CurrencyType.h"
#include "state/views/CurrencyButton.h"
#include "state/views/UserLevelProgressButton.h"

namespace Tavrelo::Game {

// A page with the currency bar at its top, which it keeps up to date. Its template has, as a child of the
// page,
//     <node name="CurrencysBar" use="prefab_common/CurrencysBar"/>
// Overrides of OnEnable and OnFirstFrame call these.
class BaseCurrencyPage : public BasePage {
public:
    // The back button hides the page and presses its close button.
    Navigations GetNavigations() override;

    virtual Node& CurrencysBarTransform() const { return Child("CurrencysBar"); }
    UserLevelProgressButton& userLevelProgressButton() const;
    CurrencyButton& PurplegemCurrencyButton() const;
    CurrencyButton& RubyCurrencyButton() const;
    CurrencyButton& EnergyCurrencyButton() const;

protected:
    void OnEnable() override;
    void OnFirstFrame() override;

    void UpdateCurrency(const Message& message);
    // Purple gems show once they matter to the player, energy and rubies once home shows everything.
    void HandlePurplegemActiveOrNot();
    void UpdateButtons();

private:
    void SetupListeners();
    void FillBar();
    void ShowAmount(CurrencyType type);
    void OnExpChanged();
    void OnLevelUp();
};

} // namespace Tavrelo::Game
