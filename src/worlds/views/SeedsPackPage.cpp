#include "worlds/views/SeedsPackPage.h"

#include "framework/Namespaces.h"
#include "framework/UIManager.h"
#include "worlds/rules/SeedBagModel.h"

namespace Tavrelo::Game {

void SeedsPackPage::OpenPackageAlert(std::shared_ptr<SeedBagModel> seedBag, const std::string& worldId) {
    UIManager::Instance().OpenUI(UIType::SeedsPackageCanvas,
                                 {{"SeedBagModel", std::move(seedBag)}, {"WorldID", worldId}});
}

} // namespace Tavrelo::Game
