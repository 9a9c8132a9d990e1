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

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    Routine ShowUpgrades();
    void UpdateContents(const SuperplantUpgradeModel& upgrade);
    // Shows the next level, or closes the page after the last.
    void OnCloseButtonClicked();

    // The first is on show.
    std::vector<SuperplantUpgradeModel> _mUpgradeList;
    RoutineHandle _mProgressHandle;
    // The level on show waits for a tap.
    bool _mWaitLock = false;
};

} // namespace Tavrelo::Game
