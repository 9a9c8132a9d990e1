/*
 * Plays the running tutorial as a chain of coroutines. StartStep fetches the current step and
 * starts UpdateComs, which branches on the step's operation; MoveNext then clears the step's look,
 * stores the progress and starts the next step or closes the page. Tap steps loop until
 * OnButtonClicked runs m_action, waiting steps watch counters that OnContinuation lowers, and a
 * drag ends through a message. Which tutorial is running is kept in TutorialConfigDatabase, so its
 * mode must be set before the page opens.
 */
#include "tasks/views/TutorialPage.h"

#include "app/rules/PushController.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/AudioManager.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "tasks/rules/TutorialConfigDatabase.h"
#include "tasks/views/TutorialOverlay.h"
#include "tasks/views/TutorialTargetSearch.h"
#include "ui/lists/CollectionView.h"

namespace Tavrelo::Game {
namespace {

constexpr float STEP_DELAY_SECONDS = 0.3f;
constexpr float AUTO_SCROLL_SECONDS = 0.5f;
constexpr float TARGET_PATIENCE_SECONDS = 5;

// Every page that can stand over home, for a tutorial points at home; the book and the achievements, which
// can open over the worlds, close before them.
constexpr UIType PAGES_CLOSED_FOR_TUTORIAL[] = {
    UIType::SettingCanvas,      UIType::EnergyCanvas,
    UIType::DishCanvas,         UIType::WarehouseCanvas,
    UIType::TaskCanvas,         UIType::LabCanvas,
    UIType::SocialCanvas,       UIType::SkinStoreCanvas,
    UIType::BookCanvas,         UIType::AchievementCanvas,
    UIType::WorldCanvas,        UIType::VillagerCanvas,
    UIType::TutorialTaskCanvas, UIType::TutorialGuideCanvas,
    UIType::RatingAlertCanvas,  UIType::ConvertSuperPlantAlertCanvas,
};

// These close only when tapped, and some steps wait for just that.
constexpr UIType POPUPS_BEFORE_TUTORIAL[] = {
    UIType::CollectNewPlantPopupViewCanvas,
    UIType::CollectNewFailPlantPopupViewCanvas,
    UIType::CollectSuperPlantPopupViewCanvas,
    UIType::SuperplantUpgradeCanvas,
    UIType::SeedsPackageCanvas,
    UIType::GetRewardsCanvas,
    UIType::LabOpenBoxCanvas,
    UIType::PowerupUpgradeCanvas,
    UIType::CurrencyBuffAlertCanvas,
};

bool IsPopupInFront() {
    return std::ranges::any_of(POPUPS_BEFORE_TUTORIAL,
                               [](UIType type) { return UIManager::Instance().HasOpenUI(type); });
}

// A drag leaves the plants open to touch, and with them what stands beside them, as the hint of the
// locked-slot tip. A page that such a touch opens comes between home and the overlay, so that the plants lie
// under it and its close button under the overlay.
bool IsPageOverHome() {
    // Only layers strictly between Home and Tutorial count. Home itself is skipped by its type,
    // and an open page without a canvas is passed over.
    const UIManager& pages = UIManager::Instance();
    for (const UIType type : EnumValues<UIType>()) {
        const Node* page = type == UIType::HomeCanvas ? nullptr : pages.GetOpenUI(type);
        const Canvas* canvas = page ? page->GetInChildren<Canvas>() : nullptr;
        if (canvas && canvas->Layer() > CanvasLayer::Home && canvas->Layer() < CanvasLayer::Tutorial) {
            return true;
        }
    }
    return false;
}

// Used for drags, whose plants are on home. Click steps ask only for popups, because their target
// may itself lie on an open page, which must not make them step aside.
bool IsAnythingOverHome() {
    return IsPopupInFront() || IsPageOverHome();
}

TutorialPageMode RunningTutorial() {
    return TutorialConfigDatabase::Instance().GetMode();
}

// A player who left during a merge resumes after the wait for it, and may be back before it is over.
bool IsAheadOfMerge(const TutorialStepConfig& step) {
    // Holds back only click steps of the main tutorial, and only while some plant is still
    // merging; every other step goes ahead at once.
    return RunningTutorial() == TutorialPageMode::Main && step.gOperation == TutorialStepOperation::Click &&
           !Player().SynthesisingPlants().empty();
}

void SetHomeButtonsUsable(bool usable) {
    Send(MessageType::View_ChangeHomepageButtonsStates, {{"State", usable}});
}

// A tutorial that resumes after a restart finds a new home page, whose buttons are as its earlier steps left
// them only once they are set again.
void RestoreHomeButtons() {
    // Replays the button changes of the steps before the current one, and the last of them wins.
    // With "off" at step 3 and "on" at step 7, a player at step 5 gets them off and one at step 9
    // gets them on. The current step is left out because it makes its own change when it runs. If
    // no earlier step touched the buttons, nothing is sent.
    const TutorialConfigDatabase& steps = TutorialConfigDatabase::Instance();
    const int current = Player().GetUserModel().GetTutorialStep(RunningTutorial());
    std::optional<bool> usable;
    for (int step = 1; step < current; ++step) {
        const TutorialStepConfig* config = steps.GetConfigByStep(step);
        if (config && config->gOperation == TutorialStepOperation::ChangeHomepageButtonsState) {
            usable = config->gHomepageButtonsState;
        }
    }
    if (usable) {
        SetHomeButtonsUsable(*usable);
    }
}

} // namespace

LUMFERN_COMPONENT(TutorialPage);

bool TutorialPage::OpenTutorialsOfNewKinds() {
    using enum TutorialPageMode;
    bool hasOpened = false;
    for (const TutorialPageMode mode : {SpeedBoost, TaskOrder, Lab, BurstWoods}) {
        hasOpened |= OpenTutorial(mode);
    }
    return hasOpened;
}

bool TutorialPage::OpenTutorial(TutorialPageMode mode) {
    if (!TutorialProgress::MayBegin(mode)) {
        return false;
    }
    // The mode goes in first, because the page reads it from the database as soon as it gets its
    // parameters.
    TutorialConfigDatabase::Instance().SetMode(mode);
    UIManager::Instance().OpenUI(UIType::TutorialCanvas, AssetSourceType::AssetBundle, "prefab_tutorial",
                                 "TutorialCanvas");
    return true;
}

void TutorialPage::OnEnable() {
    BasePage::OnEnable();
    WhenClicked("button", &TutorialPage::OnButtonClicked);
    Subscribe(MessageType::View_Tutorial_OnDragTutorialEnd, this, &TutorialPage::OnSendDragEnd);
    Subscribe(MessageType::View_Tutorial_OnContinuation, this, &TutorialPage::OnContinuation);
}

void TutorialPage::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    // A tutorial that is already finished has no step to play, so the page closes before anything
    // is started.
    if (Player().GetUserModel().HasTutorialFinished(RunningTutorial())) {
        ClosePage();
    } else {
        RestoreHomeButtons();
        StartStep();
    }
}

// Cleans up from m_step while it still holds the finished step, then raises the stored number by
// one, as from 4 to 5. The dialog is hidden only if the step asks for it; otherwise its sentence
// stays up until the next step replaces it.
void TutorialPage::MoveNext() {
    Overlay().EndStep();
    if (m_step->gNeedReloadDailog) {
        Overlay().HideDialog();
    }
    UserModel& model = Player().GetUserModel();
    const TutorialPageMode mode = RunningTutorial();
    TutorialProgress::MoveTo(mode, model.GetTutorialStep(mode) + 1);
    if (!model.HasTutorialFinished(mode)) {
        StartStep();
        return;
    }
    // Reached only after the last step. The main tutorial has extra work here, which the other
    // modes skip.
    Send(MessageType::SetHomePageActive, {{"UpdateContents", true}});
    if (mode == TutorialPageMode::Main) {
        model.hasOpendTutorialTaskPage = true;
        PushController::RequestNotificationPermission();
    }
    ClosePage();
}

void TutorialPage::OnButtonClicked() {
    // The exchange empties m_action before it runs, so a second tap finds nothing and cannot skip
    // a step. The action comes before MoveNext, while its step is still the current one.
    if (const Action action = std::exchange(m_action, nullptr)) {
        action();
        MoveNext();
        AudioManager::Instance().PlayAudio(AudioType::ClickedButton);
    }
}

TutorialOverlay& TutorialPage::Overlay() const {
    return Sibling<TutorialOverlay>();
}

void TutorialPage::OnContinuation(const Message& message) {
    const auto tag = message.Get<std::string>("Tag");
    // A plant may fill with energy at any time, and the villager would not be back for the next step.
    if (tag == "GenEnergy" && RunningTutorial() == TutorialPageMode::Villager) {
        return;
    }
    // Any tag that gets this far lowers the plain wait, but not below zero, so a message that
    // arrives before a plain wait is not saved up for it. The two counters below have no such
    // floor: an early "Growth" leaves -1, the later wait raises it to 0, and the step passes at
    // once.
    m_isWaiting = std::max(m_isWaiting - 1, 0);
    if (tag == "Growth") {
        --m_isFullGrowth;
    } else if (tag == "Synthesis") {
        --m_isWaitingSynthesis;
    }
}

void TutorialPage::StartStep() {
    // The old routine must stop first, or a click step's endless loop would go on pointing at its
    // old target beside the new step. With no current step, nothing is started.
    m_stepRoutine.Stop();
    m_step = TutorialConfigDatabase::Instance().GetCurrentRunningStep();
    if (m_step) {
        m_stepRoutine = StartRoutine(UpdateComs());
    }
}

// Click steps never come back from their case: a tap ends them.
Routine TutorialPage::UpdateComs() {
    co_await Seconds(STEP_DELAY_SECONDS);
    co_await Until([this] { return !IsAheadOfMerge(*m_step); });
    // Set only after both waits, so the previous sentence, if it was not hidden, stands until the
    // new step really begins.
    Overlay().UpdateDailogLocation(*m_step);
    switch (m_step->gOperation) {
    case TutorialStepOperation::Click:
        co_await UpdateClick();
        break;
    case TutorialStepOperation::ClickDailog:
        co_await UpdateDailogClick();
        break;
    case TutorialStepOperation::Drag:
        co_await UpdateDrag();
        break;
    case TutorialStepOperation::Wait:
        ++m_isWaiting;
        co_await Waiting(&m_isWaiting);
        break;
    case TutorialStepOperation::WaitFlask:
        ++m_isWaiting;
        // Unlike a plain wait, this one leaves the game open to touch, so it neither blocks nor
        // steps aside for popups.
        Overlay().LetTouchesThrough();
        co_await Until([this] { return m_isWaiting <= 0; });
        break;
    case TutorialStepOperation::WaitSynthesis:
        co_await WaitingSynthesis();
        break;
    case TutorialStepOperation::WaitGrowth:
        co_await WaitingGrowth();
        break;
    case TutorialStepOperation::WaitForTips:
        co_await WaitingForTips();
        break;
    // Despite its name this does not wait: it forces the energy and moves on in the same run.
    case TutorialStepOperation::WaitGenEnergy:
        TutorialProgress::ForceFirstEnergy();
        break;
    case TutorialStepOperation::ChangeHomepageButtonsState:
        SetHomeButtonsUsable(m_step->gHomepageButtonsState);
        break;
    case TutorialStepOperation::CheckAndClosePages:
        co_await CheckAndClosePages();
        break;
    case TutorialStepOperation::AutoScroll:
        co_await AutoScroll();
        break;
    case TutorialStepOperation::Slide:
        // Leaves without MoveNext, so the step stays current after the routine has ended.
        co_return;
    }
    MoveNext();
}

// Returns at once when nothing is in front. Otherwise it drops the action, so that no tap counts
// for the step, and lets touches through, for the thing in front may need a tap to close.
// Afterwards it restores only the block and the dialog; the callers go on to set up their own
// pointing again.
Routine TutorialPage::MakeWayFor(bool (*isInFront)()) {
    if (!isInFront()) {
        co_return;
    }
    m_action = nullptr;
    Overlay().EndStep();
    Overlay().HideDialog();
    Overlay().LetTouchesThrough();
    co_await Until([isInFront] { return !isInFront(); });
    Overlay().BlockTouches();
    Overlay().UpdateDailogLocation(*m_step);
}

// The target is looked up every frame, because pages slide in and lists recycle their cells.
Routine TutorialPage::UpdateClick() {
    if (m_step->gSecends > 0) {
        co_await Seconds(m_step->gSecends);
    }
    while (true) {
        co_await MakeWayFor(&IsPopupInFront);
        // Taps are ignored while the target is being looked for, so that none runs the action of a
        // target that may have gone.
        m_action = nullptr;
        std::optional<TutorialTarget> target;
        // LookFor returns only once the target has a value, which is why it can be dereferenced
        // below without a test.
        co_await LookFor([this, &target] { return (target = FindTutorialTarget(*m_step)).has_value(); });
        Overlay().PointAt(*target->highlight, *m_step);
        m_action = [view = target->view, method = m_step->gActionName] {
            // Whether the view is gone or the method is not found, the tap still completes the
            // step; a missing method is only logged.
            if (view && !Registry::Invoke(*view, method)) {
                Log::Error("The tutorial found no method {}.{}", Registry::ClassNameOf(*view), method);
            }
        };
        co_await NextFrame();
    }
}

Routine TutorialPage::UpdateDailogClick() {
    while (true) {
        co_await MakeWayFor(&IsPopupInFront);
        Overlay().OfferTapAnywhere();
        // An action that does nothing still differs from none: OnButtonClicked moves on only if
        // there is one.
        m_action = [] {};
        co_await NextFrame();
    }
}

Routine TutorialPage::UpdateDrag() {
    // Forgets a drag that ended before this step, which would otherwise skip the loop.
    m_isDragEnd = false;
    while (!m_isDragEnd) {
        co_await MakeWayFor(&IsAnythingOverHome);
        co_await LookFor([this] { return Scene::Find(m_step->gDragFrom) && Scene::Find(m_step->gDragTo); });
        Overlay().ShowDrag(*Scene::Find(m_step->gDragFrom), *Scene::Find(m_step->gDragTo), *m_step);
        // Wakes for either of two reasons. A finished drag ends the loop; something over home
        // leads back to MakeWayFor, after which both ends are looked up and shown anew.
        co_await Until([this] { return m_isDragEnd || IsAnythingOverHome(); });
    }
}

// Takes a pointer because the counter changes under it as messages arrive. If it is already at
// zero or below, the wait ends without losing a frame.
Routine TutorialPage::Waiting(const int* openWaits) {
    Overlay().BlockTouches();
    while (*openWaits > 0) {
        co_await MakeWayFor(&IsPopupInFront);
        co_await NextFrame();
    }
}

Routine TutorialPage::WaitingSynthesis() {
    ++m_isWaitingSynthesis;
    Send(MessageType::View_Tutorial_OnSynthesisStart);
    co_await Waiting(&m_isWaitingSynthesis);
}

Routine TutorialPage::WaitingGrowth() {
    ++m_isFullGrowth;
    // Set before the message goes out, so that its receivers can already read it, and cleared once
    // the wait is over.
    Player().GetUserModel().hasNeedOrderPlantGrowth = true;
    Send(MessageType::View_Tutorial_OnGrowthStart);
    co_await Waiting(&m_isFullGrowth);
    Player().GetUserModel().hasNeedOrderPlantGrowth = false;
}

// The tip stands for its full time, and the page takes no touch meanwhile.
Routine TutorialPage::WaitingForTips() {
    ++m_isWaiting;
    Overlay().BlockTouches();
    co_await Seconds(m_step->gSecends);
    Send(MessageType::View_Dish_HideTips);
    --m_isWaiting;
}

Routine TutorialPage::CheckAndClosePages() {
    Send(MessageType::View_Tutorial_SwitchToCurrentWorld);
    co_await Frames(2);
    UIManager& pages = UIManager::Instance();
    bool hasClosedPage = false;
    for (UIType type : PAGES_CLOSED_FOR_TUTORIAL) {
        if (pages.HasOpenUI(type)) {
            hasClosedPage = true;
            // Each close waits for an end of frame of its own, so several open pages do not all
            // close in one go.
            co_await EndOfFrame();
            pages.CloseUI(type);
        }
    }
    // Kept apart from the list because the StepCollection tutorial must find this page still open.
    if (RunningTutorial() != TutorialPageMode::StepCollection &&
        pages.HasOpenUI(UIType::StepsCollectionCanvas)) {
        co_await EndOfFrame();
        pages.CloseUI(UIType::StepsCollectionCanvas);
    }
    if (hasClosedPage) {
        Send(MessageType::SetHomePageActive);
    }
}

Routine TutorialPage::AutoScroll() {
    co_await LookFor([this] { return Scene::Find(m_step->gScriptTargetObjectName) != nullptr; });
    const Ref<CollectionView> list = Scene::Find(m_step->gScriptTargetObjectName)->Require<CollectionView>();
    // Runs at an even pace from wherever the list stands to position 0, and the step ends with the
    // movement.
    co_await ValueTo(list.Get(), list->VerticalNormalizedPosition(), 0, AUTO_SCROLL_SECONDS,
                     [list](float position) { list->SetVerticalNormalizedPosition(position); })
        .SetEase(Ease::Linear);
}

// Comes back only when it is there.
Routine TutorialPage::LookFor(std::function<bool()> isThere) {
    // The patience counts per call. UpdateClick calls this every frame, so a target that vanishes
    // later gets a fresh five seconds: lost at 20, it is given up on the first frame after 25.
    const double deadline = FrameLoop::Time() + TARGET_PATIENCE_SECONDS;
    while (!isThere()) {
        if (FrameLoop::Time() > deadline) {
            GiveUp();
        }
        co_await NextFrame();
    }
}

void TutorialPage::GiveUp() {
    // Mode and step are read for the log before the rollback, which may change them. The home
    // buttons are then freed, because an earlier step may have turned them off and no later step
    // will run to turn them on.
    const TutorialPageMode mode = RunningTutorial();
    Log::Error("Step {} of the tutorial {} found nothing to point at",
               Player().GetUserModel().GetTutorialStep(mode), mode);
    Rollback();
    SetHomeButtonsUsable(true);
    ClosePage();
}

} // namespace Tavrelo::Game
