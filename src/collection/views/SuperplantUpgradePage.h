#pragma once

#include "collection/rules/SuperplantUpgradeModel.h"
#include "framework/BasePage.h"
#include "framework/Namespaces.h"

#include <vector>

namespace Tavrelo::Game {

// Shows the further collect levels that super plants have reached, one for each tap.
class SuperplantUpgradePage : public BasePage {
public:
    static void OpenAlert(std::vector<SuperplantUpgradeModel> models);

    UIType GetUIType() const override { return UIType::SuperplantUpgradeCanvas; }
    Navigations GetNavigations() override;
    void SetUIParams(const Params& params) override;

private:
    Routine ShowUpgrades(std::vector<SuperplantUpgradeModel> upgrades);
    void UpdateContents(const SuperplantUpgradeModel& upgrade);

    // The level on show waits for a tap.
    bool m_isWaiting = false;
};

} // namespace Tavrelo::Game
