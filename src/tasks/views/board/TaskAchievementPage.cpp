/*
 * Wires the close button of the achievement page. Closing unloads the page's two asset bundles,
 * asks for the home page to become active without a reload, and closes the page last.
 */
#include "tasks/views/board/TaskAchievementPage.h"

#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/MessageCenter.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(TaskAchievementPage);

void TaskAchievementPage::OnCreate() {
    BaseCurrencyPage::OnCreate();
    WhenClicked(CLOSE_BUTTON_PATH, &TaskAchievementPage::OnClickCloseButton);
}

void TaskAchievementPage::OnClickCloseButton() {
    AssetManager::UnloadAssetBundle("prefab_achievement");
    AssetManager::UnloadAssetBundle("ui_achievement_sheets");
    Send(MessageType::SetHomePageActive, {{"ReloadHomePage", false}}, this);
    ClosePage();
}

} // namespace Tavrelo::Game
