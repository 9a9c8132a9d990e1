#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// The warehouse's room, what the next level adds, and its price.
class WarehouseUpgradeContentView : public BaseBehaviour {
public:
    void UpdateContents();

protected:
    void OnEnable() override;

private:
    void OnUpgradeButtonClicked();
};

} // namespace Tavrelo::Game
