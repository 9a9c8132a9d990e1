/*
 * Closes the energy page by releasing the bundles of its sprites and cells and asking for the home
 * page to be made active, before the page itself goes.
 */
#include "energy/views/EnergyPage.h"

#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/MessageCenter.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(EnergyPage).Method("OnCloseButtonClicked", &EnergyPage::OnCloseButtonClicked);

void EnergyPage::OnCreate() {
    BaseCurrencyPage::OnCreate();
    WhenClicked(CLOSE_BUTTON_PATH, &EnergyPage::OnCloseButtonClicked);
}

void EnergyPage::OnCloseButtonClicked() {
    AssetManager::UnloadAssetBundle("ui_energy_sheets");
    AssetManager::UnloadAssetBundle("prefab_energy");
    Send(MessageType::SetHomePageActive);
    ClosePage();
}

} // namespace Tavrelo::Game
