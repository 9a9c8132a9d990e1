#pragma once

#include "state/views/BaseCurrencyPage.h"

namespace Tavrelo::Game {

// The page on which walked steps become currencies.
class EnergyPage : public BaseCurrencyPage {
public:
    UIType GetUIType() const override { return UIType::EnergyCanvas; }
    void OnCloseButtonClicked();

protected:
    void OnCreate() override;
};

} // namespace Tavrelo::Game
