/*
 * Fills the currency bar from the Player and keeps it current through messages. OnEnable
 * subscribes and fills the whole bar, and after that each message refreshes only its own part: one
 * amount, the visible buttons or the level. A currency message carries just the type, and the
 * amount is read from the Player, so a repeated message simply shows the current amount again.
 */
#include "state/views/BaseCurrencyPage.h"

#include "engine/ui/Button.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskOrderController.h"

namespace Tavrelo::Game {

BasePage::Navigations BaseCurrencyPage::GetNavigations() {
    return {[this] {
        // The page is hidden first, so whatever listens to the close button runs with the page
        // already inactive.
        GetNode().SetActive(false);
        CloseButton().onClick.Raise();
    }};
}

UserLevelProgressButton& BaseCurrencyPage::userLevelProgressButton() const {
    return CurrencysBarTransform().Child<UserLevelProgressButton>("level");
}

CurrencyButton& BaseCurrencyPage::PurplegemCurrencyButton() const {
    return CurrencysBarTransform().Child<CurrencyButton>("purplegem");
}

CurrencyButton& BaseCurrencyPage::RubyCurrencyButton() const {
    return CurrencysBarTransform().Child<CurrencyButton>("ruby");
}

CurrencyButton& BaseCurrencyPage::EnergyCurrencyButton() const {
    return CurrencysBarTransform().Child<CurrencyButton>("energy");
}

// A page that was hidden has missed messages, so the bar is filled each time it shows.
void BaseCurrencyPage::OnEnable() {
    BasePage::OnEnable();
    SetupListeners();
    FillBar();
}

// For as long as the page is enabled.
void BaseCurrencyPage::SetupListeners() {
    Subscribe(MessageType::Model_CurrencyChanged, this, &BaseCurrencyPage::UpdateCurrency);
    Subscribe(MessageType::Model_UserActiveExp_Changed, this, &BaseCurrencyPage::OnExpChanged);
    Subscribe(MessageType::Model_UserLevel_Upgrade, this, &BaseCurrencyPage::OnLevelUp);
    Subscribe(MessageType::View_UpdateCurrencyPageButtons, this, &BaseCurrencyPage::UpdateButtons);
}

void BaseCurrencyPage::OnFirstFrame() {
    BasePage::OnFirstFrame();
    FillBar();
}

void BaseCurrencyPage::FillBar() {
    for (const CurrencyType type : {CurrencyType::Purplegem, CurrencyType::Energy, CurrencyType::Ruby}) {
        ShowAmount(type);
    }
    UpdateButtons();
    OnExpChanged();
}

void BaseCurrencyPage::UpdateCurrency(const Message& message) {
    ShowAmount(message.Get<CurrencyType>("CurrencyType"));
}

// Handles the three currencies of the bar; for another type it does nothing, so a message about
// one is harmless.
void BaseCurrencyPage::ShowAmount(CurrencyType type) {
    const CustomDouble amount = Player().GetPossessedCurrency(type);
    if (type == CurrencyType::Energy) {
        EnergyCurrencyButton().SetTextContentWithAnimation(amount);
    } else if (type == CurrencyType::Ruby) {
        RubyCurrencyButton().SetTextContent(amount.ToFloorString());
    } else if (type == CurrencyType::Purplegem) {
        PurplegemCurrencyButton().SetTextContentWithAnimation(amount);
        // The gem button's visibility depends on earned gems, so it is worked out again with each
        // new amount.
        HandlePurplegemActiveOrNot();
    }
}

void BaseCurrencyPage::HandlePurplegemActiveOrNot() {
    // Tests Earned and not the amount possessed, which is what the bar displays. With nothing
    // earned and one order place the button is hidden; a second place shows it even then.
    const bool hasEarnedAny = Player().GetUserModel().currencyProperty()[CurrencyType::Purplegem].Earned != 0;
    const bool hasSecondOrder = Player().GetTaskOrderController().GetOrderPlaceCount() > 1;
    PurplegemCurrencyButton().GetNode().SetActive(hasEarnedAny || hasSecondOrder);
}

void BaseCurrencyPage::UpdateButtons() {
    const bool isShown = Player().GetUserModel().Home_ShowAllElements();
    EnergyCurrencyButton().GetNode().SetActive(isShown);
    RubyCurrencyButton().GetNode().SetActive(isShown);
}

void BaseCurrencyPage::OnExpChanged() {
    userLevelProgressButton().UpdateContents();
}

void BaseCurrencyPage::OnLevelUp() {
    userLevelProgressButton().UpdateContents();
    // The level is updated in either case, but the animation plays only while this page's UI is
    // open.
    if (UIManager::Instance().HasOpenUI(GetUIType())) {
        userLevelProgressButton().PlayLevelupAnimation();
    }
}

} // namespace Tavrelo::Game
