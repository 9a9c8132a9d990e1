#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

class CurrencyButton;

// The bar of the three currency buttons (prefab_common/CurrencysBar). The purple gems take less room than
// the others, as their amounts stay small.
class CurrencysBar : public BaseBehaviour {
public:
    CurrencyButton& PurplegemCurrencyButton() const;
    CurrencyButton& RubyCurrencyButton() const;
    CurrencyButton& EnergyCurrencyButton() const;

protected:
    void OnCreate() override;

private:
    void AdjustPurplegemBtn();
};

} // namespace Tavrelo::Game
