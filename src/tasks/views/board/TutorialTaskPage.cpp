#include "tasks/views/board/TutorialTaskPage.h"

#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "tasks/rules/TutorialTaskController.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(TutorialTaskPage);

void TutorialTaskPage::OpenTutorialTaskPage() {
    UIManager::Instance().OpenUI(UIType::TutorialTaskCanvas);
    TutorialTaskController& lines = TutorialTaskController::Instance();
    lines.RefreshNewTaskLine();
    lines.MarkNewTaskLinesSeen();
}

void TutorialTaskPage::OnCloseButtonClicked() {
    if (TutorialTaskController::Instance().AllClear()) {
        Send(MessageType::SetHomePageActive);
    }
    UIManager::Instance().CloseUI(UIType::TutorialTaskCanvas);
}

void TutorialTaskPage::OnCreate() {
    BaseCurrencyPage::OnCreate();
    WhenClicked(CLOSE_BUTTON_PATH, &TutorialTaskPage::OnCloseButtonClicked);
    Player().GetUserModel().hasOpendTutorialTaskPage = false;
}

} // namespace Tavrelo::Game
