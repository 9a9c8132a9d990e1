/*
 * Checks a season pass from start to end: its dates and time zones, the tasks that earn points,
 * the levels that pay rewards, the premium row, and task refreshes. Most cases call Begin to start
 * the season and set the points, then send game events or claim rewards and read the model and
 * currencies. Reloads between two claims show that a payment and its claimed mark are kept
 * together. Time is moved by reloading later, by advancing the clock or by shifting the wall
 * clock.
 */
#include "engine/core/Clock.h"
#include "events/EventTest.h"
#include "events/rules/PassModel.h"
#include "events/rules/PassRewardConfigDatabase.h"
#include "events/rules/PassTaskConfigDatabase.h"
#include "events/rules/PassTaskRefresh.h"
#include "tasks/rules/TaskOrderModel.h"

namespace Tavrelo::Game {
namespace {

class SeasonPassTest : public EventTest {
protected:
    using EventTest::EventTest;

    // Looked up afresh on each call, because the model object can be replaced, as the time zone
    // case does itself. Don't hold the reference across such a change.
    static PassModel& Season() { return *Model().passModel; }
    // The 27th kind starts the season, so the points are written after it, straight into the model
    // and without any task.
    static void Begin(int points = 0) {
        Grants::Kinds(27);
        Season().Point = points;
    }
};

class ChinaSeasonPassTest : public SeasonPassTest {
protected:
    ChinaSeasonPassTest() : SeasonPassTest(Device::Edition::China) {}
};

TEST_F(SeasonPassTest, TheOneSeasonRunsFor36DaysFromLocalMidnight) {
    Grants::Kinds(26);
    EXPECT_FALSE(Season().IsValid());
    EXPECT_FALSE(User().GetEventPassBadge());

    // The zone must be set before the season starts, since the start is the local midnight of that
    // zone.
    ASSERT_TRUE(Clock::SetTimeZone("Pacific/Auckland"));
    Begin();
    EXPECT_TRUE(User().GetEventPassBadge());
    Reload();
    EXPECT_EQ(Season().StartTime.ToLocalTime(), DateTime(2025, 3, 13));
    // From 13 March to 18 April is 18 + 18 = 36 calendar days. Auckland leaves daylight saving
    // time in between, so adding 36 x 24 hours would miss midnight by an hour.
    EXPECT_EQ(Season().EndTime.ToLocalTime(), DateTime(2025, 4, 18));
    EXPECT_EQ(Season().Tasks.size(), 5u);
    EXPECT_EQ(Season().FreeRefreshCount, 0);

    // Long after the end no second season has begun: the start date is still the first one.
    Reload(400 * DAY);
    EXPECT_FALSE(Season().IsValid());
    EXPECT_EQ(Season().StartTime.ToLocalTime(), DateTime(2025, 3, 13));
}

// The season ends at the midnight where it began, at that one moment, in whatever zone the phone is then.
TEST_F(SeasonPassTest, ASeasonEndsAtOneMomentHoweverThePlayerFlies) {
    Grants::Kinds(27);
    const std::pair<const char*, const char*> flights[] = {{"Asia/Tokyo", "America/New_York"},
                                                           {"America/Los_Angeles", "Asia/Kolkata"}};
    for (const auto& [from, to] : flights) {
        ASSERT_TRUE(Clock::SetTimeZone(from));
        // An empty model lets CheckPassRefresh start a new season in the zone just set; otherwise
        // the second flight would go on with the first one's season.
        Model().passModel = std::make_shared<PassModel>();
        User().CheckPassRefresh();
        const DateTime end = Season().EndTime.ToUniversalTime();
        EXPECT_EQ(end.ToLocalTime().TimeOfDay(), TimeSpan()) << from;

        ASSERT_TRUE(Clock::SetTimeZone(to));
        // Stops one minute before the end. The two minutes added below then land one minute after
        // it, so an end moved by the change of zone would fail one of the checks.
        Clock::Advance(end - AppContext::UtcNow() - TimeSpan::FromMinutes(1));
        EXPECT_TRUE(Season().IsValid()) << to;
        Reload();
        EXPECT_TRUE(Season().IsValid()) << to;
        EXPECT_EQ(Season().EndTime.ToUniversalTime(), end) << to;
        Clock::Advance(TimeSpan::FromMinutes(2));
        EXPECT_FALSE(Season().IsValid()) << to;
    }
}

TEST_F(SeasonPassTest, TasksAreOfDifferentKindsAndGetHarderAtTheFifthLevel) {
    std::set<int> easyPoints;
    std::set<int> hardPoints;
    for (int round = 0; round < 10; ++round) {
        std::set<std::string> kinds;
        // Twenty tasks are requested but there are 11 kinds and none may repeat, so 11 come back.
        // 129 is the last value that gives easy tasks, 130 the first that gives harder ones.
        for (const auto& task : User().GeneratePassTask(20, 129)) {
            EXPECT_TRUE(kinds.insert(task->taskId).second);
            EXPECT_EQ(task->requirement, task->GetConfig()->RequirementList[0]);
            easyPoints.insert(task->point);
        }
        EXPECT_EQ(kinds.size(), 11u);
        for (const auto& task : User().GeneratePassTask(11, 130)) {
            EXPECT_FALSE(task->taskId == "101" && task->requirement == 6);
            hardPoints.insert(task->point);
        }
    }
    EXPECT_THAT(easyPoints, testing::ElementsAre(4));
    // ElementsAre wants each value from 4 to 10 to turn up, which is why the tasks of ten rounds
    // are pooled.
    EXPECT_THAT(hardPoints, testing::ElementsAre(4, 5, 6, 7, 8, 9, 10));
}

TEST_F(SeasonPassTest, EachEventAdvancesItsTasksWhileTheSeasonRuns) {
    using enum PassTaskType;
    const auto order = [](TaskOrderType type) {
        return Params{{"TaskOrder", std::make_shared<TaskOrderModel>(type)}};
    };
    // Eleven tasks cover each kind once, so the returned set shows whatever the event moved,
    // including kinds it should not. Fresh tasks start at 0, and one that moved by 2 would be
    // missing from the set and fail the case.
    const auto advancedBy = [](MessageType event, const Params& values) {
        Season().Tasks = User().GeneratePassTask(11, 0);
        Send(event, values);
        std::set<PassTaskType> advanced;
        for (const auto& task : Season().Tasks) {
            if (task->progress == 1) {
                advanced.insert(task->GetConfig()->TaskType);
            }
        }
        return advanced;
    };
    const std::tuple<MessageType, Params, std::set<PassTaskType>> cases[] = {
        {MessageType::Model_Complete_Order, order(TaskOrderType::Advertise_Normal), {PlantOrder}},
        {MessageType::Model_Complete_Order, order(TaskOrderType::High_Normal), {PlantOrder, PurpleGemOrder}},
        {MessageType::Model_Complete_Order,
         order(TaskOrderType::WitheredPlantOrder),
         {PlantOrder, DeadWoodOrder}},
        {MessageType::Model_BuyTheSeedPiece, {}, {PlantStorePurchase}},
        {MessageType::Model_BuySeedPack, {}, {PlantStorePurchase}},
        {MessageType::Model_OpenLabBox, {}, {LabBoxOpen}},
        {MessageType::Model_GetExploreReward, {}, {ResidentExplore}},
        {MessageType::Model_Social_TaskOrder_DonateSuccessed, {}, {SocialTask}},
        {MessageType::Model_Social_GetExploreReward, {}, {SocialExplore}},
        {MessageType::Model_Claim_RewardPack, {}, {RewardPack}},
        {MessageType::Model_PlayRubyAd, {}, {RubyAd}},
        {MessageType::BoostTimer_Start, {}, {BoostTime}},
    };
    Begin();
    for (const auto& [event, values, expected] : cases) {
        EXPECT_EQ(advancedBy(event, values), expected) << ToString(event);
    }
    // The helper still puts in new tasks after the 36 days, so an empty set means that the ended
    // season ignores the event.
    Reload(36 * DAY);
    EXPECT_TRUE(advancedBy(MessageType::Model_OpenLabBox, {}).empty());
}

TEST_F(SeasonPassTest, ATaskPaysItsPointsOnce) {
    Begin();
    // Progress 2 of 3, worth 7 points. The first box completes the task and the second must not
    // push it to 4.
    Season().Tasks = {std::make_shared<PassTaskModel>(PassTaskModel{"105", 2, 3, 7})};
    EXPECT_FALSE(User().ClaimPassTaskReward("105"));
    Send(MessageType::Model_OpenLabBox);
    Send(MessageType::Model_OpenLabBox);
    EXPECT_EQ(Season().Tasks[0]->progress, 3);

    EXPECT_TRUE(User().ClaimPassTaskReward("105"));
    CrashAndReload();
    EXPECT_FALSE(User().ClaimPassTaskReward("105"));
    // Task 101 is not in the list, and claiming an absent task is refused without changing the
    // points.
    EXPECT_FALSE(User().ClaimPassTaskReward("101"));
    EXPECT_EQ(Season().Point, 7);
}

// Only the day of the month is compared, whichever way the clock went.
TEST_F(SeasonPassTest, ANewDayOfTheMonthBringsOneFreeRefresh) {
    Begin();
    Reload(DAY / 4);
    EXPECT_EQ(Season().FreeRefreshCount, 0);

    const DateTime begun = AppContext::UtcNow().ToLocalTime();
    // One month on, the day of the month is the same, so no refresh is given although 31 days have
    // passed. This still lies within the 36 days of the season.
    Reload((begun.AddMonths(1) - begun).TotalSeconds());
    EXPECT_EQ(Season().FreeRefreshCount, 0);
    Reload(DAY);
    EXPECT_EQ(Season().FreeRefreshCount, 1);
    // An unused free refresh is not added to the next day's: the count stays at 1.
    Reload(DAY);
    EXPECT_EQ(Season().FreeRefreshCount, 1);

    // The progress marks the old task, so a 0 after the refresh shows that the list was replaced.
    // The check that follows must not hand the refresh back on the same day.
    Season().Tasks[0]->progress = 1;
    User().RefreshPassTask();
    User().CheckPassTaskRefresh();
    EXPECT_EQ(Season().FreeRefreshCount, 0);
    EXPECT_EQ(Season().Tasks.at(0)->progress, 0);

    Clock::ShiftWallClock(TimeSpan::FromDays(-1));
    User().CheckPassTaskRefresh();
    EXPECT_EQ(Season().FreeRefreshCount, 1);
    Clock::ShiftWallClock(TimeSpan::FromDays(1));
}

TEST_F(SeasonPassTest, AReachedLevelPaysOnceEvenAfterTheSeason) {
    // 45 points reach level 2 but not level 3. The three refused claims are an unreached level, an
    // id that gives nothing, and the premium row without the premium pass.
    Begin(45);
    Reload(40 * DAY);
    User().ClaimPassReward("3", false);
    User().ClaimPassReward("0", false);
    User().ClaimPassReward("2", true);
    EXPECT_FALSE(IsOpen(UIType::GetRewardsCanvas));

    const double energy = Possessed(CurrencyType::Energy);
    User().ClaimPassReward("2", false);
    EXPECT_TRUE(IsOpen(UIType::GetRewardsCanvas));
    CrashAndReload();
    User().ClaimPassReward("2", false);
    // Level 2 pays 10 units of 3900 energy, 39000 in all, once for the two claims. The badge then
    // stays for the unclaimed level 1.
    EXPECT_EQ(Possessed(CurrencyType::Energy) - energy, 10 * 3900);
    EXPECT_TRUE(User().GetEventPassBadge());
    User().ClaimPassReward("1", false);
    EXPECT_FALSE(User().GetEventPassBadge());
}

TEST_F(SeasonPassTest, ThePremiumPassPaysOnceAddsATaskAndUnlocksItsRow) {
    Begin(20);
    User().ClaimPassReward("1", false);
    EXPECT_FALSE(User().CanClaimPassReward());
    const auto tasks = Season().Tasks;
    User().BuyPassVip();
    User().BuyPassVip();
    EXPECT_EQ(Rubies(), 300);
    EXPECT_EQ(Possessed(CurrencyType::AdTicket), 50);
    // The tasks are shared pointers, so the superset check demands that the five old task objects
    // stay, with their progress, beside the one added.
    EXPECT_THAT(Season().Tasks, testing::AllOf(testing::SizeIs(6), testing::IsSupersetOf(tasks)));

    EXPECT_TRUE(User().CanClaimPassReward());
    User().ClaimPassReward("1", true);
    EXPECT_GE(Rubies(), 400);
    EXPECT_FALSE(User().CanClaimPassReward());
}

TEST_F(SeasonPassTest, APassPaidForAsTheSeasonEndsIsDeliveredButAGiftIsNot) {
    Begin(20);
    Reload(36 * DAY);
    // After the end BuyPassVip does nothing, while DeliverPaidPassVip still gives the pass and its
    // 300 rubies. A purchase that has been paid for must therefore go through the latter.
    User().BuyPassVip();
    EXPECT_FALSE(Season().Advanced);

    User().DeliverPaidPassVip();
    CrashAndReload();
    EXPECT_EQ(Rubies(), 300);
    EXPECT_TRUE(Season().IsBonusRewardActive(
        AppContext::Instance().GetPassRewardConfigDatabase().PassRewardConfigs()[0]));
}

TEST_F(SeasonPassTest, EveryHundredPointsPastTheTrackEarnALoopReward) {
    Begin(1299);
    EXPECT_FALSE(User().ClaimPassLoopReward());
    // One claim pays for everything earned up to 1550 and leaves the count at 0. The odd 50 points
    // are not lost: 1600 already earns the next reward.
    Season().Point = 1550;
    EXPECT_TRUE(User().ClaimPassLoopReward());
    EXPECT_EQ(Rubies(), 30);
    EXPECT_EQ(User().GetPassLoopEarnCount(), 0);
    Season().Point = 1600;
    EXPECT_EQ(User().GetPassLoopEarnCount(), 1);
}

TEST_F(SeasonPassTest, RewardBagsAreMostlyOfTheMiddleLevels) {
    // With 5000 independent draws a share of 0.45 scatters by about 0.007, which the margin of
    // 0.02 allows for. Fewer draws would need a wider margin.
    constexpr int DRAWS = 5000;
    std::array<double, 6> share{};
    for (int draw = 0; draw < DRAWS; ++draw) {
        share.at(AppContext::Instance().GetPassRewardConfigDatabase().GetRandomSeedBagLevel()) += 1.0 / DRAWS;
    }
    // Checked exactly, because the margin below would let up to 100 bags of level 1 pass.
    EXPECT_EQ(share[1], 0);
    EXPECT_THAT(share, testing::Pointwise(testing::DoubleNear(0.02), {0.0, 0.0, 0.40, 0.45, 0.10, 0.05}));
}

TEST_F(ChinaSeasonPassTest, VideosUnlockAPremiumReward) {
    Begin(330);
    const PassRewardConfig& level =
        *AppContext::Instance().GetPassRewardConfigDatabase().GetRewardConfigByID("10");
    for (int video = 0; video < 4; ++video) {
        User().IncPassRewardAdTime("10");
    }
    User().ClaimPassReward("10", true);
    EXPECT_EQ(Rubies(), 0);

    // The reward takes five videos. The sixth call must leave the counter at 5/5, not 6/5.
    User().IncPassRewardAdTime("10");
    User().IncPassRewardAdTime("10");
    EXPECT_EQ(Season().GetBonusAdTime(level), "5/5");
    User().ClaimPassReward("10", true);
    EXPECT_EQ(Rubies(), 25);

    Season().Point = 1300;
    User().ClaimPassLoopReward();
    EXPECT_EQ(Rubies(), 40);
}

TEST_F(SeasonPassTest, ARefreshIsFreeOnceADayAndElseCostsFiftyRubies) {
    Begin();
    const auto tasks = Season().Tasks;
    SetPossessed(CurrencyType::Ruby, 49);
    EXPECT_FALSE(PassTaskRefresh::TryFree());
    EXPECT_FALSE(PassTaskRefresh::TryWithRubies());
    EXPECT_EQ(Season().Tasks, tasks);

    SetPossessed(CurrencyType::Ruby, 50);
    EXPECT_TRUE(PassTaskRefresh::TryWithRubies());
    // Pointers are compared, so newly made tasks count as different even if the same kinds are
    // drawn again.
    EXPECT_NE(Season().Tasks, tasks);
    Reload();
    EXPECT_EQ(Rubies(), 0);

    // Dating the last refresh one day back makes today a new day. TryFree notices this by itself,
    // with no call to CheckPassTaskRefresh before it.
    Season().TaskRefreshTime = Season().TaskRefreshTime.AddDays(-1);
    EXPECT_TRUE(PassTaskRefresh::TryFree());
    EXPECT_FALSE(PassTaskRefresh::TryFree());

    // Moving the end to the start closes the season. The refused refresh must then leave the 50
    // rubies untouched.
    Season().EndTime = Season().StartTime;
    SetPossessed(CurrencyType::Ruby, 50);
    EXPECT_FALSE(PassTaskRefresh::TryWithRubies());
    EXPECT_EQ(Rubies(), 50);
}

} // namespace
} // namespace Tavrelo::Game
