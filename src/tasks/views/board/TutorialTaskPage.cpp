#include "tasks/views/board/TutorialTaskPage.h"

#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "tasks/rules/TutorialTaskController.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(TutorialTaskPage);

void TutorialTaskPage::OpenTutorialTaskPage() {
    UIManager::Instance().OpenUI(UIType::TutorialTaskCanvas, AssetSourceType::AssetBundle, "prefab_tutorial",
                                 "TutorialTaskCanvas");
    UpdateNewDisplayValue();
}

// The list shows its lines only once its tab is chosen, on the page's first frame; the lines that it will
// show for the first time are marked new here first, so that this opening sees them too.
void TutorialTaskPage::UpdateNewDisplayValue() {
    TutorialTaskController& lines = TutorialTaskController::Instance();
    lines.RefreshNewTaskLine();
    lines.MarkNewTaskLinesSeen();
}

void TutorialTaskPage::OnCloseButtonClicked() {
    AssetManager::UnloadAssetBundle("prefab_tutorial");
    if (TutorialTaskController::Instance().AllClear()) {
        Send(MessageType::SetHomePageActive);
    }
    UIManager::Instance().CloseUI(UIType::TutorialTaskCanvas);
}

void TutorialTaskPage::OnCreate() {
    BasePage::OnCreate();
    WhenClicked(CLOSE_BUTTON_PATH, &TutorialTaskPage::OnCloseButtonClicked);
    Player().GetUserModel().hasOpendTutorialTaskPage = false;
}

} // namespace Tavrelo::Game
