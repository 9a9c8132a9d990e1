#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

class CommonUpdateButton;

// The warehouse's room, what the next level adds, and its price.
class WarehouseUpgradeContentView : public BaseBehaviour {
public:
    void UpdateContents();

protected:
    void OnEnable() override;

private:
    CommonUpdateButton& UpgradeButton();
    void OnUpgradeButtonClicked();
};

} // namespace Tavrelo::Game
