/*
 * Starts the application's services, holds the current player's context and reacts to pause, focus
 * and quit. Init brings up preferences, scripts, storage and the app model before the steps that
 * read them. A login later passes its record to InitUserContext, which replaces the old context
 * and stores the new id in the app model. That model outlives each player, and is saved on login
 * and again on quitting.
 */
#include "app/rules/AppContext.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppModel.h"
#include "app/rules/CrashCapture.h"
#include "app/rules/DataNotices.h"
#include "app/scripts/ScriptPackage.h"
#include "device/Facebook.h"
#include "device/Firebase.h"
#include "device/PlayGames.h"
#include "device/Settings.h"
#include "engine/core/Strings.h"
#include "engine/scene/FrameLoop.h"
#include "engine/storage/Preferences.h"
#include "engine/text/StyledText.h"
#include "engine/ui/Screen.h"
#include "framework/AssetManager.h"
#include "framework/AudioManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "state/rules/Player.h"
#include "state/storage/DBController.h"
#include "state/storage/DataMigrateController.h"

namespace Tavrelo::Game {
namespace {

void SetFirebaseConsent() {
    Device::Service<Device::Firebase>().GrantConsent();
}

void OnFacebookInitComplete() {
    if (Device::Facebook& facebook = Device::Service<Device::Facebook>(); facebook.IsInitialized()) {
        facebook.ActivateApp();
    }
}

void StartSocialServices() {
    // Facebook runs on iOS in either edition and on Android in the world edition; Play Games only
    // in the latter.
    const bool isWorldOnAndroid = Device::IsAndroid() && !APIManager::IsChinaModify();
    if (isWorldOnAndroid || Device::IsIOS()) {
        Device::Service<Device::Facebook>().Init(&OnFacebookInitComplete);
    }
    if (isWorldOnAndroid) {
        Device::Service<Device::PlayGames>().Activate();
    }
}

} // namespace

AppContext::AppContext() = default;

AppContext::~AppContext() = default;

// The order matters. The script package is mended before it is loaded, the app model is loaded
// before migration and language setup read it, and the notices exist before TellOfDamagedAppModel
// is given them.
void AppContext::Init() {
    Preferences::Instance().Open(Device::DataFolder() / "preferences.json");
    ScriptPackage::MendInstalledPackage();
    ScriptPackage::LoadLuaFiles();
    if (!APIManager::IsChinaModify()) {
        StartFirebase();
    }
    DBController::StartDBWorker();
    LoadAppModel();
    HandleDataMigrate();
    m_crashCapture = std::make_unique<CrashCapture>();
    m_crashCapture->RegisterLogException();
    m_dataNotices = std::make_unique<DataNotices>();
    m_dataNotices->Start();
    TellOfDamagedAppModel(*m_dataNotices);
    StartSocialServices();
    SetDefaultLanguage();
    NoteChoicesAsKept();
}

void AppContext::StartFirebase() {
    // The answer may come after Init has moved on, so the flag stays false until then and consent
    // is granted only once Firebase is usable.
    Device::Service<Device::Firebase>().CheckDependencies(Guard(this, [this](bool isAvailable) {
        IsFirebaseAvaliable = isAvailable;
        if (isAvailable) {
            SetFirebaseConsent();
        }
    }));
}

void AppContext::HandleDataMigrate() {
    DataMigrateController::MigrateForPlantsInfoDB();
    DataMigrateController::MigrateOldSaveFile(UID_SELF_SERVER_DOWN_MODE);
    // The id comes from a stored file and is used to find a save file, so one that is not a proper
    // file name is skipped.
    if (Files::IsSafeName(CurrentUserId())) {
        DataMigrateController::MigrateOldSaveFile(CurrentUserId());
    }
}

void AppContext::SetDefaultLanguage() {
    LanguageInfo& language = appModel().currentLanguageInfo;
    // Looked up before the branch: on later starts the game's own entry for the language replaces
    // the stored one, so outdated details in the file do not survive.
    const std::optional<LanguageInfo> stored = LocalizationService::Instance().KnownLanguage(language);
    // A language the game does not have can only come from a damaged file, so it counts as never set.
    if (!std::exchange(appModel().isSetDefaultLanguage, true) || !stored) {
        language = GetSystemLanguageInfo();
        LocalizationService::Instance().SetLanguage(language);
    } else {
        language = *stored;
    }
}

// The record must not be null, as it is read without a check. The old context is dropped first, so
// two players are never current at once.
void AppContext::InitUserContext(std::shared_ptr<UserModel> userModel) {
    DropUserContext();
    m_currentUserContext = std::make_shared<UserContext>(CurrentUserId());
    m_currentUserContext->Init(userModel);
    appModel().currentUserId = userModel->Id;
    if (userModel->Id != UID_SELF_SERVER_DOWN_MODE && userModel->Id != UID_DEBUG_OFFLINE_MODE) {
        RememberMemberOfThisServer(userModel->Id);
    }
    // Saved after both the id and the remembered member are set, so one write keeps the two
    // together.
    SaveAppModel();
    AudioManager::Instance().SwitchBGMVolume(userModel->BGMType);
    m_crashCapture->InitCrashReporter();
}

void AppContext::DropUserContext() {
    if (m_currentUserContext) {
        m_currentUserContext->Clean();
        // The empty callback only holds the context's last owner. Moving the pointer makes
        // GetUserContext return null at once, while code further up the stack can still finish
        // with the old object in this frame.
        FrameLoop::AfterFrame([retired = std::move(m_currentUserContext)] {});
    }
}

TimerManager& AppContext::GetTimerManager() {
    if (!m_TimerManager) {
        m_TimerManager = std::make_unique<TimerManager>();
    }
    return *m_TimerManager;
}

void AppContext::DownloadLuaZipFile(const std::string& playerId) {
    ScriptPackage::Download(playerId);
}

Template AppContext::CommonUpdateButtonPrefab() {
    return AssetManager::LoadTemplate("prefab_home", "CommonUpdateButton");
}

bool AppContext::IsWideScreen() {
    const Vec2 size = Screen::Size();
    // Compares width to height with 3:4, within 0.01: 1536 by 2048 gives 0.75 and counts, 1080 by
    // 1920 gives about 0.56 and does not.
    return std::abs(size.x / size.y - 0.75f) < 0.01f;
}

LanguageInfo AppContext::GetSystemLanguageInfo() {
    const std::string locale = ToLower(Device::Settings::Current().language);
    // Cuts the locale at its first separator: "en_US.UTF-8" becomes "en", and a bare "fr" stays
    // whole.
    const std::string code = locale.substr(0, locale.find_first_of("-_.@"));
    if (code == "zh") {
        const auto isNamed = [&](const char* part) { return Contains(locale, part); };
        const bool isTraditional = std::ranges::any_of(std::array{"hant", "tw", "hk", "mo"}, isNamed);
        // A script named outright beats the region: "zh-TW" gives traditional Chinese, but
        // "zh-Hans-HK" gives simplified although it contains "hk". Plain "zh" is simplified too.
        return isTraditional && !isNamed("hans") ? LanguageInfo::Chinese_Hant : LanguageInfo::Chinese_Hans;
    }
    const auto found = std::ranges::find(LanguageInfo::All, code, &LanguageInfo::Abbreviation);
    return found == LanguageInfo::All.end() ? LanguageInfo::English : *found;
}

void AppContext::QuitApp() {
    FrameLoop::RequestQuit();
}

void AppContext::OnApplicationPause(bool paused) {
    // A listener that fails must not keep the player from being saved.
    Log::Catching([paused] { Send(MessageType::ApplicationPauseStatusChanged, {{"pauseStatus", paused}}); });
    if (paused) {
        EnterBackground();
    } else {
        EnterForeground();
    }
}

void AppContext::OnApplicationFocus(bool focused) {
    Send(MessageType::ApplicationFocusStatusChanged, {{"focusStatus", focused}});
}

void AppContext::OnApplicationQuit() {
    Send(MessageType::ApplicationQuit);
    // Both times are cleared before the save, so the next start does not find background times
    // left from this run. Timer listeners go last, after the quit message has reached its own.
    appModel().realtimeSinceStartupWhenBackIntoBackground = 0;
    appModel().systemUptimeWhenWhenBackIntoBackground = 0;
    SaveAppModel();
    m_crashCapture->OnCloseCrashReport();
    GetTimerManager().RemoveAllListeners();
}

} // namespace Tavrelo::Game
