/*
 * Gives the social tabs their common way to refresh: a subclass builds the rows in SetupViewModels
 * and names the messages that should trigger it. Such a message ends the wait, rebuilds the rows
 * and reloads the list, and a failure then shows its dialog.
 */
#include "social/views/SocialContentView.h"

#include "social/rules/SocialDialogs.h"

namespace Tavrelo::Game {

// Searches upwards from the cell; the result is null when the cell is in no such tab.
Node* SocialContentView::WaitingAreaOf(const Component& cell) {
    const auto* tab = cell.GetNode().GetInParents<SocialContentView>();
    return tab ? &tab->Child("waitingView") : nullptr;
}

void SocialContentView::OnCreate() {
    m_list.Attach(Child<CollectionView>("CollectionView"));
}

void SocialContentView::ForceReloadData() {
    SetupViewModels();
    m_list.Reload();
}

void SocialContentView::OnReload() {
    SocialDialogs::EndWaiting();
    ForceReloadData();
}

void SocialContentView::ReloadOn(std::initializer_list<MessageType> types) {
    for (const MessageType type : types) {
        Subscribe(type, this, &SocialContentView::OnReload);
    }
}

void SocialContentView::ReloadOnFailure(std::initializer_list<MessageType> types) {
    for (const MessageType type : types) {
        // A failure reloads as well, because the wait has to end whether or not the request
        // worked.
        Subscribe(type, this, [this](const Message& failure) {
            OnReload();
            SocialDialogs::ShowFailure(failure);
        });
    }
}

void SocialContentView::FollowAddedFriends() {
    using enum MessageType;
    ReloadOn({Model_Social_AddFriendByGameIDSuccessed, Model_Social_AddFriendByShortIDSuccessed,
              Model_Social_AddFriendsInfoBySNSIDSuccessed});
    ReloadOnFailure({Model_Social_AddFriendByGameIDFailed, Model_Social_AddFriendByShortIDFailed,
                     Model_Social_AddFriendsInfoBySNSIDFailed});
    Subscribe(Model_Social_MaxiumFriendCountError, this, [] { SocialDialogs::ShowFriendLimit(); });
}

void SocialContentView::BeginWaiting() {
    SocialDialogs::BeginWaiting(&Child("waitingView"));
}

} // namespace Tavrelo::Game
