/*
 * Checks the weekly pass: when its cycles begin and end, which events earn points in which theme,
 * and how rewards are paid. Tests set the theme, points and premium row on the current cycle, send
 * messages or claims, and compare points and purse. A cycle whose end has passed is renewed when
 * the day changes or the game is loaded again.
 */
#include "engine/core/Clock.h"
#include "events/EventTest.h"
#include "events/rules/LoopPassModel.h"
#include "tasks/rules/TaskOrderModel.h"

namespace Tavrelo::Game {
namespace {

class LoopPassTest : public EventTest {
protected:
    static LoopPassModel& Cycle() { return *Model().loopPassModel; }
};

TEST_F(LoopPassTest, CyclesKeepTheirWeeklySlotAndAdvanceOneThemeAtATime) {
    Grants::Kinds(29);
    EXPECT_FALSE(User().GetEventLoopPassBadge());
    Grants::Kinds(30);
    EXPECT_TRUE(User().GetEventLoopPassBadge());
    EXPECT_EQ(Cycle().Theme, 1);
    EXPECT_EQ(Cycle().EndTime, DateTime(2025, 3, 16));

    Cycle().Point = 900;
    Cycle().Advanced = true;
    Model().ShowEventLoopPass = true;
    // From noon on the 12th this leads to midnight before the 17th, a day past the end. The 900
    // points can no longer be claimed. The next cycle is already set up but starts on the 19th, so
    // until then none is valid.
    Clock::Advance(TimeSpan::FromDays(4.5));
    User().ClaimLoopPassRewards();
    EXPECT_EQ(Rubies(), 0);
    Send(MessageType::Day_Changed);
    EXPECT_EQ(Cycle().StartTime, DateTime(2025, 3, 19));
    EXPECT_FALSE(Cycle().IsValid());
    EXPECT_EQ(Cycle().Point, 0);
    EXPECT_FALSE(Cycle().Advanced);
    EXPECT_FALSE(Model().ShowEventLoopPass);

    // Eleven days after that cycle's end.
    Reload(17 * DAY);
    // This is two weekly slots after 19 March, as the slot of 26 March went by unplayed. The theme
    // still moves on by one, from 2 to 3.
    EXPECT_EQ(Cycle().StartTime, DateTime(2025, 4, 2));
    EXPECT_TRUE(Cycle().IsValid());
    EXPECT_EQ(Cycle().Theme, 3);
    Reload(7 * DAY);
    Reload(7 * DAY);
    // Two more cycles lead through theme 4 and back to 1.
    EXPECT_EQ(Cycle().Theme, 1);
}

// A flight west during a cycle neither holds its end back nor moves the weekly slot of the next.
TEST_F(LoopPassTest, ACycleEndsAtOneMomentHoweverThePlayerFlies) {
    ASSERT_TRUE(Clock::SetTimeZone("Asia/Tokyo"));
    Grants::Kinds(30);
    const DateTime end = Cycle().EndTime.ToUniversalTime();
    EXPECT_EQ(end.ToLocalTime(), DateTime(2025, 3, 16));

    ASSERT_TRUE(Clock::SetTimeZone("America/New_York"));
    // Stops a minute before the end and then steps two minutes on, so the end is pinned to within
    // a minute although the local date differs.
    Clock::Advance(end - AppContext::UtcNow() - TimeSpan::FromMinutes(1));
    EXPECT_TRUE(Cycle().IsValid());
    EXPECT_FALSE(Cycle().IsExpired());
    Clock::Advance(TimeSpan::FromMinutes(2));
    EXPECT_FALSE(Cycle().IsValid());
    EXPECT_TRUE(Cycle().IsExpired());
    Send(MessageType::Day_Changed);
    // The days from 16 to 19 March are counted from the same moment in UTC, not from midnight in
    // New York.
    EXPECT_EQ(Cycle().StartTime.ToUniversalTime(), end.AddDays(3));
    EXPECT_EQ(Cycle().Theme, 2);
}

TEST_F(LoopPassTest, AnEventEarnsPointsOnlyInItsTheme) {
    const auto order = [](int place) {
        return Params{{"TaskOrder", std::make_shared<TaskOrderModel>(TaskOrderType::Normal, place)}};
    };
    // Each row gives the event, its values, its theme and the points. The place of an order
    // decides between 10 and 20, and 1000 steps give 40 points at 25 steps each. A box of level 5
    // earns nothing even in its own theme.
    const std::tuple<MessageType, Params, int, int> cases[] = {
        {MessageType::Model_Complete_Order, order(5), 1, 10},
        {MessageType::Model_Complete_Order, order(6), 1, 20},
        {MessageType::Model_Social_TaskOrder_DonateSuccessed, {}, 1, 2},
        {MessageType::Model_CollectedEnergyFromStepsSuccess, {{"StepsCount", CustomDouble(1000)}}, 2, 40},
        {MessageType::Model_StepStore_Purchase, {}, 2, 5},
        {MessageType::Model_OpenLabBox, {{"Level", 1}}, 3, 12},
        {MessageType::Model_OpenLabBox, {{"Level", 4}}, 3, 200},
        {MessageType::Model_OpenLabBox, {{"Level", 5}}, 3, 0},
        {MessageType::Model_GetExploreReward, {}, 4, 7},
        {MessageType::Model_Social_GetExploreReward, {}, 4, 2},
    };
    Grants::Kinds(30);
    for (const auto& [event, values, itsTheme, points] : cases) {
        for (int theme = 1; theme <= 4; ++theme) {
            Cycle().Theme = theme;
            // Points are cleared before each event, so the result is what this event alone has
            // earned.
            Cycle().Point = 0;
            Send(event, values);
            EXPECT_EQ(Cycle().Point, theme == itsTheme ? points : 0)
                << ToString(event) << " in theme " << theme;
        }
    }
}

TEST_F(LoopPassTest, OddStepsAreKeptForTheNextPoint) {
    Grants::Kinds(30);
    // These ten steps fall into another theme and are lost. The next 20 + 29 = 49 give one point
    // for 25 and leave 24, which have to survive the crash.
    User().EarnLoopPassPointByStep(10);
    Cycle().Theme = LoopPassDefines::THEME_HEALTH;
    User().EarnLoopPassPointByStep(20);
    User().EarnLoopPassPointByStep(29);
    CrashAndReload();
    EXPECT_EQ(Cycle().Point, 1);
    EXPECT_EQ(Cycle().Steps, 24);
}

TEST_F(LoopPassTest, OneClaimPaysAllThatIsReachedAndThePremiumRowCatchesUp) {
    const AnalyticsLog& analytics = AnalyticsLog::Install();
    Grants::Kinds(30);
    Model().ShowEventLoopPass = true;
    Cycle().Point = 850;
    User().ClaimLoopPassRewards();
    EXPECT_EQ(Rubies(), 5);
    // Both energy rewards reached by 850 points are paid by the single claim: 5 * 3900 = 19500.
    EXPECT_EQ(Possessed(CurrencyType::Energy), (2 + 3) * 3900);
    EXPECT_FALSE(User().GetEventLoopPassBadge());

    SetPossessed(CurrencyType::Ruby, 600);
    User().BuyLoopPassVip();
    // Buying a second time has no effect, and the unlocking is reported once.
    User().BuyLoopPassVip();
    EXPECT_TRUE(User().GetEventLoopPassBadge());
    User().ClaimLoopPassRewards();
    CrashAndReload();
    // A claim after the crash finds nothing left to pay, so the amounts below are those of one
    // claim.
    User().ClaimLoopPassRewards();
    EXPECT_EQ(Rubies(), 350);
    EXPECT_EQ(Possessed(CurrencyType::Purplegem), 5 + 15);
    EXPECT_EQ(Possessed(CurrencyType::AdTicket), 10);
    EXPECT_EQ(analytics.Events("pass_small_reward_claimed").size(), 4u);
    EXPECT_THAT(analytics.Events("pass_small_premium"),
                testing::ElementsAre("pass_small_premium_unlocked:times:1"));
}

} // namespace
} // namespace Tavrelo::Game
