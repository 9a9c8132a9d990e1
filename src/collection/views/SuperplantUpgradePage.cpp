#include "collection/views/SuperplantUpgradePage.h"

#include "framework/Namespaces.h"
#include "framework/UIManager.h"

namespace Tavrelo::Game {

void SuperplantUpgradePage::OpenAlert(std::vector<SuperplantUpgradeModel> models) {
    UIManager::Instance().OpenUI(UIType::SuperplantUpgradeCanvas, {{"Models", std::move(models)}});
}

} // namespace Tavrelo::Game
