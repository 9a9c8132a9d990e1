#pragma once

#include "social/rules/SocialTaskOrderModel.h"

namespace Tavrelo::Game {

// AppContext's share for the help orders that the server keeps. As with SocialRequests, an answer has been
// applied and saved by the time that its message goes out.
class SocialOrderRequests {
public:
    // Also fetches the player's own order, and makes one if the server has none.
    void RequestGetFriendsOrderByGameId();
    void RequestNewSocialTaskOrder();
    // Does nothing while the player's order is unfinished or is being handed in.
    void RequestSubmitSocialTaskOrder();

    void RequestDonateSocialTaskOrder(const std::string& friendId, SocialSubOrderPtr subOrder);
    // The built-in friend's help, which goes out in the player's own name.
    void RequestSystemDonateUserSocialTaskOrder();
};

} // namespace Tavrelo::Game
