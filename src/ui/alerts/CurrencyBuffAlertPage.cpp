#include "ui/alerts/CurrencyBuffAlertPage.h"

#include "framework/Namespaces.h"
#include "framework/UIManager.h"

namespace Tavrelo::Game {

void CurrencyBuffAlertPage::Open(Params params) {
    UIManager::Instance().OpenUI(UIType::CurrencyBuffAlertCanvas, std::move(params));
}

void CurrencyBuffAlertPage::OnCloseClicked() {
    UIManager::Instance().CloseUI(UIType::CurrencyBuffAlertCanvas);
}

} // namespace Tavrelo::Game
