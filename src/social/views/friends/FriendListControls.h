#pragma once

#include "ui/lists/CollectionViewCell.h"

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
    void UpdateContent();

private:
    void OnCollectBtnClick();
    static void ShowCollectCompleteAlert();
};

// Switches recommendations on and off, and fetches new ones.
class SocialRecommendHeadViewCell : public CollectionViewCell {
public:
    void UpdateContent();

private:
    void OnRefreshClicked();
};

} // namespace Tavrelo::Game
