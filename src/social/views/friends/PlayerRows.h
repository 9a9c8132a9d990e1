#pragma once

#include "social/rules/FriendModel.h"
#include "ui/lists/CollectionViewCell.h"

namespace Tavrelo::Game {

// A row of the friends tab that shows a player (prefab_social/PlayerRow).
class SocialPlayerRow : public CollectionViewCell {
protected:
    void ShowPlayer(const FriendData& player);
    // The first three get a medal and a colour of their own.
    void ShowRank(int rank);

private:
    void ShowLastLogin(DateTime lastLogin);
};

// The player, with the button that wakes the residents.
class SocialMyselfViewCell : public SocialPlayerRow {
public:
    void UpdateContent();

private:
    // Locked until the first world's resident can be had; green once friends have sent explorers.
    void ShowRewardButton();
};

// A friend, to be visited or removed. What explorers have brought back from there is collected first.
class SocialFriendViewCell : public SocialPlayerRow {
public:
    void UpdateContents(const FriendPtr& friendModel);

private:
    void ShowResults(const std::string& friendId);
};

class SocialRecommendFriendViewCell : public SocialPlayerRow {
public:
    void UpdateContents(const FriendPtr& stranger);
};

} // namespace Tavrelo::Game
