#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "lab/rules/LabPowerupModel.h"

namespace Tavrelo::Game {

// One power-up out of a box. Its bar counts the items in one by one, and each level that it passes is
// announced by View_PowerupUpgrade_Alert.
class LabOpenBoxCell : public BaseBehaviour {
public:
    // The origin is the power-up as it was before the box was paid.
    void UpdateCellView(LabPowerupModel origin, int items);

protected:
    // The light behind an epic power-up turns a degree a frame.
    void OnUpdate() override;

private:
    void RefreshIcon();
    void RefreshBar();
    Routine Count();
    void CountItem();
    Routine CelebrateLevel();

    LabPowerupModel m_powerup;
    int m_itemsLeft = 0;
};

} // namespace Tavrelo::Game
