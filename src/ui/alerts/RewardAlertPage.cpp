#include "ui/alerts/RewardAlertPage.h"

#include "framework/Namespaces.h"
#include "framework/UIManager.h"

namespace Tavrelo::Game {

void RewardAlertPage::Open(Params params) {
    UIManager::Instance().OpenUI(UIType::RewardAlertCanvas, std::move(params));
}

void RewardAlertPage::OnCloseClicked() {
    UIManager::Instance().CloseUI(UIType::RewardAlertCanvas);
}

} // namespace Tavrelo::Game
