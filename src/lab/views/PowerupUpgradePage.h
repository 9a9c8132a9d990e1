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
    // Every press of the back key goes to the close handler, as a tap does.
    bool KeepsLastNavigation() const override { return true; }
    void SetUIParams(const Params& params) override;

    // Dismisses the level on show, and closes the page once it is dismissed.
    void OnCloseButtonClicked();

protected:
    // The light behind the power-up turns slowly.
    void OnUpdate() override;

private:
    Routine ShowLevels();
    void Fill(const PowerupUpgradeViewModel& upgrade);

    std::vector<PowerupUpgradeViewModel> m_modelToLevelup;
    bool m_popupClosed = false;
};

} // namespace Tavrelo::Game
