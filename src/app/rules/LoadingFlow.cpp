/*
 * Takes the player from the loading scene to the main scene. OnEnable subscribes to the messages
 * and starts LogIn, which waits for consent and the storage permission before it starts the
 * progress routine and the login. The login's result comes back as a message: success sets
 * m_notKeep, which RunProgress waits for near the end of the bar, and failure picks one alert.
 * Trouble with the data folder ends the flow before consent, so neither the bar nor the login
 * starts. The last step is the gate in TDSManager, whose callback loads the main scene.
 */
#include "app/rules/LoadingFlow.h"

#include "app/rules/APIManager.h"
#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "app/rules/AppModel.h"
#include "app/rules/TDSManager.h"
#include "device/Permissions.h"
#include "device/Settings.h"
#include "device/StepSensor.h"
#include "engine/core/DiskRoom.h"
#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/StyledText.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "ui/alerts/AlertController.h"
#include "ui/alerts/AlertPage.h"

namespace Tavrelo::Game {
namespace {

// The bar moves one step a frame: from 0.1, sixteen steps of 0.05 bring it to about 0.9 and two
// more to about 1. Above PROGRESS_BEFORE_LOGIN each further step first needs the login and the
// permission.
constexpr float FIRST_PROGRESS = 0.1f;
constexpr float PROGRESS_STEP = 0.05f;
constexpr float PROGRESS_BEFORE_LOGIN = 0.9f;

// An empty text falls back to the general connection message. Retry closes the alert before it
// relaunches the app, so the login is tried again from the start.
void ShowLoginFailedAlert(const std::string& text) {
    const auto retry = [] {
        AlertPage::OnCloseClicked();
        AppContext::Instance().RelaunchApp();
    };
    AlertController::ShowAlert_SingleActionButtonStyle(Tr("alert.connectionerror.title"),
                                                       text.empty() ? Tr("alert.connectionerror.desc") : text,
                                                       Tr("alert.retry"), retry);
}

// Nothing the game does can mend the file, so the player is told which it is and may close the game to mend
// it.
void ShowOwnServerAlert(const Path& file) {
    // Shortens the path to its last folder and the file name: "/data/save/player.json" is shown as
    // "save/player.json".
    const std::string name = (file.parent_path().filename() / file.filename()).string();
    AlertController::ShowAlert_SingleActionButtonStyle(Tr("alert.ownserver.title"),
                                                       Tr("alert.ownserver.desc", WholePath(name)),
                                                       Tr("quit.quit"), &AppContext::QuitApp);
}

// The server inside the game writes at every login, on the phone's own disk.
bool IsOwnServerOutOfRoom() {
    const AppContext& app = AppContext::Instance();
    // The disk is only looked at when the game has its own server or that server is in trouble; a
    // failed login without either is never blamed on a full disk.
    return (app.hasOwnServer || app.ownServerTrouble) && DiskRoom::IsFull(Device::DataFolder());
}

// Names the folder the game cannot use. Quitting is the only action offered, since LogIn has
// already given up when this shows.
void ShowDataFolderAlert(const Path& folder) {
    AlertController::ShowAlert_SingleActionButtonStyle(
        Tr("alert.datafolder.title"), Tr("alert.datafolder.desc", WholePath(folder.string())),
        Tr("quit.quit"), &AppContext::QuitApp);
}

void ShowDiskFullAlert(const Path& folder) {
    AlertController::ShowAlert_SingleActionButtonStyle(Tr("alert.diskfull.title"),
                                                       Tr("alert.diskfull.desc", WholePath(folder.string())),
                                                       Tr("quit.quit"), &AppContext::QuitApp);
}

void GotoAppStore() {
    AppContext::OpenUrlOrTellUnavailable(AppContext::StorePageUrl());
}

// Takes text keys, not finished texts, and translates them here. The button leads to the store
// page, because a new login from the same package would meet the same refusal.
void ShowDownloadPackageAlert(const std::string& titleKey, const std::string& textKey) {
    AlertController::ShowAlert_SingleActionButtonStyle(Tr(titleKey), Tr(textKey),
                                                       Tr("alert.button.download.package"), &GotoAppStore);
}

// The button only opens the settings page and leaves m_hasPermission alone. LogIn goes on waiting
// until a message reports the permission as granted.
void ShowStoragePermissionAlert() {
    const auto openSettings = [] {
        AlertPage::OnCloseClicked();
        AppContext::Instance().OnSendSettingPermissionPage();
    };
    AlertController::ShowAlert_SingleActionButtonStyle(
        Tr("permission.writeStorage.needByGame.title"), Tr("permission.writeStorage.needByGame.desc"),
        Tr("permission.writeStorage.needByGame.yes"), openSettings);
    Analytics::LogEvent("no_file_permission");
}

// The consent page sets the flag when the player agrees.
Routine AskForConsent() {
    AppModel& appModel = AppContext::Instance().appModel();
    // Despite its name, the flag means that consent is settled. It is set here without asking,
    // except in the China edition on Android, where a player who has not agreed yet gets the page.
    if (!APIManager::IsChinaModify() || !Device::IsAndroid()) {
        appModel.isShowGDRPAlert = true;
    }
    if (!appModel.isShowGDRPAlert) {
        UIManager::Instance().OpenUI(UIType::GDPRAlertCanvas, AssetSourceType::AssetBundle, "prefab_gdpr",
                                     "GDPRAlertCanvas");
    }
    co_await Until([&appModel] { return appModel.isShowGDRPAlert; });
}

void PreloadSdk() {
    // The exchange lets the sensor's provider start only on the first pass. It also sets the flag
    // that LogIn reads to decide on the permission check, so this must run after that check.
    if (!std::exchange(AppContext::Instance().IsFirstLoadFinished, true)) {
        Device::Service<Device::StepSensor>().InitSDKProvider();
    }
}

// The gate may answer after a soft restart has dropped the player and asked for the loading scene.
void EnterMainScene() {
    if (HasPlayer()) {
        Scene::Load(AppContext::MAIN_SCENE);
    }
}

} // namespace

float LoadingFlow::Progress() const {
    // The steps are added in floating point, so a sum just short of 1 gets one more step and ends
    // near 1.05. The clamp keeps that from the page.
    return std::min(m_progress, 1.0f);
}

// Subscribes before LogIn starts, so that no answer to the permission request or the login can
// arrive unheard. A successful hot patch also leads to PerformMemberLogin, without the waits in
// LogIn.
void LoadingFlow::OnEnable() {
    Subscribe(MessageType::Game_HotPatchSuccessed, this, &LoadingFlow::PerformMemberLogin);
    Subscribe(MessageType::Game_HotPatchFailed, this, &LoadingFlow::OnHotPatchFailed);
    Subscribe(MessageType::Model_LoginFlow_LoginSuccessed, this, &LoadingFlow::OnLoginSucceeded);
    Subscribe(MessageType::Model_LoginFlow_LoginFailed, this, &LoadingFlow::OnLoginFailed);
    Subscribe(MessageType::Model_Permission_Needed, this, &LoadingFlow::OnPermissionChanged);
    Subscribe(MessageType::Model_Permission_Granted, this, &LoadingFlow::OnPermissionChanged);
    Subscribe(MessageType::Model_Permission_Denied, this, &LoadingFlow::OnPermissionChanged);
    Scheduler::Start(this, LogIn());
}

void LoadingFlow::OnDisable() {
    UnsubscribeAll(this);
}

Routine LoadingFlow::LogIn() {
    co_await NextFrame();
    if (const std::optional<Path>& folder = AppContext::Instance().dataFolderTrouble) {
        // A full disk can be the reason why the folder is unusable, so it is tested first and gets
        // its own advice.
        if (DiskRoom::IsFull(*folder)) {
            ShowDiskFullAlert(*folder);
        } else {
            ShowDataFolderAlert(*folder);
        }
        co_return;
    }
    co_await AskForConsent();

    AppContext& app = AppContext::Instance();
    if (!app.IsFirstLoadFinished && app.NeedWriteStoragePermission()) {
        // Cleared before the check, because an answer that came during the call would otherwise be
        // overwritten and the wait below would never end.
        m_hasPermission = false;
        app.CheckAndroidMarsalPermission();
    }
    // The flag starts as true, so this passes at once when no permission had to be asked for.
    co_await Until([this] { return m_hasPermission; });

    // The bar runs beside the login instead of after it, so it already moves while the answer is
    // awaited.
    Scheduler::Start(this, RunProgress());
    PreloadSdk();
    PerformMemberLogin();
}

Routine LoadingFlow::RunProgress() {
    // Both conditions are read afresh at each wait, since a later message that the permission is
    // needed can clear m_hasPermission again.
    const auto mayFinish = [this] { return m_notKeep && m_hasPermission; };
    m_progress = FIRST_PROGRESS;
    while (m_progress < 1.0f) {
        if (m_progress > PROGRESS_BEFORE_LOGIN) {
            co_await Until(mayFinish);
        }
        m_progress += PROGRESS_STEP;
        co_await NextFrame();
    }
    // The last step is followed by a frame in which the permission may have changed, so the
    // conditions are checked once more before the gate.
    co_await Until(mayFinish);

    TDSManager::Instance().Init();
    co_await NextFrame();
    TDSManager::Instance().CheckAntiAddiction(Guard(this, &EnterMainScene));
}

// Picks the login that fits the running mode. The totally offline mode sends none: it shows the
// failure alert with its general text, and the bar keeps waiting because m_notKeep stays false.
void LoadingFlow::PerformMemberLogin() {
    AppContext& app = AppContext::Instance();
    switch (app.runningMode) {
    case AppRunningMode::SelfServerDownMode:
        app.MemberLogin_SelfServerDownMode();
        break;
    case AppRunningMode::TotallyOfflineMode:
        ShowLoginFailedAlert("");
        break;
    case AppRunningMode::Debug_OfflineMode:
        app.MemberLogin_Debug_OfflineMode();
        break;
    default:
        app.MemberLogin();
    }
}

// Only noted in the log, because the login does not wait for the patch.
void LoadingFlow::OnHotPatchFailed() {
    Log::Info("The script package reports that its patch failed");
}

void LoadingFlow::OnLoginSucceeded() {
    m_notKeep = true;
    Analytics::Instance().InitTracking();
}

void LoadingFlow::OnLoginFailed(const Message& message) {
    const int code = message.Get<int>("errorCode");
    const std::optional<Path>& trouble = AppContext::Instance().ownServerTrouble;
    // The order of these cases matters. A full disk comes before the server's own trouble, as it
    // may be the cause of it, and the error code only counts when neither applies.
    if (IsOwnServerOutOfRoom()) {
        ShowDiskFullAlert(Device::DataFolder());
    } else if (trouble) {
        ShowOwnServerAlert(*trouble);
    } else if (code == APIManager::INVALID_PACKAGE) {
        ShowDownloadPackageAlert("alert.invalidpackage.title", "alert.invalidpackage.desc");
    } else if (code == APIManager::MUST_UPGRADE) {
        ShowDownloadPackageAlert("alert.mustupgrade.title", "alert.mustupgrade.desc");
    } else {
        ShowLoginFailedAlert(message.Get<std::string>("errorMessage"));
    }
}

void LoadingFlow::OnPermissionChanged(const Message& message) {
    if (message.Get<int>("permission") != ToInt(Device::Permission::Storage)) {
        return;
    }
    // A refusal shows the alert and leaves the flag as it is. Of the other two messages, "needed"
    // clears the flag and "granted" sets it, which lets LogIn go on.
    if (message.Is(MessageType::Model_Permission_Denied)) {
        ShowStoragePermissionAlert();
    } else {
        m_hasPermission = message.Is(MessageType::Model_Permission_Granted);
    }
}

} // namespace Tavrelo::Game
