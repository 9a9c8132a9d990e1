#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

class CommonUpdateButton;

// The tab that sells the next size of the steps container.
class EnergyUpgradeContentView : public BaseBehaviour {
protected:
    void OnEnable() override;

private:
    CommonUpdateButton& UpgradeButton();
    void UpdateContents();
    void ShowCapacity();
    void ShowShelf();
    void OnUpgraded();
};

} // namespace Tavrelo::Game
