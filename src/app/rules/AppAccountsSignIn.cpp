/*
 * Signs the player in with TapTap, Google Play or Facebook, and passes the account id obtained to
 * AccountConnect, which binds it on the server. The handlers check whether their platform applies,
 * note a relaunch flag and then start the service; its answer comes back through a callback
 * guarded by the player's context. Facebook also supplies the player's name and picture through
 * separate queries.
 */
#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "app/rules/TDSManager.h"
#include "device/Facebook.h"
#include "device/PlayGames.h"
#include "device/Settings.h"
#include "engine/text/StyledText.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"

// A sign-in belongs to the player who began it, so its answer ends with their context.
namespace Tavrelo::Game {
namespace {

constexpr int LONGEST_FACEBOOK_NAME = 8;

// A sign-in without an account ends without a word: the service has told the player what it had to.
void OnTapTapSignIn(const std::string& openId) {
    if (!openId.empty()) {
        AppContext::Instance().AccountConnect(SNSPlatform::TapTap, openId, true);
    }
}

void HandleTapTapLogin() {
    AppContext::Instance().AddRelauchFlag(RelauchFlag::TapTap);
    TDSManager::Instance().Authenticate(Guard(&Player(), &OnTapTapSignIn));
}

void OnGooglePlayAuthenticated(bool success, bool /*cancelled*/) {
    if (!success) {
        // A failed or cancelled sign-in turns automatic login off, until a Google Play account is
        // bound again.
        Player().GetUserModel().IsCloseAutoLoginSNSPlatform = true;
        return;
    }
    // Read before the removal below, which would make it false every time. A player who was
    // already bound is bound anew without the member update that a first binding asks for.
    const bool wasBound = Player().HasBindedSNSPlatform(SNSPlatform::GooglePlay);
    Player().RemoveBindedSNSPlatform(SNSPlatform::GooglePlay);
    AppContext::Instance().AccountConnect(SNSPlatform::GooglePlay,
                                          Device::Service<Device::PlayGames>().UserId(), !wasBound);
}

void HandleGooglePlayLogin() {
    if (Device::IsAndroid() && !APIManager::IsChinaModify()) {
        AppContext::Instance().AddRelauchFlag(RelauchFlag::GooglePlay);
        Device::Service<Device::PlayGames>().Authenticate(Guard(&Player(), &OnGooglePlayAuthenticated));
    }
}

void OnFacebookName(const Device::FacebookResult& result) {
    const Json profile = Json::TryParse(result.rawResult).value_or(Json());
    // An unparsable reply becomes an empty Json, so it ends here just like an error or a missing
    // name.
    if (!result.error.empty() || !profile["name"].IsString()) {
        Send(MessageType::Model_LoginFlow_GetUserNameFailed);
        return;
    }
    std::string name = profile["name"].AsString();
    // Each pass drops one whole grapheme from the end, so no multi-byte character or joined emoji
    // is cut in two. A name of ten graphemes takes two passes and keeps its first eight.
    while (CountGraphemes(name) > LONGEST_FACEBOOK_NAME) {
        name.resize(LastGraphemeStart(name));
    }
    Player().GetUserModel().userName = name;
    Send(MessageType::Model_LoginFLow_GetUserNameSuccessed);
}

void OnFacebookSignIn(const Device::FacebookResult& /*result*/) {
    Device::Facebook& facebook = Device::Service<Device::Facebook>();
    // The service's login state decides, not the result passed in, so a cancelled sign-in binds
    // nothing. The name query starts without waiting for the server's answer to the binding.
    if (facebook.IsLoggedIn()) {
        AppContext::Instance().AccountConnect(SNSPlatform::Facebook, facebook.UserId(), true);
        facebook.Query("/me?fields=name", Guard(&Player(), &OnFacebookName));
    }
}

void HandleFacebookLogin() {
    Device::Facebook& facebook = Device::Service<Device::Facebook>();
    // Does nothing if Facebook is already bound, or if the initialization begun by AppContext has
    // not finished.
    if (!Player().HasBindedSNSPlatform(SNSPlatform::Facebook) && facebook.IsInitialized()) {
        AppContext::Instance().AddRelauchFlag(RelauchFlag::Facebook);
        facebook.LogIn({"public_profile", "email"}, Guard(&Player(), &OnFacebookSignIn));
    }
}

void OnFacebookPicture(const Device::FacebookResult& result) {
    if (result.error.empty() && !result.cancelled) {
        const Json picture = Json::TryParse(result.rawResult).value_or(Json());
        Send(MessageType::Model_Setting_Get_Facebook_Success,
             {{"profileImage", picture["data"]["url"].StringOr()}});
    }
}

} // namespace

// Platforms other than these three are ignored without a message.
void AppAccounts::PerformSNSLogin(SNSPlatform platform) {
    if (platform == SNSPlatform::TapTap) {
        HandleTapTapLogin();
    } else if (platform == SNSPlatform::GooglePlay) {
        HandleGooglePlayLogin();
    } else if (platform == SNSPlatform::Facebook) {
        HandleFacebookLogin();
    }
}

void AppAccounts::PerformPlatformLogout(SNSPlatform platform) {
    if (platform == SNSPlatform::TapTap) {
        TDSManager::Instance().Logout();
    }
}

void AppAccounts::GetFacebookUserProfilePicture() {
    Device::Facebook& facebook = Device::Service<Device::Facebook>();
    if (facebook.IsLoggedIn()) {
        // With redirect=false Facebook answers with JSON that holds the picture's address, which
        // the callback reads, rather than with the image itself.
        facebook.Query("/me/picture?type=large&height=250&width=250&redirect=false",
                       Guard(&Player(), &OnFacebookPicture));
    }
}

} // namespace Tavrelo::Game
