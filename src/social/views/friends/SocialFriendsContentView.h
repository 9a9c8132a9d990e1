#pragma once

#include "social/rules/FriendModel.h"
#include "social/views/SocialContentView.h"

namespace Tavrelo::Game {

// The friends tab: the player's own row, the filters, the friends, and the players who are recommended.
class SocialFriendsContentView : public SocialContentView {
public:
    // Asks for other players to recommend, and tells the player when they cannot be fetched.
    void RefreshRecommendations();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void SetupViewModels() override;

private:
    template <typename Cell>
    void AddSingleRow(ListSection section, std::function<bool()> isShown);
    void AddFriendsSection();
    void UpdateContent();
    void OnFriendListReceived();

    FriendList m_friendViewModel;
    FriendList m_recommendViewModel;
};

} // namespace Tavrelo::Game
