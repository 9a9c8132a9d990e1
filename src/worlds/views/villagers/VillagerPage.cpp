/*
 * Clears the explore-unlock notice each time the page is enabled, then wires the close button,
 * which gives back the page's bundles before the home page is made active and this page closes.
 */
#include "worlds/views/villagers/VillagerPage.h"

#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(VillagerPage);

void VillagerPage::OnEnable() {
    BaseCurrencyPage::OnEnable();
    Player().GetUserModel().HasNotififyUnlockExplore = false;
    // The flag is already false when this goes out, so a listener that reads it sees the new
    // value.
    Send(MessageType::Villager_UpdateIdleNumberCount);
    WhenClicked(CLOSE_BUTTON_PATH, [this] {
        UnloadVillagerBundles();
        Send(MessageType::SetHomePageActive);
        ClosePage();
    });
}

void VillagerPage::UnloadVillagerBundles() {
    for (const char* bundle : {"ui_villager_sheets", "prefab_villager", "ui_seedbagicon_sheets"}) {
        AssetManager::UnloadAssetBundle(bundle);
    }
}

} // namespace Tavrelo::Game
