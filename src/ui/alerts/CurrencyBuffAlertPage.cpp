/*
 * Sets up an alert with a plain amount, a raised amount and a button for each choice. SetUIParams
 * lays the background at once and leaves the rest to a routine that waits for the end of the
 * frame. Neither button closes the alert by itself; that is up to the actions passed in.
 */
#include "ui/alerts/CurrencyBuffAlertPage.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "state/views/HomeSoil.h"
#include "ui/alerts/AlertParts.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(CurrencyBuffAlertPage);

void CurrencyBuffAlertPage::Open(Params params) {
    UIManager::Instance().OpenUI(UIType::CurrencyBuffAlertCanvas, std::move(params));
}

void CurrencyBuffAlertPage::OnCloseClicked() {
    UIManager::Instance().CloseUI(UIType::CurrencyBuffAlertCanvas);
}

// Going back counts as a tap on the cancel button, so CancelAction runs here too. Closing the page
// directly would skip it.
BasePage::Navigations CurrencyBuffAlertPage::GetNavigations() {
    return {[this] { Child<Button>("root/bg_alert/button_panel/buttonCancel").onClick.Raise(); }};
}

void CurrencyBuffAlertPage::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    LayHomeSoil(Child<Framework::AlphaChannelSplitableImage>("root/bg_alert"));
    StartRoutine(UpdateComponentDelay(params));
}

// Takes the parameters by value, because the routine goes on after SetUIParams has returned and a
// reference could dangle by then.
Routine CurrencyBuffAlertPage::UpdateComponentDelay(Params params) {
    co_await EndOfFrame();
    AlertParts::SetText(Child("root/bg_alert/title_panel/Text"), params, "Title");
    AlertParts::SetText(Child("root/bg_alert/ads_panel/Text"), params, "Detail");

    const Node& panel = Child("root/bg_alert/button_panel");
    AlertParts::SetCurrencyIcon(panel.Child("price_panel/resource_panel/Image"), params);
    AlertParts::SetGain(panel.Child("price_panel/resourceText"), params, "CurrencyCount");
    AlertParts::SetGain(panel.Child("price_panel/buffText"), params, "BuffCount");
    AlertParts::SetButton(panel.Child("buttonCancel"), params, "CancelText", "CancelAction");
    AlertParts::SetButton(panel.Child("buttonSure"), params, "SureText", "SureAction");

    // Only the presence of the key counts: an "AdTicket" holding false would still show the ticket
    // in place of the text and icon.
    const bool usesTicket = params.Has("AdTicket");
    panel.Child("buttonSure/Text").SetActive(!usesTicket);
    panel.Child("buttonSure/Icon").SetActive(!usesTicket);
    panel.Child("buttonSure/AdTicket").SetActive(usesTicket);
    if (usesTicket) {
        SetTextAt("root/bg_alert/button_panel/buttonSure/AdTicket/Text", Player().GetAdTicketDisplay(1));
    }
}

} // namespace Tavrelo::Game
