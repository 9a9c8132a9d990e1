/*
 * Checks the rules of a ticket lottery: when one starts and ends, what becomes of unused tickets,
 * and which reward a draw gives. Cases set the number of plant kinds, announce a lottery by id and
 * window, then move the clock or reload and read tickets, rubies and the model. The last two cases
 * skip the player and ask the reward table directly.
 */
#include "engine/core/Clock.h"
#include "events/EventTest.h"
#include "events/rules/LotteryModel.h"
#include "events/rules/LotteryRewardConfigDatabase.h"

namespace Tavrelo::Game {
namespace {

using Table = LotteryRewardConfigDatabase;

class LotteryTest : public EventTest {
protected:
    using EventTest::EventTest;

    static double Tickets() { return Possessed(CurrencyType::LotteryTicket); }

    // Both days fall in March 2025, so they must stay within 1 to 31; the defaults span the whole
    // month.
    static void Announce(const std::string& id, int openDay = 1, int closeDay = 31) {
        User().PrepareLottery(id, DateTime(2025, 3, openDay), DateTime(2025, 3, closeDay));
        PassTime(1);
    }
};

class ChinaLotteryTest : public LotteryTest {
protected:
    ChinaLotteryTest() : LotteryTest(Device::Edition::China) {}
};

TEST_F(LotteryTest, AnAnnouncedLotteryBeginsOnceWhenThePlayerIsReady) {
    Grants::Kinds(26);
    Announce("draw_1", 1, 13);
    EXPECT_EQ(Tickets(), 0);
    Grants::Kinds(27);
    User().CheckLotteryRefresh();

    // Its own seven days count, not the announced end.
    CrashAndReload(6 * DAY);
    Announce("draw_2");
    EXPECT_EQ(Tickets(), 3);
    EXPECT_EQ(Model().lotteryModel->EventId, "draw_1");
    EXPECT_TRUE(User().GetEventLotteryBadge());

    // On the seventh day draw_1 is over. Its id cannot start twice and draw_3 opens too late, so
    // nothing runs until the unused draw_2 is announced.
    Reload(DAY);
    Announce("draw_1");
    Announce("draw_3", 25, 30);
    EXPECT_FALSE(Model().lotteryModel->IsValid());
    Announce("draw_2");
    EXPECT_TRUE(Model().lotteryModel->IsValid());
}

TEST_F(ChinaLotteryTest, NeitherLotteryNorFundIsOffered) {
    Grants::Kinds(27);
    Announce("draw_1");
    EXPECT_FALSE(Model().lotteryModel->IsValid());
    EXPECT_FALSE(User().IsFundValid());
}

TEST_F(LotteryTest, LeftoverTicketsBecomeRubiesOnceAtTheNextStart) {
    const AnalyticsLog& analytics = AnalyticsLog::Install();
    Grants::Kinds(27);
    Announce("draw_1");
    // The two products add 11 tickets to the 3 given at the start, and at 10 rubies a ticket the
    // 14 become 140.
    User().BuyLotteryTickets("com.dunsvelle.mobile.lumfern.google.drawpack2");
    User().BuyLotteryTickets("com.dunsvelle.mobile.lumfern.google.battlepass1");
    Reload();
    EXPECT_EQ(Tickets(), 14);
    CrashAndReload(7 * DAY);
    Reload();
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(Rubies(), 140);
    EXPECT_THAT(analytics.Events("draw_finished"), testing::ElementsAre("draw_finished:times:0"));
}

TEST_F(LotteryTest, AClockSetBeforeTheStartWindsTheLotteryUp) {
    const AnalyticsLog& analytics = AnalyticsLog::Install();
    Grants::Kinds(27);
    Announce("draw_1");
    Clock::ShiftWallClock(TimeSpan::FromHours(-1));
    Reload();
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(Rubies(), 30);
    Clock::ShiftWallClock(TimeSpan::FromHours(1));
    // The early end already paid 3 x 10 = 30 rubies. Passing the normal end must neither pay again
    // nor log a second draw_finished.
    CrashAndReload(7 * DAY);
    EXPECT_EQ(Rubies(), 30);
    EXPECT_THAT(analytics.Events("draw_finished"), testing::ElementsAre("draw_finished:times:0"));
}

TEST_F(LotteryTest, ADrawSpendsTicketsAndPaysWhatItShows) {
    Grants::Kinds(27);
    Announce("draw_1");
    SetPossessed(CurrencyType::LotteryTicket, 9);
    User().DrawLotteryRewards(10);
    EXPECT_EQ(Toasts().size(), 1u);
    EXPECT_FALSE(IsOpen(UIType::LotteryRewardsCanvas));

    SetPossessed(CurrencyType::LotteryTicket, 10);
    User().DrawLotteryRewards(10);
    const auto shown =
        ParamsOf(UIType::LotteryRewardsCanvas).Get<std::vector<CommonItemViewModel>>("Rewards");
    ASSERT_EQ(shown.size(), 10u);
    // Ten draws can show the same currency more than once, so the amounts are summed before the
    // balances are compared.
    CurrencyPriceModel won;
    for (const CommonItemViewModel& item : shown) {
        if (item.type == CommonItemViewModel::TYPE_CURRENCY) {
            won.Add(static_cast<CurrencyType>(item.id), item.value);
        }
    }
    CrashAndReload();
    EXPECT_EQ(Rubies(), won[CurrencyType::Ruby]);
    // Energy is shown in units of 3900: a shown total of 2 must add 7800.
    EXPECT_EQ(Possessed(CurrencyType::Energy), won[CurrencyType::Energy] * 3900);
    EXPECT_EQ(Model().lotteryModel->DrawCount, 10);
    EXPECT_FALSE(User().GetEventLotteryBadge());
}

TEST_F(LotteryTest, TheDrawsNumberDecidesItsGroup) {
    // Entries are matched by address, which works because GetRandomReward returns a reference into
    // the table. Comparing values could confuse equal rewards of different groups.
    const auto isFrom = [](const Table::Group& group, const CommonItemViewModel& reward) {
        return std::ranges::any_of(
            group, [&](const LotteryRewardConfig& entry) { return &entry.reward == &reward; });
    };
    std::string pattern;
    for (int draw = 1; draw <= 23; ++draw) {
        const CommonItemViewModel& reward = Table::Instance().GetRandomReward(draw);
        if (isFrom(Table::RewardGroup1(), reward)) {
            pattern += '.';
        } else {
            pattern += isFrom(Table::RewardGroupGuarantee(), reward) ? 'G' : '+';
        }
    }
    // Each 11th draw is guaranteed and left out of the count of three. Draw 13 is a '+' because 13
    // - 1 = 12 divides by 3, and draw 23 because 23 - 2 = 21 does.
    EXPECT_EQ(pattern, "..+..+..+.G.+..+..+..G+");
}

TEST_F(LotteryTest, ARollOnABorderGoesToTheEarlierEntry) {
    // A border belongs to the entry it closes: in the first group 2800 still gives 101 and 2801
    // gives 102.
    const std::tuple<const Table::Group&, int, const char*> cases[] = {
        {Table::RewardGroup1(), 2800, "101"},          {Table::RewardGroup1(), 2801, "102"},
        {Table::RewardGroup1(), 22801, "109"},         {Table::RewardGroup2(), 11800, "211"},
        {Table::RewardGroup3(), 70368, "324"},         {Table::RewardGroup3(), 70369, "325"},
        {Table::RewardGroupGuarantee(), 29900, "414"},
    };
    for (const auto& [group, roll, id] : cases) {
        EXPECT_EQ(Table::GetRewardForRoll(group, roll).id, id);
    }
}

} // namespace
} // namespace Tavrelo::Game
