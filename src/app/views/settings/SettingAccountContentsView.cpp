/*
 * Fills the account tab from the player's record and keeps it in step with the login messages.
 * UpdateComponent writes the header and SetupViewModels builds the rows, while ForceReloadData
 * does both. A tap on a binding row comes back here as a message, and the handler passes it on to
 * AppContext. Requests that take time open a waiting indicator, which OnViewReload or OnResetView
 * closes when an outcome message arrives. The avatar list is refilled on every enable and grows
 * when the record or Facebook brings a picture that it lacks.
 */
#include "app/views/settings/SettingAccountContentsView.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "app/rules/SettingActions.h"
#include "app/views/settings/AccountDialogs.h"
#include "device/Clipboard.h"
#include "engine/scene/Registry.h"
#include "engine/ui/InputField.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "framework/Util.h"
#include "social/views/SocialAvatarUtil.h"
#include "state/rules/Player.h"
#include "ui/alerts/TinyTipsPage.h"

namespace Tavrelo::Game {
namespace {

constexpr std::string_view NAME_FIELD = "Account/MessagePanel/InputWrite";
constexpr std::string_view AVATAR_BUTTON = "Account/Photograph_BG";
constexpr int NUMBERED_AVATARS = 9;

// Failures stand beside successes here because each of them ends a wait: OnViewReload closes the
// indicator. An outcome left out of this list and without a handler of its own would leave the
// indicator open. The successful connect and disconnect are absent since OnEnable gives them their
// own handlers.
constexpr MessageType ACCOUNT_OUTCOMES[] = {
    MessageType::View_Setting_Account_Reload,
    MessageType::Model_LoginFlow_MemberUpdateSuccessed,
    MessageType::Model_LoginFlow_MemberUpdateFailed,
    MessageType::Model_LoginFLow_GetUserNameSuccessed,
    MessageType::View_LoginFlow_DataConflict_UseCloudDataFinished,
    MessageType::View_LoginFlow_DataConflict_UseLocalDataFinished,
    MessageType::Model_LoginFlow_AccountConnectFailed,
    MessageType::Model_LoginFlow_AccountDisconnectFailed,
};

void ShowWaitingIndicator() {
    UIManager::Instance().OpenUI(UIType::WaitingIndicatorCanvas);
}

// Only a bound account with an id sends the request whose answer ends the waiting.
void ShowWaitingForUnlinking(SNSPlatform platform) {
    // All three conditions are read from the player's record, so this must be called before
    // anything unlinks the account.
    const std::optional<SNSUserModel> account = Player().GetSNSUserModel(platform);
    if (Player().HasBindedSNSPlatform(platform) && account && !account->snsUserId.empty()) {
        ShowWaitingIndicator();
    }
}

// Signing out on the games service's own screen unlinks its account, which may have been unlinked already.
void ShowWaitingForGamesSignOut() {
    ShowWaitingForUnlinking(SNSPlatform::GooglePlay);
}

} // namespace

LUMFERN_COMPONENT(SettingAccountContentsView);

void SettingAccountContentsView::OnCreate() {
    SettingListView::OnCreate();
    Child<InputField>(NAME_FIELD).onEndEdit.Add(this, &SettingAccountContentsView::OnWriteFieldChanged);
    WhenClicked("Account/MessagePanel/ButtonCopy", &OnCopyButtonClicked);
    WhenClicked(AVATAR_BUTTON, &SettingAccountContentsView::OnClickChangeAvatarImage);
}

void SettingAccountContentsView::OnEnable() {
    // The list starts over at each enable, so pictures added earlier do not pile up. The default
    // picture has to come first and the list must not be empty, because AddAvatarChoice overwrites
    // the front entry.
    AvatarImageIconList = {SocialAvatarUtil::DEFAULT_AVATAR};
    for (int number = 1; number <= NUMBERED_AVATARS; ++number) {
        // The number is padded to two digits, so the loop adds bg_avatar_01 up to bg_avatar_09,
        // which makes ten choices with the default.
        AvatarImageIconList.push_back(fmt::format("bg_avatar_{:02}", number));
    }
    // With the flag cleared, the picture requested next is only added to the choices. It replaces
    // the avatar only after OnConnectSuccess has set the flag.
    isSetUserProfileFromSNS = false;
    AppContext::Instance().GetFacebookUserProfilePicture();

    using View = SettingAccountContentsView;
    for (const MessageType outcome : ACCOUNT_OUTCOMES) {
        Subscribe(outcome, this, &View::OnViewReload);
    }
    Subscribe(MessageType::Model_LoginFlow_AccountDisconnectSuccessed, this, &View::OnResetView);
    Subscribe(MessageType::View_Setting_ConnectSNS, this, &View::OnConnectSNS);
    Subscribe(MessageType::View_Setting_ShowDisconnectSNSAlert, this,
              &AccountDialogs::OnShowDisconnectSNSAlert);
    Subscribe(MessageType::View_Setting_DisconnectSNS, this, &View::OnDisconnectSNS);
    Subscribe(MessageType::View_AchievementsUI_SignOut, this, &ShowWaitingForGamesSignOut);
    Subscribe(MessageType::Model_LoginFlow_AccountConnectBegin, this, &ShowWaitingIndicator);
    Subscribe(MessageType::Model_LoginFlow_AccountConnectSuccessed, this, &View::OnConnectSuccess);
    Subscribe(MessageType::Model_Setting_Get_Facebook_Success, this, &View::OnGetUserProfileImageSuccess);
    SettingListView::OnEnable();
}

// The header goes first, then the base class reloads the rows. OnResetView calls the base version
// directly to leave the header alone.
void SettingAccountContentsView::ForceReloadData() {
    UpdateComponent();
    SettingListView::ForceReloadData();
}

void SettingAccountContentsView::UpdateComponent() {
    UserModel& record = Player().GetUserModel();
    // The default is written into the record itself, not just shown, so the code below and the
    // avatar button can rely on a name that is not empty.
    if (record.userProfileImage.empty()) {
        record.userProfileImage = SocialAvatarUtil::DEFAULT_AVATAR;
    }
    AddAvatarChoice(record.userProfileImage);
    Child<SocialAvatarUtil>(AVATAR_BUTTON).OnLoad(record.userProfileImage);
    SetTextAt("Account/MessagePanel/UserID", record.shortId);
    // A reload can arrive from a message while the player is typing. The field is left alone as
    // long as it has the focus, or the unfinished name would be overwritten.
    if (InputField& name = Child<InputField>(NAME_FIELD); !name.IsFocused()) {
        name.SetText(GetWriteFieldText());
    }
}

std::string SettingAccountContentsView::GetWriteFieldText() {
    const std::string& name = Player().GetUserModel().userName;
    return name.empty() ? Tr("setting.account.defualtname") : name;
}

void SettingAccountContentsView::OnWriteFieldChanged(const std::string& name) {
    // Editing also ends when a restart takes the page, and the player, away.
    if (!AppContext::Instance().GetUserContext()) {
        return;
    }
    // When the new name is refused, the field goes back to what the record holds, or to the
    // default text if the record has no name.
    if (!SettingActions::Rename(name)) {
        AccountDialogs::ShowWrongNameAlert();
        Child<InputField>(NAME_FIELD).SetText(GetWriteFieldText());
    }
}

void SettingAccountContentsView::OnCopyButtonClicked() {
    // On other platforms a tap on the button does nothing, and no tip claims that something was
    // copied.
    if (Util::IsAndroidPlatform() || Util::IsIOSPlatform()) {
        Device::Service<Device::Clipboard>().SetText(Player().GetUserModel().shortId);
        TinyTipsPage::OpenWithTips(Tr("setting.account.tiny.desc.copyNameSuccess"));
    }
}

void SettingAccountContentsView::OnClickChangeAvatarImage() {
    std::string& avatar = Player().GetUserModel().userProfileImage;
    // Steps to the following picture and wraps at the end. With ten choices, an avatar at index 3
    // gives 4, and one at index 9 gives 10, which is out of range and becomes 0. An avatar that is
    // not in the list gives 11 and so also starts again at 0.
    const size_t next = std::ranges::find(AvatarImageIconList, avatar) - AvatarImageIconList.begin() + 1;
    avatar = AvatarImageIconList[next < AvatarImageIconList.size() ? next : 0];
    UpdateComponent();
}

void SettingAccountContentsView::AddAvatarChoice(const std::string& avatar) {
    // A new record names the default picture with its file ending.
    const bool isDefault = avatar.starts_with(SocialAvatarUtil::DEFAULT_AVATAR);
    // The front entry takes over the exact spelling used by the record. The search in
    // OnClickChangeAvatarImage compares whole strings, so it would otherwise miss the default, or
    // the same picture would be listed twice.
    if (isDefault) {
        AvatarImageIconList.front() = avatar;
    } else if (std::ranges::find(AvatarImageIconList, avatar) == AvatarImageIconList.end()) {
        AvatarImageIconList.push_back(avatar);
    }
}

// The backup row must stay first, because SizeForItemAtIndexPath gives the greater height to row
// 0. The list has three rows when IsChinaModify is true and four otherwise.
std::vector<SettingListView::Row> SettingAccountContentsView::SetupViewModels() {
    std::vector<Row> rows{BackupRow()};
    if (!APIManager::IsChinaModify()) {
        rows.push_back(BindingRow(false, SNSPlatform::GooglePlay, Event::GooglePlayButtonClicked,
                                  "icon_googlegame_setting", "Google Play"));
    }
    // TapTap takes the place of Facebook only when both conditions hold, so there is exactly one
    // of the two in the list.
    if (APIManager::IsChinaModify() && Util::IsAndroidPlatform()) {
        rows.push_back(BindingRow(true, SNSPlatform::TapTap, Event::TapTapButtonClicked,
                                  "icon_taptap_setting", "TapTap"));
    } else {
        rows.push_back(BindingRow(true, SNSPlatform::Facebook, Event::FacebookButtonClicked,
                                  "icon_fb_setting", Tr("setting.setting.facebook")));
    }
    rows.push_back(LinkRow(false, "icon_delete_setting", "deleteAccount.title", Event::DeleteAccount));
    return rows;
}

SettingListView::Row SettingAccountContentsView::BackupRow() {
    // A record that was never backed up gets a text of its own in place of a time. Otherwise the
    // stored server time is shown as local time.
    const UserModel& record = Player().GetUserModel();
    const std::string time = record.BackupTimeServerUTC.IsNever() ? Tr("setting.account.synTime.never")
                                                                  : record.BackupTimeLocal().ToString();
    return {.style = Style::Backup,
            .iconImageName = "icon_cloud_setting",
            .buttonTitleText = Tr("setting.account.synData"),
            .backUpDescText = Tr("setting.account.synTime", time),
            .buttonEvent = Event::BackupButtonClicked};
}

// The cell writes the binding state and offers the first-binding reward.
SettingListView::Row SettingAccountContentsView::BindingRow(bool isOdd, SNSPlatform platform, Event event,
                                                            std::string icon, std::string title) {
    // The second line stays empty here because ShowBindingState in the cell fills it. Only
    // Facebook has a reward, and the cell's OffersBindingReward leaves out the other two platforms
    // used on this tab, so a badge reading +0 does not appear.
    return {.style = Style::Binding,
            .isOdd = isOdd,
            .iconImageName = std::move(icon),
            .buttonTitleText = std::move(title),
            .buttonEvent = event,
            .rewardRuby = platform == SNSPlatform::Facebook ? AppContext::RUBY_REWARD_FOR_ACCOUNT_CONNECT : 0,
            .snsPlatform = platform,
            .isUsingEnglish = true};
}

// Common end of every wait except that for a successful disconnect, whether the outcome was good
// or bad.
void SettingAccountContentsView::OnViewReload() {
    ForceReloadData();
    UIManager::Instance().CloseUI(UIType::WaitingIndicatorCanvas);
}

// An unlinked account changes the rows only.
void SettingAccountContentsView::OnResetView() {
    UIManager::Instance().CloseUI(UIType::WaitingIndicatorCanvas);
    // The qualified call skips this class's override, so the avatar, name and id are not written
    // again.
    SettingListView::ForceReloadData();
}

void SettingAccountContentsView::OnConnectSNS(const Message& message) {
    // The key and the type must match what ConnectOrOfferToDisconnect puts in the message.
    AppContext::Instance().PerformSNSLogin(message.Get<SNSPlatform>("SNSPlatform"));
    ForceReloadData();
}

void SettingAccountContentsView::OnDisconnectSNS(const Message& message) {
    const auto platform = message.Get<SNSPlatform>("SNSPlatform");
    // The check for the waiting indicator reads the binding and the account id, so it comes before
    // the two logout calls, which may change them.
    ShowWaitingForUnlinking(platform);
    AppContext::Instance().PerformSNSLogout(platform);
    AppContext::Instance().PerformPlatformLogout(platform);
    ForceReloadData();
}

void SettingAccountContentsView::OnConnectSuccess(const Message& message) {
    // This message carries the platform as text under another key, unlike the View_Setting
    // messages, which carry the enum value. The flag is set before the request so that the answer
    // finds it set.
    if (message.Get<std::string>("platform") == ToString(SNSPlatform::Facebook)) {
        isSetUserProfileFromSNS = true;
        AppContext::Instance().GetFacebookUserProfilePicture();
    }
    OnViewReload();
}

void SettingAccountContentsView::OnGetUserProfileImageSuccess(const Message& message) {
    const auto address = message.Get<std::string>("profileImage");
    // The record is changed before UpdateComponent runs, since that method draws the avatar from
    // the record. Without the flag the picture only joins the choices and the current avatar
    // stays.
    if (isSetUserProfileFromSNS) {
        Player().GetUserModel().userProfileImage = address;
    }
    AddAvatarChoice(address);
    UpdateComponent();
}

} // namespace Tavrelo::Game
