/*
 * Changes the current player's record in place and tells the settings by message to redraw. Local
 * switches take effect at once, while a switch of the server is flipped, uploaded, and settled
 * when one of two upload messages arrives. The pending switch and a weak pointer to its record
 * carry that state from the tap to the answer. A back-up waits for the same two messages through a
 * handler of its own.
 */
#include "app/rules/SettingActions.h"

#include "app/rules/AppContext.h"
#include "app/rules/Env.h"
#include "app/rules/PushController.h"
#include "engine/core/Statics.h"
#include "engine/text/StyledText.h"
#include "framework/AudioManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "framework/Util.h"
#include "state/rules/Player.h"
#include "ui/alerts/AlertController.h"
#include "ui/alerts/AlertPage.h"

namespace Tavrelo::Game {
namespace {

constexpr int LAST_REMINDER_HOUR = 23;

constexpr int VOLUME_LEVELS = 4;

// High goes round to Mute.
VolumeType NextVolume(VolumeType volume) {
    // The second remainder keeps the result within 0 to 3 even for a negative stored value: 3
    // gives 4 % 4 = 0, and -3 gives (-2 + 4) % 4 = 2.
    return VolumeType(((ToInt(volume) + 1) % VOLUME_LEVELS + VOLUME_LEVELS) % VOLUME_LEVELS);
}

void RedrawSettings() {
    Send(MessageType::View_Setting_Setting_Reload);
}

} // namespace

SettingActions& SettingActions::Instance() {
    return Static<SettingActions>();
}

void SettingActions::StepMusicVolume() {
    VolumeType& volume = Player().GetUserModel().BGMType;
    // NextVolume reads the model, so storing the new level before this call would hand the manager
    // a level too far.
    AudioManager::Instance().SwitchBGMVolume(NextVolume(volume));
    volume = NextVolume(volume);
    RedrawSettings();
}

void SettingActions::StepSoundVolume() {
    VolumeType& volume = Player().GetUserModel().SoundType;
    volume = NextVolume(volume);
    RedrawSettings();
}

void SettingActions::StepReminderHour() {
    int& hour = Player().GetUserModel().EnergyTipsTimeNotification;
    // 22 gives 23, and 23 or any larger stored value goes back to 0.
    hour = hour >= LAST_REMINDER_HOUR ? 0 : hour + 1;
    ScheduleLocalPushes();
    RedrawSettings();
}

void SettingActions::ToggleReminder(Switch reminder) {
    bool& isOn = Player().GetUserModel().*reminder;
    isOn = !isOn;
    ScheduleLocalPushes();
    RedrawSettings();
}

void SettingActions::ToggleOnServer(Switch notice) {
    // A second tap is ignored while the same record waits for its answer. A switch left pending
    // for another record does not block, since the pointers then differ.
    const bool isBusy = m_pendingSwitch && m_pendingPlayer.lock() == Player().SharedUserModel();
    if (isBusy || !RequireServer()) {
        return;
    }
    UIManager::Instance().OpenUI(UIType::WaitingIndicatorCanvas);
    m_pendingSwitch = notice;
    m_pendingPlayer = Player().SharedUserModel();
    bool& isOn = Player().GetUserModel().*notice;
    isOn = !isOn;

    // Old handlers go first, or one answer could run OnUploadEnded twice, the second time with no
    // switch pending. The new ones stand before MemberUpdate starts, so that even an immediate
    // answer is heard.
    UnsubscribeAll(this);
    Subscribe(MessageType::Model_LoginFlow_MemberUpdateSuccessed, this, [this] { OnUploadEnded(true); });
    Subscribe(MessageType::Model_LoginFlow_MemberUpdateFailed, this, [this] { OnUploadEnded(false); });
    AppContext::Instance().MemberUpdate(false);
}

void SettingActions::OnUploadEnded(bool succeeded) {
    // Later uploads have nothing to do with this switch.
    UnsubscribeAll(this);
    const Switch notice = std::exchange(m_pendingSwitch, nullptr);
    const std::shared_ptr<UserModel> record = m_pendingPlayer.lock();
    const UserContext* current = AppContext::Instance().GetUserContext();
    // The answer counts only while the flipped record is still the current one.
    if (!current || current->SharedUserModel() != record) {
        return;
    }
    UIManager::Instance().CloseUI(UIType::WaitingIndicatorCanvas);
    if (succeeded) {
        ScheduleLocalPushes();
    } else {
        (*record).*notice = !((*record).*notice);
    }
    RedrawSettings();
}

bool SettingActions::Rename(const std::string& name) {
    // The length is in graphemes, not bytes: eight Chinese characters pass although they take 24
    // bytes in UTF-8.
    if (name.empty() || CountGraphemes(name) > MAX_NAME_LENGTH) {
        return false;
    }
    Player().GetUserModel().userName = name;
    return true;
}

void SettingActions::BackUp() {
    if (!RequireServer()) {
        return;
    }
    UIManager::Instance().OpenUI(UIType::WaitingIndicatorCanvas);
    SettingActions& self = Instance();
    for (const MessageType outcome : {MessageType::Model_LoginFlow_MemberUpdateSuccessed,
                                      MessageType::Model_LoginFlow_MemberUpdateFailed}) {
        // Keeps one handler for each message when a back-up starts before the last one was
        // answered.
        Unsubscribe(outcome, &self, &SettingActions::OnBackUpEnded);
        Subscribe(outcome, &self, &SettingActions::OnBackUpEnded);
    }
    AppContext::Instance().MemberUpdate(true);
    Player().SaveUserModel_DB_All();
}

void SettingActions::OnBackUpEnded() {
    // Both go, whichever message came, or the other would react to a later upload. UnsubscribeAll
    // would also drop the handlers of a pending switch.
    Unsubscribe(MessageType::Model_LoginFlow_MemberUpdateSuccessed, this, &SettingActions::OnBackUpEnded);
    Unsubscribe(MessageType::Model_LoginFlow_MemberUpdateFailed, this, &SettingActions::OnBackUpEnded);
    // The settings may have closed meanwhile.
    if (UIManager::Instance().HasOpenUI(UIType::WaitingIndicatorCanvas)) {
        UIManager::Instance().CloseUI(UIType::WaitingIndicatorCanvas);
    }
}

void SettingActions::Rate() {
    AppContext& app = AppContext::Instance();
    app.appModel().RateGameOption = RateGameOptions::RateGame;
    app.appModel().RatedGameVersion = Env::VERSION;
    if (app.CanShowRateGameReward()) {
        Player().GetUserModel().IsRated = true;
        Player().EarnCurrency(CurrencyType::Ruby, AppContext::RUBY_REWARD_FOR_RATE);
    }
    // The game has a store page only on Android.
    if (Util::IsAndroidPlatform()) {
        AppContext::OpenUrlOrTellUnavailable(AppContext::StorePageUrl());
    }
    RedrawSettings();
}

void SettingActions::FollowUs(bool isRewarded) {
    // The exchange sets the flag and yields its former value, so a second rewarded call pays
    // nothing. Without a reward the flag stays untouched, and the reward can still be earned
    // later.
    if (isRewarded && !std::exchange(Player().GetUserModel().IsLikeUs, true)) {
        Player().EarnCurrency(CurrencyType::Ruby, AppContext::RUBY_REWARD_FOR_LIKE);
    }
    AppContext::OpenUrlOrTellUnavailable(AppContext::SocialPageUrl());
}

void SettingActions::GiveFeedback() {
    AppContext::Instance().appModel().RateGameOption = RateGameOptions::Feedback;
    AppContext::OpenUrlOrTellUnavailable(AppContext::BBSUrl());
}

bool SettingActions::RequireServer() {
    if (!AppContext::Instance().IsNormalMode()) {
        AlertController::ShowAlert_ServerUnderMaintainence(&AlertPage::OnCloseClicked);
        return false;
    }
    return true;
}

void SettingActions::ScheduleLocalPushes() {
    // Cancelling comes first, since afterwards it would take the new pushes away too.
    PushController::CancelAllLocalNotifications();
    Player().ScheduleLocalPushes();
}

} // namespace Tavrelo::Game
