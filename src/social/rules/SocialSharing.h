#pragma once

#include "app/rules/SNSUserModel.h"
#include "engine/core/Object.h"

#include <memory>

namespace Tavrelo::Game {

// AppContext's share for passing the invitation link on and for finding friends on a social network.
// Facebook is the only platform that does either.
class SocialSharing {
public:
    void PerformNativeShareGame();
    void PerformSNSShareGame(SNSPlatform platform);
    void PerformSNSInviteFriend(SNSPlatform platform);
    // Signs in first where that is needed, and adds everybody who plays the game.
    void PerformSNSAddFriendList(SNSPlatform platform);

private:
    void AskFriendListFaceBook();
    void ShareGameLinkFaceBook();

    // Owns the subscription while a sign-in is awaited.
    std::unique_ptr<Object> m_signInListener;
};

} // namespace Tavrelo::Game
