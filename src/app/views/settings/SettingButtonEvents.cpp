/*
 * Turns the event of a tapped settings row into an action. RunSettingButtonEvent is the single
 * entry: it looks for a notification switch first, then for a handler in a table. Some handlers
 * act at once through SettingActions or AppContext, and others open a page or a dialog. Linking an
 * account and flipping a switch kept on the server go out as messages, which the settings tabs
 * receive and carry out.
 */
#include "app/views/settings/SettingButtonEvents.h"

#include "app/rules/AppContext.h"
#include "app/rules/SettingActions.h"
#include "app/views/settings/AccountDialogs.h"
#include "app/views/settings/NotificationSwitches.h"
#include "device/Achievements.h"
#include "engine/core/Log.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

namespace {

// A bound account leads to a question before anything is unlinked, while an unbound one starts
// connecting at once. Both messages carry the platform under the same key, and the receivers read
// it by that key.
void ConnectOrOfferToDisconnect(SNSPlatform platform) {
    const bool isBound = Player().HasBindedSNSPlatform(platform);
    Send(isBound ? MessageType::View_Setting_ShowDisconnectSNSAlert : MessageType::View_Setting_ConnectSNS,
         {{"SNSPlatform", platform}});
}

void OnNotificationButtonClicked(const NotificationSwitch& notification) {
    // The message holds the event rather than the field, and SettingContentView looks the switch
    // up again to toggle it on the server. A switch that is not on the server is toggled here
    // directly.
    if (notification.isOnServer) {
        Send(MessageType::View_Setting_Button_Click, {{"ButtonType", notification.event}});
    } else {
        SettingActions::ToggleReminder(notification.field);
    }
}

void OnBGMButtonClicked() {
    SettingActions::StepMusicVolume();
}

void OnSoundButtonClicked() {
    SettingActions::StepSoundVolume();
}

void OnLanguageButtonClicked() {
    UIManager::Instance().OpenUI(UIType::SettingLanguageCanvas);
}

void OnGDRPButtonClicked() {
    AppContext::OpenPrivacyPolicy();
}

void OnEnergyTipsTimeNotificationButtonClicked() {
    SettingActions::StepReminderHour();
}

void OnBackupButtonClicked() {
    SettingActions::BackUp();
}

void OnFacebookButtonClicked() {
    if (SettingActions::RequireServer()) {
        ConnectOrOfferToDisconnect(SNSPlatform::Facebook);
    }
}

void OnGooglePlayButtonClicked() {
    if (!SettingActions::RequireServer()) {
        return;
    }
    // A bound Google Play account gets the achievements screen instead of the disconnect dialog,
    // which is why the cell labels this button as open rather than unbind. If the player signs out
    // on that screen, the account tab hears of it through View_AchievementsUI_SignOut.
    if (Player().HasBindedSNSPlatform(SNSPlatform::GooglePlay)) {
        AppContext::Instance().AddRelauchFlag(RelauchFlag::GooglePlay_Achievements);
        Device::Service<Device::Achievements>().ShowAchievementsUI();
    } else {
        ConnectOrOfferToDisconnect(SNSPlatform::GooglePlay);
    }
}

void OnTapTapButtonClicked() {
    ConnectOrOfferToDisconnect(SNSPlatform::TapTap);
}

void OnDeleteAccountButtonClick() {
    AccountDialogs::ShowDeleteAccountAlertView();
}

void OnRateUsButtonClicked() {
    AppContext::Instance().ShowRateGameAlert(1);
}

void OnGoToForumButtonClicked() {
    AppContext::OpenUrlOrTellUnavailable(AppContext::BBSUrl());
}

void OnGoToOtherGamesButtonClicked() {
    UIManager::Instance().OpenUI(UIType::OtherGamesCanvas);
}

void OnFaqButtonClicked() {
    AppContext::OpenHelp();
}

void OnLikeUsFaceBookButtonClicked() {
    // The same check decides whether the cell shows the reward badge on this row.
    SettingActions::FollowUs(AppContext::Instance().CanShowLikeUsGameReward());
}

void OnCreditsButtonClicked() {
    UIManager::Instance().OpenUI(UIType::CreditsCanvas);
}

// The tutorial and the FAQ rows share one handler and open the same help. A new row event needs an
// entry here unless FindNotificationSwitch knows it, or a tap only logs an error.
const std::map<SettingButtonEvents, void (*)()> SETTING_BUTTON_HANDLERS{
    {SettingButtonEvents::BGMButtonClicked, &OnBGMButtonClicked},
    {SettingButtonEvents::SoundButtonClicked, &OnSoundButtonClicked},
    {SettingButtonEvents::LanguageButtonClicked, &OnLanguageButtonClicked},
    {SettingButtonEvents::GDPRButtonClicked, &OnGDRPButtonClicked},
    {SettingButtonEvents::EnergyTipsTimeNotificationButtonClicked,
     &OnEnergyTipsTimeNotificationButtonClicked},
    {SettingButtonEvents::BackupButtonClicked, &OnBackupButtonClicked},
    {SettingButtonEvents::FacebookButtonClicked, &OnFacebookButtonClicked},
    {SettingButtonEvents::GooglePlayButtonClicked, &OnGooglePlayButtonClicked},
    {SettingButtonEvents::TapTapButtonClicked, &OnTapTapButtonClicked},
    {SettingButtonEvents::DeleteAccount, &OnDeleteAccountButtonClick},
    {SettingButtonEvents::RateUsButtonClicked, &OnRateUsButtonClicked},
    {SettingButtonEvents::GoToForumButtonClicked, &OnGoToForumButtonClicked},
    {SettingButtonEvents::GoToOtherGamesButtonClicked, &OnGoToOtherGamesButtonClicked},
    {SettingButtonEvents::TutorialButtonClicked, &OnFaqButtonClicked},
    {SettingButtonEvents::FaqButtonClicked, &OnFaqButtonClicked},
    {SettingButtonEvents::LikeUsFaceBookButtonClicked, &OnLikeUsFaceBookButtonClicked},
    {SettingButtonEvents::CreditsButtonClicked, &OnCreditsButtonClicked},
};

} // namespace

// The notification switches need no entries in the table because they are matched first. The
// reminder hour is not a switch and has its own handler.
void RunSettingButtonEvent(SettingButtonEvents event) {
    if (const NotificationSwitch* notification = FindNotificationSwitch(event)) {
        OnNotificationButtonClicked(*notification);
    } else if (SETTING_BUTTON_HANDLERS.contains(event)) {
        SETTING_BUTTON_HANDLERS.at(event)();
    } else {
        Log::Error("Unsupport event type:{}", ToInt(event));
    }
}

} // namespace Tavrelo::Game
