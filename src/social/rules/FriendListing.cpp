/*
 * Builds the rows of the friends tab from the user model and flips the two filters that shape
 * them. Rows recounts residents and results on the shared friend records first, since both filters
 * and two of the three orders read those counts. The filter flags live in the user model, so a
 * toggle changes nothing on show until the reload message makes a listener ask for the rows again.
 */
#include "social/rules/FriendListing.h"

#include "framework/MessageCenter.h"
#include "social/rules/SystemFriendModel.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

namespace {

// Turning a filter on clears the other one; turning it off leaves the other as it was.
void ToggleFriendFilter(bool& filter, bool& other) {
    filter = !filter;
    other = other && !filter;
    Send(MessageType::View_Social_Friend_Reload);
}

// Each tells whether the first friend is listed before the second.
bool SortByRange(const FriendPtr& a, const FriendPtr& b) {
    return a->rangeIndex < b->rangeIndex;
}

// Compares the keys in turn, the greater first: world level 5 with one free resident goes before
// level 4 with three.
bool SortByFreeResident(const FriendPtr& a, const FriendPtr& b) {
    const auto keys = [](const FriendModel& row) {
        return std::tie(row.maxResidentWorldLevel, row.freeResidentCount, row.friendData.userLevel,
                        row.friendData.lastLoginDate);
    };
    return keys(*a) > keys(*b);
}

// Friends with equally many results keep their ranking order.
bool SortByBackPack(const FriendPtr& a, const FriendPtr& b) {
    return a->getResidentCount != b->getResidentCount ? a->getResidentCount > b->getResidentCount
                                                      : SortByRange(a, b);
}

} // namespace

FriendList FriendListing::Rows() {
    UserModel& model = Player().GetUserModel();
    // The list is a copy, so the built-in friend does not enter the model's own, but its pointers
    // are shared and the counts below reach the model's records.
    FriendList rows = model.FriendsModelList();
    rows.push_back(model.GetSystemFriendModel().Data());
    for (const FriendPtr& row : rows) {
        row->freeResidentCount = Player().GetFriendFreeResidentCount(*row);
        row->getResidentCount = Player().GetSeedPackRewardCount(*row);
    }

    if (model.hasFilterByFreeResident) {
        std::erase_if(rows, [](const FriendPtr& row) { return row->freeResidentCount == 0; });
        std::ranges::stable_sort(rows, SortByFreeResident);
    } else if (model.hasFilterByBackpack) {
        std::erase_if(rows, [](const FriendPtr& row) { return row->getResidentCount == 0; });
        std::ranges::stable_sort(rows, SortByBackPack);
    } else {
        std::ranges::stable_sort(rows, SortByRange);
    }
    return rows;
}

FriendList FriendListing::Recommended() {
    UserModel& model = Player().GetUserModel();
    return model.hasRecommendedEnabled && Player().IsShowRecommendedEnable() ? model.RecommendedFriendlList()
                                                                             : FriendList();
}

void FriendListing::ToggleFreeResidentFilter() {
    UserModel& model = Player().GetUserModel();
    ToggleFriendFilter(model.hasFilterByFreeResident, model.hasFilterByBackpack);
}

void FriendListing::ToggleBackpackFilter() {
    UserModel& model = Player().GetUserModel();
    ToggleFriendFilter(model.hasFilterByBackpack, model.hasFilterByFreeResident);
}

void FriendListing::ClearConflictingFilters() {
    UserModel& model = Player().GetUserModel();
    if (model.hasFilterByFreeResident && model.hasFilterByBackpack) {
        model.hasFilterByFreeResident = false;
        model.hasFilterByBackpack = false;
    }
}

} // namespace Tavrelo::Game
