#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/rules/SNSUserModel.h"

namespace Tavrelo::Game {

struct UserModel;

// AppContext's share for social-network accounts: signing in, binding them to the member, and deleting the
// member. Results go out as Model_LoginFlow_Account messages.
class AppAccounts {
public:
    // Signs in on the platform and binds the account that it gives.
    void PerformSNSLogin(SNSPlatform platform);
    // Unbinds the platform's account from the member.
    void PerformSNSLogout(SNSPlatform platform);
    // Ends the session on the platform itself.
    void PerformPlatformLogout(SNSPlatform platform);

    void AccountConnect(SNSPlatform platform, const std::string& accountId, bool needMemberUpdate);
    void AccountReplace(SNSPlatform platform, const std::string& accountId);
    void AccountDisconnect(SNSPlatform platform, const std::string& accountId, bool silent = false,
                           std::function<void(bool)> completion = {});
    void AccountDelete();

    // Answers with Model_Setting_Get_Facebook_Success, or not at all.
    void GetFacebookUserProfilePicture();

    // The last attempt to bind, and the other member's record while a conflict waits for the player's choice.
    SNSPlatform currentActionSNSPlatform = SNSPlatform::None;
    std::string currentActionSNSServiceId;
    std::shared_ptr<UserModel> cloudUserModel;
};

} // namespace Tavrelo::Game
