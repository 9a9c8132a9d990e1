#pragma once

#include "app/rules/SNSUserModel.h"
#include "social/rules/FriendSeedPackModel.h"
#include "social/rules/SocialSeedPackModel.h"
#include "state/rules/CurrencyPriceModel.h"

#include <optional>

namespace Tavrelo::Game {

// AppContext's share for the server's social paths. Each request applies its answer to the player and then
// reports with one Model_Social message, so pages only show results. An answer ends with the player who
// asked.
class SocialRequests {
public:
    void RequestSocialMessage();
    // Posts an announcement to the player's own inbox.
    void RequestTestServerMessage();

    // Friends. At the friend limit an add sends only Model_Social_MaxiumFriendCountError.
    void RequestGetFriendsInfoByGameId();
    void RequestAddFriendsBySNSID(SNSPlatform platform, const std::vector<std::string>& accountIds);
    void RequestAddFriendByGameID(const std::string& userId);
    void RequestAddFriendByShortID(const std::string& shortId);
    void RequestRemoveFriendByGameID(const std::string& userId);
    // The tab index comes back as "tagMask".
    void RequestVisitFriend(const std::string& userId, int tagIndex);

    // Recommendations. The reward is paid the first time they are switched on.
    void RequestRecommendedFriends();
    void RequestUpdateRecommendStatus(std::optional<CurrencyPriceModel> reward = std::nullopt);

    // Residents. `resident`, when given, takes the state that the answer reports.
    void RequestResident(const std::string& friendId, int residentId, int needSeconds, ExplorerPtr explorer,
                         bool isFree, std::shared_ptr<FriendSeedPackModel> resident = nullptr);
    void RequestWakeupSocialResident();
};

} // namespace Tavrelo::Game
