#pragma once

#include "engine/core/Json.h"
#include "social/rules/FriendModel.h"
#include "state/rules/UserContextPart.h"

namespace Tavrelo::Game {

// The player's friends and recommendations: taking them from the server's answers, limits and ranking.
class FriendRules : public UserContextPart {
public:
    static constexpr int ShowRecommendedFriendEnableNumber = 50;

    // Counts include the built-in friend, who is in no list.
    static int GetMaxFriendsCount() { return 100; }
    int GetCurrentFriendsCount() const;
    bool IsMaximumFriendCount() const { return GetCurrentFriendsCount() >= GetMaxFriendsCount(); }
    bool IsShowRecommendedEnable() const {
        return GetCurrentFriendsCount() < ShowRecommendedFriendEnableNumber;
    }

    // The last two know the built-in friend as well. FindFriend gives null for anybody else without a record.
    static bool IsSystemFriend(const std::string& userId);
    bool IsFriend(const std::string& userId) const;
    FriendPtr FindFriend(const std::string& userId) const;

    // The social part of the login's answer; each value may be null.
    void OnLoginComplete(const Json& unreadCount, const Json& systemMessages, const Json& socialOrderFinished,
                         const Json& friendIds);

    // Each takes one player's entry of an answer.
    void OnReceiveFriendInfoMessage(const Json& entry);
    void OnReceiveFriendOrderInfoMessage(const Json& entry);
    void OnReceiveGetRecommendedFriendsMessage(const Json& entry);
    // False when the friend was known already; the record is renewed either way.
    bool OnReceiveAddFriendMessage(const Json& entry);

    // Explorers at that friend are lost, and so are their results.
    void RemoveFriendFromList(const std::string& userId);

    // Ranking: by level, then worlds, then plants, then id, the greater first.
    int GetUserRange() const;
    void RefreshUserAndFriendsRange();
    void RefreshRecommendedFriendsRange();

    // Refreshes the statistics that other players see, before an upload.
    void UpdateTemplateUserData();

    // Offers to switch recommendations the other way, on, or off.
    void RecommendedAlertTrigger();
    void RecommendedAlertTriggerEnabled();
    void RecommendedAlertTriggerClosed();

    // Held here and not by the application, so that a restart cannot leave it set.
    bool isRequestingGetFriendsInfo = false;

private:
    void AddFriendByIDSuccess(const std::string& userId);
    void OnRemoveFriendUnfinishSeedPack(const std::string& friendId);
    void ReceiveOwnOrder(SocialOrderPtr order);
};

} // namespace Tavrelo::Game
