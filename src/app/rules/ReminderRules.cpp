/*
 * Works out when each kind of reminder is due and hands it to PushController. Most timers run on
 * game time, so their remaining seconds pass through GetReminderSeconds, which allows for the
 * boost and for a clock set back; the daily energy reminder has a fixed hour instead. Each
 * reminder depends on its own switch in the player's record. The migration and the first
 * permission set those switches, and both rely on the order of NOTIFICATION_SWITCHES.
 */
#include "app/rules/ReminderRules.h"

#include "app/rules/AppContext.h"
#include "app/rules/AppRoutines.h"
#include "app/rules/PushController.h"
#include "energy/rules/EnergyModel.h"
#include "engine/core/Clock.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "lab/rules/LabIngrediantModel.h"
#include "lab/rules/LabSlotModel.h"
#include "state/rules/PlantGrowthController.h"
#include "state/rules/PlantSynthesisController.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskOrderModel.h"
#include "worlds/rules/VillagerSlotModel.h"

namespace Tavrelo::Game {
namespace {

// So that the thing has surely happened when the player looks.
constexpr double REMINDER_MARGIN_SECONDS = 3;

// In the order in which the game gained them, which the migrations rely on.
constexpr std::array NOTIFICATION_SWITCHES{
    &UserModel::OpenEnergyTipsNotification,
    &UserModel::OpenGrowthNotification,
    &UserModel::OpenMergeNotification,
    &UserModel::OpenWorldTaskOrderNotification,
    &UserModel::OpenLabResearchNotification,
    &UserModel::OpenExploreResearchNotification,
    &UserModel::OpenSocialOrderNotification,
    &UserModel::OpenSocialAddFriendsNotification,
    &UserModel::OpenPackageStoreRefreshNotification,
};

// A group of new switches starts on if the player has left any older one on.
void IntroduceSwitches(UserModel& model, bool& isDone, std::size_t olderCount, std::size_t newCount) {
    // The flag is kept in the player's record, so a group is introduced once and the player's
    // later choices are not overwritten.
    if (std::exchange(isDone, true)) {
        return;
    }
    const std::span switches(NOTIFICATION_SWITCHES);
    const auto isOn = [&](auto member) { return model.*member; };
    // The first olderCount entries are the switches the player already had, and the next newCount
    // the ones to fill. A player who never had the switches set up gets the new ones off.
    const bool turnOn = model.isNotificationModified && std::ranges::any_of(switches.first(olderCount), isOn);
    for (const auto member : switches.subspan(olderCount, newCount)) {
        model.*member = turnOn;
    }
}

// Real seconds until t game seconds have passed while a boost of that many real seconds runs.
double BoostedSeconds(double t, double boostRemainSeconds, int factor) {
    if (boostRemainSeconds <= 0) {
        return t;
    }
    // With 100 seconds of boost at factor 2, the boost covers 200 game seconds. A timer of 150
    // ends within it, after 75 real seconds; one of 300 has 100 left when it ends, and so takes
    // 200.
    const double boostedSeconds = boostRemainSeconds * factor;
    if (t <= boostedSeconds) {
        // The lower bound keeps a factor of 0 from dividing by zero.
        return t / std::max(1, factor);
    }
    return t - boostedSeconds + boostRemainSeconds;
}

// How long a timer stands still because the clock was set back behind its checkpoint: it counts again only
// once the trusted clock is back there.
double StandingSeconds(DateTime checkPoint) {
    // With a checkpoint at 12:00 and a clock at 11:50 the timer stands for 600 seconds. A
    // checkpoint in the past gives 0.
    return std::max((checkPoint.ToUniversalTime() - AppContext::UtcNow()).TotalSeconds(), 0.0);
}

// Takes the longest wait among the plants, because the reminder is for the moment when all of them
// are done. Without plants it is 0.
double LatestCheckPointWait(const PlantList& plants) {
    double standing = 0;
    for (const PlantPtr& plant : plants) {
        standing = std::max(standing, StandingSeconds(plant->CheckPointTime.WithKind(DateTimeKind::Utc)));
    }
    return standing;
}

} // namespace

void ReminderRules::ScheduleLocalPushes() {
    ScheduleLocalPush_AllPlantSynthesisesInWorldsCompleted();
    ScheduleLocalPush_AllPlantsInWorldsGrowthMaxCompleted();
    ScheduleLocalPush_WorldTaskOrderRefresh();
    ScheduleLocalPush_LabResearchComplete();
    ScheduleLocalPush_ExploreResearchComplete();
    ScheduleLocalPush_PackageStoreRefresh();
    ScheduleLocalPush_CollectEnergyFromSteps();
}

double ReminderRules::GetReminderSeconds(double totalReaminSeconds) {
    return BoostedSeconds(totalReaminSeconds, Model().boostTimerRemainSeconds, Model().boostTimerFactor);
}

double ReminderRules::GetReminderSeconds(double totalReaminSeconds, double standingSeconds) {
    // The boost goes on being spent while the timer stands.
    const double boostLeft = Model().boostTimerRemainSeconds - standingSeconds;
    // With 100 game seconds to go, 60 seconds of standing and 100 of boost at factor 2, only 40
    // seconds of boost are left for the timer. They cover 80 game seconds and the other 20 run at
    // normal speed, so the result is 60 + 40 + 20 = 120.
    return standingSeconds + BoostedSeconds(totalReaminSeconds, boostLeft, Model().boostTimerFactor);
}

void ReminderRules::FinishWorldOrderLabNotificationFlag() {
    UserModel& model = Model();
    // The groups must stay in this order and join up: 3 old switches and 2 new make the 5 that the
    // next call counts as old, then 5 and 3 make 8, and 8 and 1 the whole list. Each call looks at
    // the values the one before has just set.
    IntroduceSwitches(model, model.hasFinishedSetting_ForWorldOrderLabNotification, 3, 2);
    IntroduceSwitches(model, model.hasFinishedSetting_ForExploreResearchNotification, 5, 3);
    IntroduceSwitches(model, model.hasFinishedSetting_ForPackageStoreRefreshNotification, 8, 1);
}

void ReminderRules::OnSettingNotificationData() {
    UserModel& model = Model();
    // Runs only after isNotificationTrigged is set, and not again once isNotificationModified is.
    // That keeps a switch the player has turned off from being turned on again.
    if (!model.isNotificationTrigged || model.isNotificationModified) {
        return;
    }
    model.isNotificationModified = true;
    for (const auto member : NOTIFICATION_SWITCHES) {
        model.*member = true;
    }
    Send(MessageType::Model_Setting_Get_Push_Permission);
}

void ReminderRules::OnPushPermissionAlertFocus() {
    // The conditions are tested when the delayed call runs, not now, so calling this more than
    // once does no more than calling it once.
    RunOnAppAfter(Seconds(1), Guard(&User(), [this] { OnSettingNotificationData(); }));
}

void ReminderRules::ScheduleLocalPush_AllPlantSynthesisesInWorldsCompleted() {
    const PlantSynthesisController& merges = User().GetPlantSynthesisController();
    // One reminder stands for all the merges, timed for when the last is complete.
    if (Model().OpenMergeNotification && merges.HasPlantsSynthesising()) {
        RemindAfterSeconds(
            LocalPushType::PlantSynthesises, "push.local.plants.synthesis.completed",
            GetReminderSeconds(merges.GetTotalRemainSecondsNeededForSynthesisAllPlantsComplete(),
                               LatestCheckPointWait(merges.Plants())));
    }
}

// Works like the merge reminder: a single one, for the time when all the plants have reached their
// full growth.
void ReminderRules::ScheduleLocalPush_AllPlantsInWorldsGrowthMaxCompleted() {
    const PlantGrowthController& growth = User().GetPlantGrowthController();
    if (Model().OpenGrowthNotification && growth.HasPlantsGrowthing()) {
        RemindAfterSeconds(
            LocalPushType::PlantsGrowth, "push.local.plants.growmax.completed",
            GetReminderSeconds(growth.GetTotalRemainSecondsNeededForAllPlantsGrowthMaxComplete(),
                               LatestCheckPointWait(growth.Plants())));
    }
}

void ReminderRules::ScheduleLocalPush_WorldTaskOrderRefresh() {
    std::vector<double> waits;
    for (const auto& order : User().GetAllWaitingOrders()) {
        // Each order has its own checkpoint, so its standing time is worked out separately and the
        // waits are only comparable afterwards.
        waits.push_back(
            GetReminderSeconds(order->WaitingRemainSeconds(), StandingSeconds(order->CheckPointTime)));
    }
    // The player is told of the first order to return, hence the shortest wait. The test for an
    // empty list must come first, as there is no minimum of nothing.
    if (Model().OpenWorldTaskOrderNotification && !waits.empty()) {
        RemindAfterSeconds(LocalPushType::WorldTaskOrderRefresh, "push.local.worldOrder.refresh.completed",
                           std::ranges::min(waits));
    }
}

void ReminderRules::ScheduleLocalPush_LabResearchComplete() {
    std::vector<double> researches;
    for (const auto& slot : Model().labResearchSlots_v2) {
        // A slot can be marked as researching without holding a flask; the second test keeps it
        // from being dereferenced.
        if (slot->slotStatus == LabResearchSlotStatus::Researching && slot->ingrediantModel) {
            const LabIngrediantModel& flask = *slot->ingrediantModel;
            researches.push_back(
                GetReminderSeconds(flask.remainSeconds(), StandingSeconds(flask.CheckPointTime)));
        }
    }
    // Uses the longest wait, so the reminder comes when all the research is done: flasks with 100
    // and 300 seconds left, without boost or standing time, give 300 plus the margin.
    if (Model().OpenLabResearchNotification && !researches.empty()) {
        RemindAfterSeconds(LocalPushType::LabResearchComplete, "push.local.lab.research.completed",
                           std::ranges::max(researches));
    }
}

void ReminderRules::ScheduleLocalPush_ExploreResearchComplete() {
    if (!Model().OpenExploreResearchNotification || !User().CheckUnlockExplore()) {
        return;
    }
    // Two lists are kept because the plain remaining time tells whether a trip is over, while the
    // adjusted one tells when to remind. A finished trip could still have standing time in its
    // adjusted value.
    std::vector<double> trips;
    std::vector<double> reminders;
    for (const auto& slot : Model().villagerSlotModels) {
        if (slot->slotStatus == VillagersSlotStatus::Researching &&
            !slot->seedBagIngrediantConfigID.empty()) {
            trips.push_back(slot->remainSeconds());
            reminders.push_back(GetReminderSeconds(
                slot->remainSeconds(), StandingSeconds(slot->CheckPointTime.WithKind(DateTimeKind::Utc))));
        }
    }
    // One trip that is already back suppresses the reminder: 0 and 500 seconds schedule nothing,
    // while 200 and 500 remind after the first.
    if (!trips.empty() && std::ranges::min(trips) > 0) {
        RemindAfterSeconds(LocalPushType::ExploreResearchComplete, "push.local.explore.research.completed",
                           std::ranges::min(reminders));
    }
}

// The seed store's cycle runs on real time, which no boost shortens. A clock set back behind its last refresh
// holds the next one back by as much.
void ReminderRules::ScheduleLocalPush_PackageStoreRefresh() {
    const double seconds = Model().FreeRefreshTime.TotalSeconds();
    if (Model().OpenPackageStoreRefreshNotification && User().CheckUnlockExplore() && seconds > 0) {
        RemindAfterSeconds(LocalPushType::PackageStoreRefresh, "push.local.packageStore.refresh.completed",
                           StandingSeconds(Model().FreeRefreshRecordsTime) + seconds);
    }
}

void ReminderRules::ScheduleLocalPush_CollectEnergyFromSteps() {
    const EnergyModel& energy = Model().GetEnergyModel();
    // The option in use may have no entry in the map, so the iterator is checked before its state
    // is read.
    const auto source = energy.EnergySyncOptionsStateus.find(energy.CurrentOption);
    const bool isAuthorised = source != energy.EnergySyncOptionsStateus.end() &&
                              source->second == EnergySyncOptionAuthState::AuthSuccessed;
    if (Model().OpenEnergyTipsNotification && isAuthorised) {
        // Goes straight to PushController because it needs a clock time and a daily repeat, which
        // RemindAfterSeconds does not offer. The hours are counted from today's local midnight, so
        // 20 means 20:00, and no margin is added.
        PushController::ScheduleLocalPush(
            {ToInt(LocalPushType::CollectEnergyFromSteps), Tr("push.local.energy.collect"),
             Clock::Now().Date().AddHours(Model().EnergyTipsTimeNotification), CalendarUnit::Day});
    }
}

void ReminderRules::RemindAfterSeconds(LocalPushType type, const char* textKey, double seconds) {
    // A negative time is dropped, whereas 0 still gives a reminder three seconds from now. The
    // repeat unit is left at its default, so the notification shows once.
    if (seconds >= 0) {
        PushController::ScheduleLocalPush(
            {ToInt(type), Tr(textKey), Clock::Now().AddSeconds(seconds + REMINDER_MARGIN_SECONDS)});
    }
}

} // namespace Tavrelo::Game
