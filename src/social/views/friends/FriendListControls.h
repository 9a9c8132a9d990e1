#pragma once

#include "engine/scene/Routine.h"
#include "social/rules/FriendModel.h"
#include "ui/lists/CollectionViewCell.h"

#include <optional>

namespace Tavrelo::Game {

// The two filters of the friends tab.
class SocialFriendSortViewCell : public CollectionViewCell {
public:
    void UpdateContent();
};

// Says why a filter lists nobody.
class SocialNoContentViewCell : public CollectionViewCell {
public:
    void UpdateContent();
};

// Collects from all friends at once, for the owner of the dinosaur that can.
class SocialZeveraduViewCell : public CollectionViewCell {
public:
    // Takes the friends with bags waiting, the built-in friend first.
    void UpdateContent();
    // Hides the row for a player without the dinosaur.
    void UpdateEmptyContent();
    bool HasResidentRewards() const;

private:
    void OnCollectBtnClick();
    // Opens the bags of the friends given, one friend a frame, without showing them, and saves.
    static Routine CollectAllSeedBags(FriendList friends);
    static void ShowCollectCompleteAlert();

    std::optional<FriendList> m_friends;
};

// Switches recommendations on and off, and fetches new ones.
class SocialRecommendHeadViewCell : public CollectionViewCell {
public:
    void UpdateContent();

private:
    void OnRefreshClicked();
};

} // namespace Tavrelo::Game
