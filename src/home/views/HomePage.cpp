/*
 * Runs the home page from its creation through the ordered start in OnFirstFrame to each later
 * refresh. Refreshes, timer setup, plant unlocks and unrouted bar taps are handed on to the
 * HomePart components found under the page's node at the time of the call. Two messages cover and
 * uncover the page by switching its canvas, and uncovering also catches up on badges, achievements
 * and newly planted slots. A flag set by message or by the greeting tells whether the home buttons
 * respond.
 */
#include "home/views/HomePage.h"

#include "app/rules/AppContext.h"
#include "app/rules/AppModel.h"
#include "app/rules/NotificationManager.h"
#include "app/rules/PushController.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/AudioManager.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "home/rules/GroundRules.h"
#include "home/rules/KindMilestones.h"
#include "home/views/HomeBars.h"
#include "home/views/HomeGrid.h"
#include "home/views/HomeUploadButton.h"
#include "home/views/HomeWorlds.h"
#include "state/rules/Player.h"
#include "store/rules/AdController.h"
#include "tasks/rules/TaskAchievementController.h"
#include "tasks/rules/TutorialTaskController.h"
#include "tasks/views/StoryPage.h"
#include "tasks/views/TutorialPage.h"
#include "tasks/views/board/TutorialTaskPage.h"

namespace Tavrelo::Game {

// The method is registered under a string, so a rename has to change the string, the pointer and
// whoever uses that name.
LUMFERN_COMPONENT(HomePage).Method("OnClickWorldRightButtonForTutorial",
                                   &HomePage::OnClickWorldRightButtonForTutorial);

void HomePage::OnAndroidBackButtonPress() {
    AppContext::OfferToQuit();
}

HomeGrid& HomePage::Grid() const {
    return Sibling<HomeGrid>();
}

HomeWorlds& HomePage::Worlds() const {
    return Sibling<HomeWorlds>();
}

void HomePage::OnCreate() {
    BaseCurrencyPage::OnCreate();
    UIRootFront().Child<Button>("tutorialtask_button").onClick.Add(this, [this] {
        // The flag is read at the moment of the tap, so the listener can stay attached while the
        // buttons are switched off and on.
        if (m_isHomepageButtonsEnable) {
            TutorialTaskPage::OpenTutorialTaskPage();
        }
    });
    AppContext::DownloadLuaZipFile(AppContext::Instance().appModel().currentUserId);
}

void HomePage::OnEnable() {
    BaseCurrencyPage::OnEnable();
    TutorialTaskController::Instance().InitTutorialTaskController();
    Subscribe(MessageType::SetHomePageActive, this, &HomePage::OnUncovered);
    Subscribe(MessageType::SetHomePageDisable, this, &HomePage::SetHomePageDisable);
    Subscribe(MessageType::Plant_UnlockSuccess, this, &HomePage::OnPlantUnlockSuccess);
    Subscribe(MessageType::Model_Task_OrderSubmited, this, &HomePage::OnTaskOrderSubmited);
    Subscribe(MessageType::View_ChangeHomepageButtonsStates, this, &HomePage::OnButtonsStatesChanged);
    // The first enable leaves the refresh to OnFirstFrame, which has to start the timers before
    // it. Later enables refresh here.
    if (m_hasStarted) {
        UpdateContents();
    }
}

void HomePage::OnDisable() {
    TutorialTaskController::Instance().ReleaseTutorialTaskController();
    BaseCurrencyPage::OnDisable();
}

// The order matters: timers and their listeners come first, then the contents, then the upload,
// tutorials, popups and greeting that build on them.
void HomePage::OnFirstFrame() {
    BaseCurrencyPage::OnFirstFrame();
    m_hasStarted = true;
    StartTimers();
    TutorialPage::Rollback();
    AudioManager::Instance().CheckAndPlayBGMAfterClearWorld();
    UpdateContents();
    // Called after UpdateContents, which activates the task button; the upload button checks that
    // button before it shows itself.
    Sibling<HomeUploadButton>().HandleUploadData();
    TutorialPage::OpenTutorial(TutorialPageMode::PlantStorage);

    UserContext& player = Player();
    player.CheckAsyncSteps(true);
    player.TryStartFestivalEvents();
    GroundRules::RecountOrders();
    AppContext::Instance().OnRelaunchAppStateHandle();
    player.CheckCompenstatePopup();
    player.CheckVariationPlantChipsMigratePopupPopup();
    GreetPlayer();
    player.ShowDelayedLevelUpPopup();
}

void HomePage::StartTimers() {
    // The timers are checked before the parts add their listeners; listeners added ahead of the
    // reset would be lost.
    Player().CheckTimers();
    for (HomePart* part : Parts()) {
        part->AddTimerListeners();
    }
}

void HomePage::GreetPlayer() {
    AppContext& app = AppContext::Instance();
    UserModel& user = Player().GetUserModel();
    // A player who hasn't seen the story gets it now, and no sign-in is tried in this start.
    // Otherwise Google Play sign-in is attempted, but only in normal mode and if the player hasn't
    // turned automatic login off.
    if (!user.HasShowedStory) {
        StoryPage::OnStoryButtonClicked();
        // The main tutorial gives the buttons back, so they stay on for a player who is already past it.
        m_isHomepageButtonsEnable = user.HasTutorialFinished(TutorialPageMode::Main);
    } else if (app.IsNormalMode() && !user.IsCloseAutoLoginSNSPlatform) {
        app.PerformSNSLogin(SNSPlatform::GooglePlay);
    }
    // The permission request waits until the main tutorial is finished, while the registration
    // below happens on every start.
    if (user.HasTutorialFinished(TutorialPageMode::Main)) {
        PushController::RequestNotificationPermission();
    }
    NotificationManager::Instance().RegisterRemoteNotification();
}

void HomePage::UpdateContents(bool updateSkinNow) {
    if (updateSkinNow) {
        Worlds().UpdateScenery();
    }
    for (HomePart* part : Parts()) {
        part->UpdateContents();
    }
    UIRootFront().Child("tutorialtask_button").SetActive(true);
    // The controller pointer can be null, so it is tested before it is asked for an ad.
    if (AdController* ads = Player().adController(); ads && ads->HasAd()) {
        ads->SendHasAdMessage();
    }
    StartRoutine(OpenDueTutorial());
    AudioManager::Instance().CheckAndExchangeBGMAfterClearWorld(false, false);
    Player().AutoAuthPhonePedometerDevice();
}

Routine HomePage::OpenDueTutorial() {
    co_await NextFrame();
    // The player is checked after the wait, since it may be gone by the time the routine resumes.
    if (!HasPlayer()) {
        co_return;
    }
    using enum TutorialPageMode;
    // Every refresh offers all five modes, in this order.
    for (const TutorialPageMode mode : {Main, SpeedBoost, TaskOrder, Lab, UnlockWorld}) {
        TutorialPage::OpenTutorial(mode);
    }
}

void HomePage::SetHomePageActive(bool active) {
    // Only the canvas is switched and the node stays active, so uncovering doesn't run OnEnable;
    // OnUncovered has to do the catching up.
    Sibling<Canvas>().SetEnabled(active);
}

void HomePage::OnUncovered(const Message& message) {
    SetHomePageActive(true);
    // Only the presence of the key counts, not its value: sending it as false would still refresh
    // everything. Without it just the bar badges are updated.
    if (message.Has("UpdateContents")) {
        UpdateContents();
    } else {
        Sibling<HomeBars>().UpdateBarButtonsBadage();
    }
    Player().GetTaskAchievementController().UpdateAchievements();
    TutorialPage::OpenTutorial(TutorialPageMode::PlantStorage);
    // This comes after the possible refresh, so each new plant is looked up among cells that are
    // already in place.
    Grid().PlayNewPlantOnCurrentWorldAnimation();
}

void HomePage::OnButtonsStatesChanged(const Message& message) {
    m_isHomepageButtonsEnable = message.Get<bool>("State");
}

void HomePage::OnTaskOrderSubmited() {
    GroundRules::RecountOrders();
}

void HomePage::OnPlantUnlockSuccess() {
    KindMilestones::OpenWhatIsDue();
    for (HomePart* part : Parts()) {
        part->OnPlantUnlockSuccess();
    }
}

void HomePage::HideCollectAllShopButton() {
    UIRootFront().Child("collect_all_button/shopButton").SetActive(false);
}

void HomePage::OnBarButtonClicked(EnumTagType tag) {
    for (HomePart* part : Parts()) {
        part->OnBarButtonClicked(tag);
    }
}

void HomePage::OnClickWorldRightButtonForTutorial() {
    Worlds().OnSwitchWorldButtonClicked(false);
}

} // namespace Tavrelo::Game
