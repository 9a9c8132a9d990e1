/*
 * Sets up the timers of plants, explorers, the lab, task orders and the seed store, and checks
 * when the phone would remind the player of each. The path runs through Scheduled: pausing the
 * game schedules the reminders, and resuming it takes them back. Reminders for running timers are
 * expected three seconds after the timer ends. Other tests call PushController directly, or check
 * how the notification switches are set for new and old records.
 */
#include "app/AppTest.h"
#include "app/rules/PushController.h"
#include "device/Notifications.h"
#include "device/SimulatedSheets.h"
#include "framework/LocalizationService.h"
#include "lab/rules/LabSlotModel.h"
#include "nursery/rules/PackagestoreSeedspieceDatabase.h"
#include "state/rules/PlantGrowthController.h"
#include "tasks/rules/TaskOrderModel.h"
#include "worlds/rules/VillagerSlotModel.h"

namespace Tavrelo::Game {
namespace {

using Reminder = UserContext::LocalPushType;

class ReminderTest : public AppTest {
protected:
    void SetUp() override { Start(); }

    // As scheduled by going to the background now.
    std::optional<Device::Notification> Scheduled(Reminder type) {
        game->Pause();
        // The list has to be copied between Pause and Resume, because nothing may be pending once
        // the game is back. The id of a notification is the number of its reminder type.
        const std::vector<Device::Notification> pending = Device::Service<Device::Notifications>().Pending();
        game->Resume();
        EXPECT_TRUE(Device::Service<Device::Notifications>().Pending().empty());
        const auto found = std::ranges::find(pending, ToInt(type), &Device::Notification::id);
        return found == pending.end() ? std::nullopt : std::optional(*found);
    }

    // Whole seconds, with any fraction dropped. No reminder gives nullopt, which differs from a
    // delay of 0.
    std::optional<int> SecondsUntil(Reminder type) {
        const std::optional<Device::Notification> reminder = Scheduled(type);
        return reminder ? std::optional<int>(reminder->delayMilliseconds / 1000) : std::nullopt;
    }

    static void SendVillagerFor(int seconds) {
        const auto slot = Model().villagerSlotModels.emplace_back(std::make_shared<VillagerSlotModel>());
        slot->slotStatus = VillagersSlotStatus::Researching;
        slot->seedBagIngrediantConfigID = "bag";
        slot->NeedSeconds = seconds;
        // The checkpoint is the present, so the whole of NeedSeconds is still to run.
        slot->CheckPointTime = AppContext::UtcNow();
    }

    static void LeaveSeedStoreRefreshIn(double seconds) {
        Model().FreeRefreshTime = TimeSpan::FromSeconds(seconds);
        // Puts the last refresh at such a time that the next falls due in the given seconds, in
        // step with FreeRefreshTime. With 600, it lies ten minutes less than a full interval in
        // the past. The recorded time is local, not UTC.
        Model().FreeRefreshRecordsTime = AppContext::UtcNow().ToLocalTime().AddSeconds(seconds).AddHours(
            -PackagestoreSeedspieceDatabase::FREE_REFRESH_TIME_IN_HOURS);
    }
};

TEST_F(ReminderTest, GrowthRemindsWhileSomethingGrowsAndItsSwitchIsOn) {
    User().CheckTimers();
    Plant(3);
    const double left =
        User().GetPlantGrowthController().GetTotalRemainSecondsNeededForAllPlantsGrowthMaxComplete();
    // The remaining time is cut to whole seconds before the three are added.
    EXPECT_EQ(SecondsUntil(Reminder::PlantsGrowth), static_cast<int>(left) + 3);
    EXPECT_FALSE(Scheduled(Reminder::PlantSynthesises));
    EXPECT_FALSE(Scheduled(Reminder::LabResearchComplete));

    Model().OpenGrowthNotification = false;
    EXPECT_FALSE(Scheduled(Reminder::PlantsGrowth));
}

TEST_F(ReminderTest, TheFirstExplorerBackRemindsSoonerUnderABoost) {
    // With 21 kinds neither the explorer nor the store reminds; with 22 both do.
    Grants::Kinds(21);
    SendVillagerFor(9000);
    EXPECT_FALSE(Scheduled(Reminder::ExploreResearchComplete));
    EXPECT_FALSE(Scheduled(Reminder::PackageStoreRefresh));

    Grants::Kinds(22);
    SendVillagerFor(2000);
    SendVillagerFor(5000);
    LeaveSeedStoreRefreshIn(600);
    // The explorer with the shortest way counts: of 9000, 2000 and 5000 seconds it is 2000, plus
    // 3.
    EXPECT_EQ(SecondsUntil(Reminder::ExploreResearchComplete), 2003);

    // In 100 seconds a boost of 18 covers 1800 of the 2000, and the other 200 pass at normal
    // speed: 100 + 200 + 3 = 303. The explorer added next needs 900, which the boost covers in 50,
    // giving 53. The store's 600 seconds are not shortened.
    Model().boostTimerRemainSeconds = 100;
    Model().boostTimerFactor = 18;
    EXPECT_EQ(SecondsUntil(Reminder::ExploreResearchComplete), 303);
    SendVillagerFor(900);
    EXPECT_EQ(SecondsUntil(Reminder::ExploreResearchComplete), 53);
    EXPECT_EQ(SecondsUntil(Reminder::PackageStoreRefresh), 603);
}

TEST_F(ReminderTest, AClockSetBackHoldsEachReminderBackWhileItsTimerStandsStill) {
    User().CheckTimers();
    Grants::Kinds(22);
    Plant(3);
    SendVillagerFor(2000);
    LeaveSeedStoreRefreshIn(600);
    const auto slot = Model().labResearchSlots_v2.emplace_back(std::make_shared<LabSlotModel>());
    slot->slotStatus = LabResearchSlotStatus::Researching;
    slot->ingrediantModel = std::make_shared<LabIngrediantModel>("lab_ingrediant_04");
    slot->ingrediantModel->CheckPointTime = AppContext::UtcNow();
    const auto order = Model().UnFinishedTaskOrderModels_v2.emplace_back(
        std::make_shared<TaskOrderModel>(TaskOrderType::Normal_Waiting));
    order->WaitingNeedSeconds = 400;
    order->CheckPointTime = AppContext::UtcNow();

    const Reminder reminders[] = {Reminder::PlantsGrowth, Reminder::ExploreResearchComplete,
                                  Reminder::PackageStoreRefresh, Reminder::LabResearchComplete,
                                  Reminder::WorldTaskOrderRefresh};
    std::map<Reminder, int> before;
    for (const Reminder reminder : reminders) {
        // These are the delays to compare with, and value() throws if one of the five reminders
        // was not scheduled.
        before[reminder] = SecondsUntil(reminder).value();
    }
    const auto expectLaterBy = [&](int seconds) {
        for (const Reminder reminder : reminders) {
            EXPECT_EQ(SecondsUntil(reminder), before[reminder] + seconds) << ToInt(reminder);
        }
    };
    // The game keeps its own time until the next login.
    Clock::ShiftWallClock(TimeSpan::FromHours(1));
    expectLaterBy(0);

    // One hour forward and two back leave the clock an hour behind the checkpoints. After the new
    // login each timer waits for the clock to reach them, so each reminder comes 3600 seconds
    // later.
    Clock::ShiftWallClock(TimeSpan::FromHours(-2));
    Start();
    User().CheckTimers();
    expectLaterBy(3600);

    // A boost is spent while the timers stand, and is gone before they count again.
    Model().boostTimerRemainSeconds = 100;
    Model().boostTimerFactor = 18;
    // The boost lasts 100 seconds and the standstill 3600, so nothing of it is left to shorten the
    // wait.
    EXPECT_EQ(SecondsUntil(Reminder::WorldTaskOrderRefresh), before[Reminder::WorldTaskOrderRefresh] + 3600);
}

TEST_F(ReminderTest, TheLabRemindsWhenItsLastResearchEnds) {
    Model().labResearchSlots_v2.clear();
    for (const double secondsLeft : {600, 1200}) {
        const auto slot = Model().labResearchSlots_v2.emplace_back(std::make_shared<LabSlotModel>());
        slot->slotStatus = LabResearchSlotStatus::Researching;
        slot->ingrediantModel = std::make_shared<LabIngrediantModel>("lab_ingrediant_04");
        // Sets the time already spent so that exactly secondsLeft remains, whatever the full
        // length of the research is.
        slot->ingrediantModel->activeSeconds = slot->ingrediantModel->remainSeconds() - secondsLeft;
    }
    // Here the longest of the two counts, 1200 plus 3, where explorers and orders remind at the
    // first.
    EXPECT_EQ(SecondsUntil(Reminder::LabResearchComplete), 1203);
}

TEST_F(ReminderTest, TheDailyReminderNeedsAStepSourceAndKeepsItsHourEvenWhenPast) {
    EXPECT_FALSE(Scheduled(Reminder::CollectEnergyFromSteps));

    User().SwitchToSync(EnergySyncOptions::Phone);
    User().SwitchAuthState(EnergySyncOptions::Phone, EnergySyncOptionAuthState::AuthSuccessed);
    // Ten o'clock is two hours before the present of the test, so the delay is negative and is not
    // moved to the next day. The daily repeat brings the later ones.
    Model().EnergyTipsTimeNotification = 10;
    const Device::Notification reminder = Scheduled(Reminder::CollectEnergyFromSteps).value();
    EXPECT_EQ(reminder.delayMilliseconds, -2 * 3600 * 1000);
    EXPECT_EQ(reminder.repeatMilliseconds, 24 * 3600 * 1000);
}

TEST_F(ReminderTest, ARepeatByAUnitThePhoneCannotKeepSchedulesNothing) {
    auto& notifications = Device::Service<Device::Notifications>();
    const auto schedule = [](CalendarUnit unit) {
        PushController::ScheduleLocalPush({.alertID = 7,
                                           .alertBody = "Steps are waiting",
                                           .fireDate = Clock::Now().AddHours(1),
                                           .repeatInterval = unit});
    };
    using enum CalendarUnit;
    // Nothing may be left pending after any of these, so the one notification found later belongs
    // to Week.
    for (const CalendarUnit unit : {Era, Year, Weekday, WeekdayOrdinal, Quarter}) {
        schedule(unit);
        EXPECT_TRUE(notifications.Pending().empty()) << ToString(unit);
    }
    schedule(Week);
    ASSERT_EQ(notifications.Pending().size(), 1u);
    EXPECT_EQ(notifications.Pending()[0].repeatMilliseconds, 7 * 24 * 3600 * 1000);
}

TEST_F(ReminderTest, ANewPlayersSwitchesComeOnOnceAndThenStayTheirs) {
    EXPECT_TRUE(Model().OpenPackageStoreRefreshNotification);
    EXPECT_TRUE(Model().OpenMergeNotification);
    // Both are switched off by the player, and neither a new login nor a spell in the background
    // may turn them on again.
    Model().OpenMergeNotification = false;
    Model().OpenLabResearchNotification = false;

    Start();
    GoAway(1);
    PassTime(2);
    EXPECT_FALSE(Model().OpenMergeNotification);
    EXPECT_FALSE(Model().OpenLabResearchNotification);
}

TEST_F(ReminderTest, AnOldRecordsNewSwitchesFollowItsOldOnes) {
    for (const bool hadOneOn : {true, false}) {
        const auto record = std::make_shared<UserModel>("old", "OLD");
        // The flag marks a record whose old switches were already set. The switches that are newer
        // then come on only if an old one was on, and the growth switch stays off in both rounds.
        record->isNotificationModified = true;
        record->OpenMergeNotification = hadOneOn;
        LogIn(record);
        EXPECT_EQ(record->OpenLabResearchNotification, hadOneOn);
        EXPECT_EQ(record->OpenSocialAddFriendsNotification, hadOneOn);
        EXPECT_EQ(record->OpenPackageStoreRefreshNotification, hadOneOn);
        EXPECT_FALSE(record->OpenGrowthNotification);
    }
}

TEST_F(ReminderTest, ThePermissionIsAskedOnceInAProcess) {
    PushController::RequestNotificationPermission();
    PushController::RequestNotificationPermission();
    ChooseOnSheet("Allow");
    // A second request that had been queued would show its sheet now, after the first was
    // answered.
    EXPECT_FALSE(Device::SimulatedSheets::Instance().Current());
}

TEST_F(ReminderTest, ThePhoneAsksForThePermissionInThePlayersLanguage) {
    LocalizationService::Instance().SetLanguage(LanguageInfo::Spanish);
    PushController::RequestNotificationPermission();
    const Device::SimulatedSheet* sheet = Device::SimulatedSheets::Instance().Current();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->heading, "Notificaciones");
    EXPECT_THAT(sheet->lines, testing::ElementsAre("¿Permitir que Lumfern te envíe notificaciones?"));
    EXPECT_EQ(sheet->outcomes[0].caption, "Permitir");
    EXPECT_EQ(sheet->outcomes[1].caption, "No permitir");
    ChooseOnSheet("Allow");
    // The service is shared by the whole process, so the language is put back for the tests that
    // follow.
    LocalizationService::Instance().SetLanguage(LanguageInfo::English);
}

TEST_F(ReminderTest, TheFirstOrderToArriveReminds) {
    EXPECT_FALSE(Scheduled(Reminder::WorldTaskOrderRefresh));
    // The order of 5 seconds is not a waiting one and must be passed over. Of the two that wait,
    // 400 comes before 900, which gives 403.
    for (const auto& [type, seconds] : {std::pair(TaskOrderType::Hight_Waiting, 900),
                                        {TaskOrderType::Normal_Waiting, 400},
                                        {TaskOrderType::Normal, 5}}) {
        Model()
            .UnFinishedTaskOrderModels_v2.emplace_back(std::make_shared<TaskOrderModel>(type))
            ->WaitingNeedSeconds = seconds;
    }
    EXPECT_EQ(SecondsUntil(Reminder::WorldTaskOrderRefresh), 403);
}

} // namespace
} // namespace Tavrelo::Game
