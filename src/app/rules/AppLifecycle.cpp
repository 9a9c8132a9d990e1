/*
 * Leaving the game stamps two clocks into the app model and saves, and coming back compares them
 * to choose between going on and a soft restart through the loading scene. Tutorials, open pages
 * and flags for trips to outside apps can hold the restart off. The return reads those flags first
 * and clears them only at the end. Links are blocked while the game is away: a plain return takes
 * them up at once, a restarting one once the home page has started.
 */
#include "app/rules/AppLifecycle.h"

#include "app/rules/AppContext.h"
#include "app/rules/AppModel.h"
#include "app/rules/AppRoutines.h"
#include "app/rules/PushController.h"
#include "device/Facebook.h"
#include "device/PlayGames.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scheduler.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "framework/UIManager.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "store/rules/SkinsController.h"
#include "tasks/rules/TutorialConfigDatabase.h"

namespace Tavrelo::Game {
namespace {

constexpr double RELAUNCH_FLAG_SECONDS = 300;
constexpr double ABSENCE_THAT_RESTARTS_SECONDS = 10;
constexpr double CLOCK_DISAGREEMENT_SECONDS = 2;

// The order matters: Player() is reached only once HasPlayer has said yes. A player whose id is
// still empty counts as not identified.
bool HasIdentifiedPlayer() {
    return HasPlayer() && !Player().GetUserModel().Id.empty();
}

bool IsInTutorialThatMustNotRestart() {
    if (!UIManager::Instance().HasOpenUI(UIType::TutorialCanvas)) {
        return false;
    }
    const TutorialPageMode mode = TutorialConfigDatabase::Instance().GetMode();
    return mode == TutorialPageMode::Main || mode == TutorialPageMode::TaskOrder ||
           mode == TutorialPageMode::UnlockWorld;
}

// Two measures, either of which is enough. With 6 seconds of uptime gone but only 3 of real time,
// the clocks differ by 3 and the game restarts, though 6 is under the limit of ten. Off Android
// and iOS both readings come from the same clock, so there the ten seconds decide.
bool WasAwayTooLong(const AppModel& model) {
    const double uptime = AppContext::SystemUptime() - model.systemUptimeWhenWhenBackIntoBackground;
    const double realTime = Clock::RealtimeSinceStartup() - model.realtimeSinceStartupWhenBackIntoBackground;
    // To the millisecond, as the phone counts its uptime.
    const auto reaches = [](double seconds, double limit) {
        return TimeSpan::FromSeconds(seconds) >= TimeSpan::FromSeconds(limit);
    };
    return reaches(std::abs(uptime - realTime), CLOCK_DISAGREEMENT_SECONDS) ||
           reaches(uptime, ABSENCE_THAT_RESTARTS_SECONDS);
}

// The player can sign out on the platform's achievements screen.
void WaitforGooglePlayAuthFailed() {
    // The player is asked for again when the second is over, since a restart in between can drop
    // them.
    RunOnAppAfter(Seconds(1), [] {
        if (HasPlayer() && !Device::Service<Device::PlayGames>().IsAuthenticated()) {
            Send(MessageType::View_AchievementsUI_SignOut);
            Player().OnSignOutGooglePlay();
        }
    });
}

} // namespace

void AppLifecycle::EnterBackground() {
    AppContext& app = AppContext::Instance();
    // A link that arrives now waits for the return, which may restart the game.
    app.m_focusStepMask &= ~AppLinks::OnFocusCall;
    // Stamped before the save, so that the written record carries the time of this departure.
    app.appModel().realtimeSinceStartupWhenBackIntoBackground = Clock::RealtimeSinceStartup();
    app.appModel().systemUptimeWhenWhenBackIntoBackground = AppContext::SystemUptime();
    app.SaveAppModel();
    if (HasIdentifiedPlayer()) {
        Player().SaveUserModel_DB_All();
    }
    // Cancelled before scheduling: the other way round, the new notifications would go as well.
    PushController::CancelAllLocalNotifications();
    if (HasPlayer()) {
        Player().ScheduleLocalPushes();
    }
}

void AppLifecycle::EnterForeground() {
    AppContext& app = AppContext::Instance();
    if (app.IsFirstLoadFinished && app.NeedWriteStoragePermission()) {
        app.CheckAndroidMarsalPermission();
    }
    if (IsNeedRelaunchAppFromLoadingPage()) {
        RelaunchApp();
        OnFocusWithRelaunch();
    } else {
        OnFocusWithoutRelaunch();
        if (HasPlayer()) {
            Player().CheckAsyncSteps(false);
        }
        Send(MessageType::ApplicationActiveWithoutRelaunch);
    }
    // Cleared only now, because both the restart decision and the achievements check in
    // OnFocusWithoutRelaunch read them.
    RemoveAllRelauchFlags();
    RemoveAllSpecialRelauchFlags();
    PushController::CancelAllLocalNotifications();
    SkinsController::Instance().ZavirovaVkinChanged = true;
    SkinsController::Instance().AmethystTreeSkinChanged = true;
    if (Device::Facebook& facebook = Device::Service<Device::Facebook>(); facebook.IsInitialized()) {
        facebook.ActivateApp();
    }
}

// Asking has a side effect, as it can use up NeedRelanchWhenOpenUrl, so it is to be asked once for
// each return.
bool AppLifecycle::IsNeedRelaunchAppFromLoadingPage() {
    const AppModel& model = AppContext::Instance().appModel();
    const bool hasBeenAway = model.systemUptimeWhenWhenBackIntoBackground >= 1.0;
    if (!hasBeenAway || IsInTutorialThatMustNotRestart() || !IsSpecialRelauchFlagClear()) {
        return false;
    }
    const TimeSpan sinceFlag = AppContext::UtcNow() - model.RelauchFlagSetTime;
    // At 299 seconds after the last flag was set the game goes on; from 300 the flag no longer
    // counts and the checks below decide.
    if (!IsRelauchFlagClear() && sinceFlag.TotalSeconds() < RELAUNCH_FLAG_SECONDS) {
        return false;
    }
    // The exchange stands first so that the flag is used up even when the skin store is open. A
    // return settled further up leaves it set.
    if (std::exchange(NeedRelanchWhenOpenUrl, false) ||
        UIManager::Instance().HasOpenUI(UIType::SkinStoreCanvas)) {
        return false;
    }
    return WasAwayTooLong(model);
}

void AppLifecycle::RelaunchApp() {
    // Timers, pages and routines end before the player is dropped, so that none of them runs on
    // without one.
    ClearDataWhenReLanching();
    AppContext::Instance().AbandonLogin();
    AppContext::Instance().DropUserContext();
    Scene::Load(AppContext::LOADING_SCENE);
}

void AppLifecycle::ClearDataWhenReLanching() {
    AppContext::Instance().GetTimerManager().RemoveAllListeners();
    UIManager::Instance().ClearAllUIs();
    AppContext::Instance().GetPlantConfigDatabase().ClearCachedPlantTextures();
    AppContext::Instance().GetPlantConfigDatabase().ClearCachedPlantPartSprites();
    Scheduler::StopAll();
}

void AppLifecycle::OnRelaunchAppStateHandle() {
    isRelaunch = false;
    AppContext::Instance().OnAddShareFriendFromLink();
}

void AppLifecycle::OnFocusWithRelaunch() {
    isRelaunch = true;
    AppContext::Instance().m_focusStepMask |= AppLinks::OnFocusCall;
}

void AppLifecycle::OnFocusWithoutRelaunch() {
    isRelaunch = false;
    AppContext::Instance().m_focusStepMask |= AppLinks::OnFocusCall;
    // Whatever else was left for: the silent sign-in at start leaves a flag of its own set.
    if (HasRelauchFlag(RelauchFlag::GooglePlay_Achievements)) {
        WaitforGooglePlayAuthFailed();
    }
    if (HasIdentifiedPlayer()) {
        Player().OnPushPermissionAlertFocus();
    }
    AppContext::Instance().OnAddShareFriendFromLink();
}

// All flags share one time, so adding another starts the five minutes again for those already set.
void AppLifecycle::AddRelauchFlag(RelauchFlag flag) {
    m_relauchFlag |= ToInt(flag);
    AppContext::Instance().appModel().RelauchFlagSetTime = AppContext::UtcNow();
}

void AppLifecycle::RemoveRelauchRlag(RelauchFlag flag) {
    m_relauchFlag &= ~ToInt(flag);
    // The shared time goes only with the last flag: of 16 and 64 together, removing 16 leaves 64
    // and the time as it was.
    if (IsRelauchFlagClear()) {
        RemoveAllRelauchFlags();
    }
}

bool AppLifecycle::HasRelauchFlag(RelauchFlag flag) const {
    return (m_relauchFlag & ToInt(flag)) != 0;
}

void AppLifecycle::RemoveAllRelauchFlags() {
    m_relauchFlag = 0;
    AppContext::Instance().appModel().RelauchFlagSetTime = {};
}

// No time is noted here, so these flags do not run out as the others do.
void AppLifecycle::AddSpecialRelauchFlag(RelunchSpecialFlag flag) {
    m_relauchSpecialFlag |= ToInt(flag);
}

void AppLifecycle::RemoveSpecialRelauchFlag(RelunchSpecialFlag flag) {
    m_relauchSpecialFlag &= ~ToInt(flag);
}

bool AppLifecycle::HasSpecialRelauchFlag(RelunchSpecialFlag flag) const {
    return (m_relauchSpecialFlag & ToInt(flag)) != 0;
}

} // namespace Tavrelo::Game
