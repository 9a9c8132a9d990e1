#pragma once

#include <optional>

#include "app/rules/SNSUserModel.h"
#include "state/rules/UserContextPart.h"

namespace Tavrelo::Game {

// UserContext's share for bound accounts and the server's backup.
class AccountRules : public UserContextPart {
public:
    bool IsBindedToAnySNSPlatform();
    bool HasBindedSNSPlatform(SNSPlatform platform);
    std::optional<SNSUserModel> GetSNSUserModel(SNSPlatform platform);
    void RemoveBindedSNSPlatform(SNSPlatform platform);

    // Each platform pays once for each player.
    void CheckThenRewardForAccountConnect(SNSPlatform platform);
    void OnSignOutGooglePlay();

    bool IsNeededUploadData();
};

} // namespace Tavrelo::Game
