/*
 * Passes the player's invitation link to the system's share service or to Facebook, and turns the
 * Facebook friend list into a request that adds friends. The PerformSNS methods first run a
 * platform check that lets only Facebook through. Adding friends can take several asynchronous
 * steps: sign in if needed, wait for the success message, query the list, then hand the collected
 * ids to AppContext. The sign-in listener is the one piece of state the class keeps between those
 * steps.
 */
#include "social/rules/SocialSharing.h"

#include "app/rules/APIManager.h"
#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "device/Facebook.h"
#include "device/Sharing.h"
#include "framework/LocalizationService.h"
#include "framework/LogUtil.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

namespace {

constexpr const char* INVITATION_TITLE_KEY = "social.friends.shareToFacebook.title";
constexpr const char* INVITATION_TEXT_KEY = "social.friends.shareToFacebook";

std::string InvitationLink() {
    return APIManager::GetShareToFriendURL(Player().GetUserModel().shortId);
}

// Besides answering, it logs each refusal, so callers can return without a word when it gives
// false.
bool IsSupportedPlatform(SNSPlatform platform) {
    if (platform == SNSPlatform::SinaWeibo || platform == SNSPlatform::GameCenter ||
        platform == SNSPlatform::Wechat) {
        LogUtil::Log(SectionFlags::Social, "Not support yet");
    } else if (platform != SNSPlatform::Facebook) {
        LogUtil::Log(SectionFlags::Social, "Not support platform yet:" + ToString(platform));
    }
    return platform == SNSPlatform::Facebook;
}

void FaceBookAskFriendListCallback(const Device::FacebookResult& result) {
    const std::optional<Json> answer = Json::TryParse(result.rawResult);
    // An error or an answer that does not parse ends the chain here without a request. An empty
    // "data" list is no failure: it goes on with no ids.
    if (!result.error.empty() || !answer) {
        LogUtil::Log(SectionFlags::Social, "ask friend list failed");
        return;
    }
    std::vector<std::string> accountIds;
    for (const Json& account : (*answer)["data"].GetItems()) {
        if (account["id"].IsString()) {
            accountIds.push_back(account["id"].AsString());
        }
    }
    AppContext::Instance().RequestAddFriendsBySNSID(SNSPlatform::Facebook, accountIds);
}

void FacebookShareGameToFriends(const Device::FacebookResult& result) {
    LogUtil::Log(SectionFlags::Social, "Facebook share: " + result.rawResult + result.error);
}

void InviteFriendFaceBook() {
    LogUtil::Log(SectionFlags::Social, "Facebook has no invitations of its own; the link is shared instead");
}

void QueryFacebookFriends() {
    Device::Service<Device::Facebook>().Query("/me/friends?fields=id,name",
                                              Guard(&Player(), &FaceBookAskFriendListCallback));
}

// The success message is shared by the platforms, so its "platform" value decides whether the
// Facebook query follows.
void OnFacebookLoginSuccessToGetFriends(const Message& message) {
    if (message.Get<std::string>("platform") == ToString(SNSPlatform::Facebook)) {
        QueryFacebookFriends();
    }
}

} // namespace

void SocialSharing::PerformNativeShareGame() {
    Device::Service<Device::Sharing>().Share(
        {Tr(INVITATION_TEXT_KEY), "", InvitationLink(), Tr(INVITATION_TITLE_KEY)});
    AppContext::Instance().AddRelauchFlag(RelauchFlag::Facebook);
    Analytics::LogEvent("friends_invited", {{"method", "system"}});
}

void SocialSharing::PerformSNSShareGame(SNSPlatform platform) {
    if (IsSupportedPlatform(platform)) {
        ShareGameLinkFaceBook();
    }
}

void SocialSharing::PerformSNSInviteFriend(SNSPlatform platform) {
    if (IsSupportedPlatform(platform)) {
        InviteFriendFaceBook();
    }
}

void SocialSharing::PerformSNSAddFriendList(SNSPlatform platform) {
    if (IsSupportedPlatform(platform)) {
        AskFriendListFaceBook();
    }
}

void SocialSharing::AskFriendListFaceBook() {
    if (Device::Service<Device::Facebook>().IsLoggedIn()) {
        QueryFacebookFriends();
        return;
    }
    // Asking again during a wait replaces the earlier listener, so one sign-in does not start two
    // queries.
    m_signInListener = std::make_unique<Object>();
    // The subscription has to stand before PerformSNSLogin runs; otherwise a success reported
    // during that call would be missed.
    Subscribe(MessageType::Model_LoginFlow_AccountConnectSuccessed, m_signInListener.get(),
              [this](const Message& message) {
                  // One success message ends the wait, so later sign-ins elsewhere in the game do
                  // not query friends again.
                  m_signInListener.reset();
                  OnFacebookLoginSuccessToGetFriends(message);
              });
    AppContext::Instance().PerformSNSLogin(SNSPlatform::Facebook);
}

void SocialSharing::ShareGameLinkFaceBook() {
    AppContext::Instance().AddRelauchFlag(RelauchFlag::Facebook);
    Device::Service<Device::Facebook>().ShareLink(InvitationLink(), Tr(INVITATION_TITLE_KEY),
                                                  Tr(INVITATION_TEXT_KEY), &FacebookShareGameToFriends);
}

} // namespace Tavrelo::Game
