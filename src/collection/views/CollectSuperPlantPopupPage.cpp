#include "collection/views/CollectSuperPlantPopupPage.h"

#include "engine/core/Statics.h"
#include "framework/Namespaces.h"
#include "framework/UIManager.h"

namespace Tavrelo::Game {
namespace {

struct WonSuperPlants {
    std::deque<const PlantConfig*> queue;
};

} // namespace

void CollectSuperPlantPopupPage::OpenPopup(const std::vector<const PlantConfig*>& superPlants) {
    ViewModels().insert(ViewModels().end(), superPlants.begin(), superPlants.end());
    UIManager::Instance().OpenUI(UIType::CollectSuperPlantPopupViewCanvas);
}

std::deque<const PlantConfig*>& CollectSuperPlantPopupPage::ViewModels() {
    return Static<WonSuperPlants>().queue;
}

} // namespace Tavrelo::Game
