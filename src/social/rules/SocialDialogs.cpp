/*
 * Opens and closes the waiting pages and alerts around social requests. A request for a friend
 * first covers the screen or an area, then goes to AppContext; nothing here waits for the answer,
 * so whoever handles it must call EndWaiting. All state lies in UIManager, which is asked whether
 * the indicator is open.
 */
#include "social/rules/SocialDialogs.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "framework/LocalizationService.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "ui/alerts/AlertController.h"
#include "ui/alerts/AlertPage.h"
#include "ui/alerts/TinyTipsPage.h"

namespace Tavrelo::Game {

// Closes an indicator that is already open, so that the new one is placed over the new area.
void SocialDialogs::BeginWaiting(Node* area) {
    EndWaiting();
    UIManager::Instance().OpenUI(UIType::WaitingIndicatorCanvas,
                                 {{"HandlerParent", area}, {"IsHover", true}});
}

void SocialDialogs::EndWaiting() {
    if (UIManager::Instance().HasOpenUI(UIType::WaitingIndicatorCanvas)) {
        UIManager::Instance().CloseUI(UIType::WaitingIndicatorCanvas);
    }
}

void SocialDialogs::ShowNotice(const std::string& keys, int count) {
    AlertController::ShowAlert_SingleActionButtonStyle(Tr(keys + ".title"), Tr(keys + ".desc", count),
                                                       Tr(keys + ".ok"), &AlertPage::OnCloseClicked);
}

void SocialDialogs::ShowFailure(const Message& failure) {
    AlertController::ShowAlert_SingleActionButtonStyle(
        Tr("social.connect.alert.title.error"), failure.Get<std::string>("errorMessage"),
        Tr("social.connect.alert.okay"), &AlertPage::OnCloseClicked);
}

// Ends the wait as well, since a request stopped by the limit may have begun one.
void SocialDialogs::ShowFriendLimit() {
    TinyTipsPage::OpenWithTips(Tr("social.friends.alert.friendNumber.max"));
    EndWaiting();
}

// Uses a canvas of its own, which EndWaiting does not close.
void SocialDialogs::Visit(const std::string& userId, SocialTab tab) {
    UIManager::Instance().OpenUI(UIType::WaitingVisitFriendCanvas);
    AppContext::Instance().RequestVisitFriend(userId, static_cast<int>(tab));
}

void SocialDialogs::AddFriend(const std::string& userId, Node* waitingArea) {
    BeginWaiting(waitingArea);
    AppContext::Instance().RequestAddFriendByGameID(userId);
}

void SocialDialogs::OfferRemoval(const std::string& userId, Node* waitingArea) {
    Params alert =
        AlertPage::MakeParams(Tr("social.friends.alert.title.removeFriend"),
                              Tr("social.friends.alert.desc.removeFriend"), AlertPage::ButtonStyle::Double);
    alert.Add("CloseButtonStyle", AlertPage::CloseButtonStyle::Hide);
    alert.Add("LeftText", Tr("social.friends.alert.cancel.removeFriend"));
    alert.Add("LeftAction", &AlertPage::OnCloseClicked);
    alert.Add("RightText", Tr("social.friends.alert.sure.removeFriend"));
    // Runs when the button is pressed, long after this method has returned, so the id is captured
    // as a copy; a captured reference could be dangling by then.
    const auto remove = [userId, area = Ref<Node>(waitingArea)] {
        BeginWaiting(area.Get());
        AppContext::Instance().RequestRemoveFriendByGameID(userId);
        AlertPage::OnCloseClicked();
    };
    alert.Add("RightAction", Action(Guard(&Player(), remove)));
    AlertPage::Open(std::move(alert));
}

} // namespace Tavrelo::Game
