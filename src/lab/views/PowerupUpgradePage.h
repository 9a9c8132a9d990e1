#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"
#include "lab/views/PowerupUpgradeViewModel.h"

namespace Tavrelo::Game {

// Announces the levels in its "List", one for each tap.
class PowerupUpgradePage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::PowerupUpgradeCanvas; }
    Navigations GetNavigations() override;
    void SetUIParams(const Params& params) override;

    // Goes on to the next level, and closes the page after the last.
    void OnCloseButtonClicked();

private:
    void ShowNext();

    std::vector<PowerupUpgradeViewModel> m_modelToLevelup;
};

} // namespace Tavrelo::Game
