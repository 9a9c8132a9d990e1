/*
 * Opens an alert that lists a missing price and offers two ways to cover it. Open packs the price,
 * the caption and the action into parameters, and SetUIParams reads the price and caption back
 * under the same keys. The ruby action stays in uiParams until its button is tapped. Both offer
 * buttons close the alert before they do their own work.
 */
#include "ui/alerts/BuyMissingResourcesAlertPage.h"

#include "engine/scene/Registry.h"
#include "framework/EnumTagType.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/views/HomeSoil.h"
#include "ui/alerts/AlertParts.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(BuyMissingResourcesAlertPage);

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

void BuyMissingResourcesAlertPage::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    LayHomeSoil(Child<Framework::AlphaChannelSplitableImage>("root/bg_alert"));
    const Node& content = Child("root/bg_alert/TitleDetailAlert");
    AlertParts::ShowMissing(content.Child("Detail_SpendRuby/CommonUpdateButton"),
                            AlertParts::Read<CurrencyPriceModel>(params, "MissingPrice"));
    AlertParts::SetText(content.Child("ButtonBar/RubyButton/Text"), params, "RubyButtonText");

    WhenClicked("root/bg_alert/btn_close", &OnCloseClicked);
    WhenClicked("root/bg_alert/TitleDetailAlert/ButtonBar/StepButton",
                &BuyMissingResourcesAlertPage::OnStepButtonClicked);
    WhenClicked("root/bg_alert/TitleDetailAlert/ButtonBar/RubyButton",
                &BuyMissingResourcesAlertPage::OnRubyButtonClicked);
}

// Goes on by message rather than by a direct call, so this page depends only on the tag and not on
// whatever answers it.
void BuyMissingResourcesAlertPage::OnStepButtonClicked() {
    OnCloseClicked();
    Send(MessageType::OpenUI, {{"tag", ToString(EnumTagType::EnergyBarButton)}, {"isTutorial", false}});
}

void BuyMissingResourcesAlertPage::OnRubyButtonClicked() {
    OnCloseClicked();
    // An action that is absent or of another type reads as an empty one, and the tap then only
    // closes the alert. Read returns a copy, so the action that runs belongs to this call.
    if (const Action pay = AlertParts::Read<Action>(uiParams, "RubyButtonAction")) {
        pay();
    }
}

} // namespace Tavrelo::Game
