#include "social/views/friends/SocialInvitePage.h"

#include "app/rules/AppContext.h"
#include "device/Clipboard.h"
#include "engine/core/Strings.h"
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

} // namespace

LUMFERN_COMPONENT(SocialInviteContentView);
LUMFERN_COMPONENT(SocialInvitePage);

void SocialInviteContentView::OnCreate() {
    WhenClicked("InviteIDContent/TextShortID", [] {
        Device::Service<Device::Clipboard>().SetText(Player().GetUserModel().shortId);
        TinyTipsPage::OpenWithTips(Tr("setting.account.tiny.desc.copyNameSuccess"));
    });
    WhenClicked("InviteIDContent/ButtonNative", [] { AppContext::Instance().PerformNativeShareGame(); });
    WhenClicked("InviteIDContent/ButtonFaceBook",
                [] { AppContext::Instance().PerformSNSShareGame(SNSPlatform::Facebook); });
    WhenClicked("AddFacebookContent/ButtonFaceBook",
                [] { AppContext::Instance().PerformSNSAddFriendList(SNSPlatform::Facebook); });
    WhenClicked(SHORT_ID_BUTTON, &SocialInviteContentView::OnClickAddFriendByShortID);
    Child<InputField>(SHORT_ID_FIELD).onValueChanged.Add(this, [this](const std::string&) {
        SetSpriteAt(SHORT_ID_BUTTON, SocialLook::OrangeButton(true));
    });
}

void SocialInviteContentView::OnEnable() {
    using enum MessageType;
    UpdateContent();
    for (const MessageType added :
         {Model_Social_AddFriendByShortIDSuccessed, Model_Social_AddFriendsInfoBySNSIDSuccessed}) {
        Subscribe(added, this, [] {
            SocialDialogs::EndWaiting();
            UIManager::Instance().CloseUI(UIType::SocialInviteCanvas);
        });
    }
    // The friends tab, which lies beneath, ends the wait and tells the reason when a request fails.
}

void SocialInviteContentView::OnUpdate() {
    if (Child<InputField>(SHORT_ID_FIELD).IsFocused()) {
        AppContext::Instance().AddRelauchFlag(RelauchFlag::Input);
    }
}

void SocialInviteContentView::UpdateContent() {
    SetTextAt("InviteIDContent/TextShortID",
              fmt::format("{} <color=#9cdd36>{}</color>", Tr("social.invite.yourID"),
                          Player().GetUserModel().shortId));
    SetSpriteAt(SHORT_ID_BUTTON, SocialLook::OrangeButton(false));
}

void SocialInviteContentView::OnClickAddFriendByShortID() {
    auto& field = Child<InputField>(SHORT_ID_FIELD);
    const std::string shortId(Trim(field.GetText()));
    if (shortId.empty()) {
        field.Focus();
        return;
    }
    SocialDialogs::BeginWaiting();
    AppContext::Instance().RequestAddFriendByShortID(shortId);
}

void SocialInvitePage::OnCreate() {
    WhenClicked("root/bg_alert/btn_close", [this] { ClosePage(); });
}

} // namespace Tavrelo::Game
