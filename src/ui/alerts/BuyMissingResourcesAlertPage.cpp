#include "ui/alerts/BuyMissingResourcesAlertPage.h"

#include "framework/Namespaces.h"
#include "framework/UIManager.h"

namespace Tavrelo::Game {

void BuyMissingResourcesAlertPage::Open(const CurrencyPriceModel& missingPrice, std::string rubyButtonText,
                                        Action rubyButtonAction) {
    UIManager::Instance().OpenUI(UIType::BuyMissingResourcesAlertCanvas,
                                 {{"MissingPrice", missingPrice},
                                  {"RubyButtonText", std::move(rubyButtonText)},
                                  {"RubyButtonAction", std::move(rubyButtonAction)}});
}

void BuyMissingResourcesAlertPage::OnCloseClicked() {
    UIManager::Instance().CloseUI(UIType::BuyMissingResourcesAlertCanvas);
}

} // namespace Tavrelo::Game
