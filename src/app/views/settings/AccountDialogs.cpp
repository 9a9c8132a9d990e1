/*
 * Builds the account tab's alerts from translation keys. The two-button questions share
 * AskToConfirm, which packs texts and actions into the alert's parameters. Deleting an account
 * chains two of them: confirming the first opens the second, and confirming that calls
 * AccountDelete.
 */
#include "app/views/settings/AccountDialogs.h"

#include "app/rules/AppContext.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "ui/alerts/AlertController.h"
#include "ui/alerts/AlertPage.h"

namespace Tavrelo::Game::AccountDialogs {

namespace {

// Translation keys, not display text; AskToConfirm passes each one through Tr.
struct ConfirmationKeys {
    const char* title;
    const char* detail;
    const char* cancel;
    const char* confirm;
};

// The confirmed step runs after the alert has closed, or before when it must go first.
void AskToConfirm(const ConfirmationKeys& keys, std::function<void()> confirmed, bool confirmFirst = false) {
    Params params = AlertPage::MakeParams(Tr(keys.title), Tr(keys.detail), AlertPage::ButtonStyle::Double);
    params.Add("CloseButtonStyle", AlertPage::CloseButtonStyle::Hide);
    params.Add("LeftText", Tr(keys.cancel));
    // Cancelling only closes the alert, and the confirmed step is dropped.
    params.Add("LeftAction", &AlertPage::OnCloseClicked);
    params.Add("RightText", Tr(keys.confirm));
    params.Add("RightDestroys", true);
    // The action owns the step, so it does not depend on the arguments of AskToConfirm.
    params.Add("RightAction", [confirmed = std::move(confirmed), confirmFirst] {
        if (confirmFirst) {
            confirmed();
        }
        // In the default order this alert is told to close before the step runs, which suits a
        // step that opens another alert, such as the second delete question.
        AlertPage::OnCloseClicked();
        if (!confirmFirst) {
            confirmed();
        }
    });
    AlertPage::Open(std::move(params));
}

void ShowConfirmDeleteAccountAlertView() {
    AskToConfirm(
        {"deleteAccount.title", "deleteAccount.descConfirm", "alert.cancel", "deleteAccount.confirmBtn.desc"},
        [] { AppContext::Instance().AccountDelete(); });
}

} // namespace

void ShowWrongNameAlert() {
    AlertController::ShowAlert_SingleActionButtonStyle(
        Tr("setting.account.alert.title.wrongName"), Tr("setting.account.alert.desc.wrongName"),
        Tr("world.popup.unlock.okay"), &AlertPage::OnCloseClicked);
}

void OnShowDisconnectSNSAlert(const Message& message) {
    // The platform is read now and captured by value, so the tap does not need the message to be
    // alive still.
    const auto disconnect = [platform = message.Get<SNSPlatform>("SNSPlatform")] {
        Send(MessageType::View_Setting_DisconnectSNS, {{"SNSPlatform", platform}});
    };
    AskToConfirm({"alert.sns.disconnect.title", "alert.sns.disconnect.desc",
                  "alert.sns.disconnect.button.cancel", "alert.sns.disconnect.button.disconnect"},
                 disconnect, true);
}

void ShowDeleteAccountAlertView() {
    AskToConfirm(
        {"deleteAccount.title", "deleteAccount.desc", "alert.cancel", "deleteAccount.deleteBtn.desc"},
        &ShowConfirmDeleteAccountAlertView);
}

} // namespace Tavrelo::Game::AccountDialogs
