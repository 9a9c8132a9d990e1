/*
 * Lets the player copy their own short ID, share the game, or add friends through Facebook or by a
 * typed short ID. SetupListener wires the clicks once, in OnCreate, while OnEnable refreshes the
 * shown ID and subscribes to the results. Requests leave through AppContext and answers come back
 * as messages. Either success message leads to OnFriendsAdded, which ends the wait and closes the
 * page.
 */
#include "social/views/friends/SocialInvitePage.h"

#include "app/rules/AppContext.h"
#include "device/Clipboard.h"
#include "device/Facebook.h"
#include "engine/scene/Registry.h"
#include "engine/ui/InputField.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "social/rules/SocialDialogs.h"
#include "social/views/SocialLook.h"
#include "state/rules/Player.h"
#include "ui/alerts/TinyTipsPage.h"

namespace Tavrelo::Game {

namespace {

constexpr std::string_view SHORT_ID_FIELD = "AddShortIDContent/InputIDField";
constexpr std::string_view SHORT_ID_BUTTON = "AddShortIDContent/ButtonAdd";
constexpr std::string_view NATIVE_INVITE_BUTTON = "InviteIDContent/ButtonNative";
constexpr std::string_view FACEBOOK_INVITE_BUTTON = "InviteIDContent/ButtonFaceBook";

void OnClickOwnShortID() {
    Device::Service<Device::Clipboard>().SetText(Player().GetUserModel().shortId);
    TinyTipsPage::OpenWithTips(Tr("setting.account.tiny.desc.copyNameSuccess"));
}

void OnClickInviteFriendsFromNative() {
    AppContext::Instance().PerformNativeShareGame();
}

void OnClickInviteFriendsFromFacebook() {
    AppContext::Instance().PerformSNSShareGame(SNSPlatform::Facebook);
}

void OnClickAddFriendsFromFacebook() {
    AppContext::Instance().PerformSNSAddFriendList(SNSPlatform::Facebook);
}

// Shared by both success messages, so adding by short ID and adding through Facebook finish in the
// same way.
void OnFriendsAdded() {
    SocialDialogs::EndWaiting();
    UIManager::Instance().CloseUI(UIType::SocialInviteCanvas);
}

} // namespace

LUMFERN_COMPONENT(SocialInviteContentView);
LUMFERN_COMPONENT(SocialInvitePage);

void SocialInviteContentView::OnCreate() {
    SetupListener();
    if (!Device::Service<Device::Facebook>().IsInitialized()) {
        LeaveOutFacebook();
    }
}

void SocialInviteContentView::SetupListener() {
    WhenClicked("InviteIDContent/TextShortID", &OnClickOwnShortID);
    WhenClicked(NATIVE_INVITE_BUTTON, &OnClickInviteFriendsFromNative);
    WhenClicked(FACEBOOK_INVITE_BUTTON, &OnClickInviteFriendsFromFacebook);
    WhenClicked("AddFacebookContent/ButtonFaceBook", &OnClickAddFriendsFromFacebook);
    WhenClicked(SHORT_ID_BUTTON, &SocialInviteContentView::OnClickAddFriendByShortID);
    Child<InputField>(SHORT_ID_FIELD).onValueChanged.Add(this, [this](const std::string&) {
        OnInputShortIDFieldChanged();
    });
}

// The China edition does not start Facebook on Android, so its buttons would do nothing.
void SocialInviteContentView::LeaveOutFacebook() {
    constexpr float AREA_GAP = 30;
    SetActiveAt(FACEBOOK_INVITE_BUTTON, false);
    // With its neighbour hidden, the native button goes to anchored x 0.
    Child(NATIVE_INVITE_BUTTON).SetAnchoredX(0);

    Node& area = Child("AddFacebookContent");
    area.SetActive(false);
    Node& dialog = *GetNode().Parent();
    // The dialog loses the height of the hidden area and the gap: an area 200 high takes off 230.
    // Each call shrinks it again, so this must run once per dialog, which the call from OnCreate
    // ensures.
    dialog.SetSize(dialog.Size() - Vec2(0, area.Size().y + AREA_GAP));
}

void SocialInviteContentView::OnEnable() {
    using enum MessageType;
    UpdateContent();
    Subscribe(Model_Social_AddFriendByShortIDSuccessed, this, [] { OnFriendsAdded(); });
    Subscribe(Model_Social_AddFriendsInfoBySNSIDSuccessed, this, [] { OnFriendsAdded(); });
    // The friends tab, which lies beneath, ends the wait and tells the reason when a request fails.
}

void SocialInviteContentView::OnUpdate() {
    // Adds the flag on every update for as long as the field has the focus, not just when typing
    // starts.
    if (Child<InputField>(SHORT_ID_FIELD).IsFocused()) {
        AppContext::Instance().AddRelauchFlag(RelauchFlag::Input);
    }
}

void SocialInviteContentView::UpdateContent() {
    SetTextAt("InviteIDContent/TextShortID",
              Tr("social.invite.yourID") +
                  fmt::format("<color=#9cdd36>{}</color>", Player().GetUserModel().shortId));
    // Back to the look for false on each enable. Only the sprite changes: the click handler stays
    // wired, and the first edit of the field switches the look.
    SetSpriteAt(SHORT_ID_BUTTON, SocialLook::OrangeButton(false));
}

void SocialInviteContentView::OnInputShortIDFieldChanged() {
    SetSpriteAt(SHORT_ID_BUTTON, SocialLook::OrangeButton(true));
}

void SocialInviteContentView::OnClickAddFriendByShortID() {
    // An empty field goes to the server too, which answers that there is no such player.
    const std::string shortId = Child<InputField>(SHORT_ID_FIELD).GetText();
    // A text equal to the localized prompt counts as nothing entered, so no request is sent.
    if (shortId == Tr("social.invite.enter.textInput")) {
        return;
    }
    // The wait begins before the request goes out, so that the answer, whenever it comes, finds it
    // there to be ended.
    SocialDialogs::BeginWaiting();
    AppContext::Instance().RequestAddFriendByShortID(shortId);
}

void SocialInvitePage::OnCreate() {
    WhenClicked("root/bg_alert/btn_close", [this] { ClosePage(); });
}

} // namespace Tavrelo::Game
