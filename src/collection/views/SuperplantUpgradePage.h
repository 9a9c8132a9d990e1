#pragma once

#include "collection/rules/SuperplantUpgradeModel.h"

#include <vector>

namespace Tavrelo::Game {

// Shows the further collect levels that super plants have reached, one for each tap.
class SuperplantUpgradePage {
public:
    static void OpenAlert(std::vector<SuperplantUpgradeModel> models);
};

} // namespace Tavrelo::Game
