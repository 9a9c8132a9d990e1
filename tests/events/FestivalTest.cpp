/*
 * Covers the rules of a ten-day festival: what a chest costs, what it pays, when the skin is won
 * and how the countdown runs. The fixture starts a Halloween festival for a player with empty
 * pockets. Tests then write the chest counters and collected steps or orders straight into the
 * model and spend them through the user. What happened is read back from the model and from the
 * logged messages. Several tests move the clock, as the end of the festival depends on it.
 */
#include "engine/core/Clock.h"
#include "events/EventTest.h"
#include "events/rules/FestivalModel.h"
#include "store/rules/Festivals.h"
#include "store/rules/SkinsController.h"
#include "tasks/rules/TaskOrderController.h"

namespace Tavrelo::Game {
namespace {

class FestivalTest : public EventTest {
protected:
    // The festival has to be chosen before TryStartFestivalEvents, which acts on the current one.
    // The base class empties the pockets first, so amounts can be compared exactly.
    void SetUp() override {
        EventTest::SetUp();
        Model().CurrentFestival = Festivals::Halloween;
        User().TryStartFestivalEvents();
    }

    static bool OwnsSkin() { return SkinsController::Instance().IsSkinActivity(SkinsRef::Zeveradu_17); }

    // Writes the counters as they stand just before that chest: number 70 gives {0, 69, 69}, with
    // all earlier chests paid in orders. The number starts at 1. The 1000 orders far exceed the
    // price, so payment cannot be what fails.
    static void OpenChestNumber(int number) {
        Model().HolidayDataCountes = {0, number - 1, number - 1};
        Model().TotalOrderFinished = 1000;
        User().SpendOrdersToOpenEventTrunk();
    }
};

TEST_F(FestivalTest, EachWayOfPayingGetsDearerOnItsOwn) {
    // A row holds the chests bought with steps, those bought with orders, then the next price in
    // steps and in orders. Twenty step chests raise the step price from 50 to 328 while the order
    // price stays at 5.
    const int cases[][4] = {
        {0, 100, 50, 35}, {1, 50, 51, 16}, {9, 20, 52, 8}, {15, 1, 88, 6}, {20, 0, 328, 5}};
    for (const auto& [stepChests, orderChests, steps, orders] : cases) {
        Model().HolidayDataCountes = {stepChests, orderChests, 0};
        EXPECT_EQ(FestivalModel::GetStepsSpendsValue(), steps);
        EXPECT_EQ(FestivalModel::GetOrdersSpendsValue(), orders);
    }
}

TEST_F(FestivalTest, AChestOpensAtItsExactCost) {
    const MessageLog sent{MessageType::Events_Openbox_Failed, MessageType::Events_Openbox_Succeeded,
                          MessageType::Events_Rewards};
    EXPECT_EQ(FestivalModel::GetSkinProbabilityDisplayString(), "1%");
    // A tenth of a step short is refused with a message, and exactly 50 is enough. The log keeps
    // running, so the refusal stays first in the list below.
    Model().TotalStepCollected = 49.9;
    User().SpendStepsToOpenEventTrunk();
    EXPECT_EQ(sent[0].Get<std::string>("Type"), "Steps");

    Model().TotalStepCollected = 50;
    User().SpendStepsToOpenEventTrunk();
    EXPECT_THAT(sent.Types(),
                testing::ElementsAre(MessageType::Events_Openbox_Failed,
                                     MessageType::Events_Openbox_Succeeded, MessageType::Events_Rewards));
    EXPECT_EQ(Model().TotalStepCollected, 0);
    // The first counter is for chests paid in steps and the second for orders. The third rose too,
    // although no order was spent.
    EXPECT_THAT(Model().HolidayDataCountes, testing::ElementsAre(1, 0, 1));
    EXPECT_DOUBLE_EQ(FestivalModel::GetSkinProbabilityValue(), 0.012);
    // The shown chance is rounded up: 0.012 is 1.2 percent and reads "2%".
    EXPECT_EQ(FestivalModel::GetSkinProbabilityDisplayString(), "2%");
}

TEST_F(FestivalTest, ChestsPayWhatTheyAnnounceNineTimesInTen) {
    const struct {
        CurrencyType type;
        const char* key;
        double least;
        // Energy comes in units of 1700 here, so a chest holds from 17000 to 151300.
        double most;
    } currencies[] = {{CurrencyType::Energy, "Energy", 10 * 1700, 89 * 1700},
                      {CurrencyType::Purplegem, "Gem", 20, 69},
                      {CurrencyType::Ruby, "Ruby", 5, 34}};
    std::vector<Message> chests;
    for (int chest = 0; chest < 1000; ++chest) {
        // The chests are rolled directly, with no price to pay between them.
        chests.push_back(User().CalculateEventsRewards());
    }

    for (const auto& [type, key, least, most] : currencies) {
        std::vector<double> amounts;
        for (const Message& chest : chests) {
            if (chest.Has(key)) {
                amounts.push_back(chest.Get<double>(key));
            }
        }
        EXPECT_NEAR(amounts.size(), 910, 30) << key;
        // Equality asks that both ends of the range really turn up among some 910 amounts, not
        // just that none lies outside.
        EXPECT_EQ(std::ranges::min(amounts), least);
        EXPECT_EQ(std::ranges::max(amounts), most);
        // CalculateEventsRewards also pays out what it returns. The pockets were empty at the
        // start, so the purse must equal the sum.
        EXPECT_EQ(Possessed(type), std::reduce(amounts.begin(), amounts.end()));
    }
}

TEST_F(FestivalTest, TheSeventiethChestGivesTheSkinAndDressesAFirstDinosaur) {
    const MessageLog rewards(MessageType::Events_Rewards);
    OpenChestNumber(70);
    EXPECT_TRUE(OwnsSkin());
    EXPECT_TRUE(rewards.Last().Has("Skin"));
    EXPECT_EQ(Model().EquipedZavirovaVkin, SkinsRef::Zeveradu_17);
    // The counters are past the guarantee again, but a skin that is owned is not given a second
    // time.
    OpenChestNumber(71);
    EXPECT_FALSE(rewards.Last().Has("Skin"));
}

TEST_F(FestivalTest, AnOwnersDinosaurKeepsItsSkin) {
    // With this flag set before the win, the skin is added to the collection but the one being
    // worn is not replaced.
    Model().is_collectAllCurrencyButtonHasProssessed = true;
    OpenChestNumber(70);
    EXPECT_TRUE(OwnsSkin());
    EXPECT_EQ(Model().EquipedZavirovaVkin, SkinsRef::Zeveradu_01);
}

TEST_F(FestivalTest, OrdersCountAndTheSkinIsWonOnlyWithinTheTenDays) {
    Grants::Kinds(11);
    const auto submit = [](int index) {
        User().GetTaskOrderController().SubmitAndWait(Model().UnFinishedTaskOrderModels_v2[index], true,
                                                      true);
    };
    submit(0);
    EXPECT_TRUE(User().HasEventAvailable());

    // One second past the ten days. Trying to start again must not revive the festival, so the
    // second order leaves the count at 1.
    Reload(10 * DAY + 1);
    User().TryStartFestivalEvents();
    submit(1);
    EXPECT_EQ(Model().TotalOrderFinished, 1);
    EXPECT_FALSE(User().HasEventAvailable());
    // Even the chest that is otherwise guaranteed gives no skin now. It also leaves a large order
    // count behind, so the 0 below proves that ending with no festival clears it.
    OpenChestNumber(70);
    EXPECT_FALSE(OwnsSkin());

    Model().CurrentFestival = Festivals::None;
    User().TryStartFestivalEvents();
    EXPECT_EQ(Model().TotalOrderFinished, 0);
}

// Only the ten days after the start bound the festival: a clock set before it is still within.
TEST_F(FestivalTest, AClockSetBackBeforeTheStartIsStillWithinTheFestival) {
    Grants::Kinds(11);
    const Object view;
    std::vector<std::string> texts;
    User().AddEventTimerRefreshAction({&view, [&texts](const std::string& text) { texts.push_back(text); }});
    // Two days back from the start of a ten-day festival leaves twelve, which is what the
    // countdown text must begin with.
    Clock::ShiftWallClock(TimeSpan::FromDays(-2));
    User().CollectionSteps(500);
    EXPECT_EQ(Model().TotalStepCollected, 500);
    EXPECT_TRUE(User().HasEventAvailable());
    User().ResumeEventTimer();
    PassTime(1);
    EXPECT_THAT(texts, testing::Contains(testing::StartsWith("12 ")));
    // The clock is shared by the whole program, so the shift is undone before the test ends.
    Clock::ShiftWallClock(TimeSpan::FromDays(2));
}

TEST_F(FestivalTest, TheCountdownGoesFromDaysToAClockAndEndsOnce) {
    const MessageLog finished(MessageType::Events_EventFinished);
    const Object view;
    std::vector<std::string> texts;
    User().AddEventTimerRefreshAction({&view, [&texts](const std::string& text) { texts.push_back(text); }});

    // 240 hours less 210 leaves 30, which is written in days. The 18 hours below leave 12, which
    // is written as a clock.
    Clock::Advance(TimeSpan::FromHours(240 - 30));
    User().ResumeEventTimer();
    User().ResumeEventTimer();
    User().StopEventTimer();
    PassTime(18 * 3600);
    User().ResumeEventTimer();
    // Exactly two texts: resuming a running timer adds none, and a stopped one sends none during
    // the 18 hours.
    EXPECT_THAT(texts, testing::ElementsAre(testing::StartsWith("1 "), "12:00:00"));

    // Two seconds past the end. Resuming once more and waiting on must not announce the end again.
    PassTime(12 * 3600 + 2);
    User().ResumeEventTimer();
    PassTime(2);
    EXPECT_EQ(finished.Count(), 1);
}

} // namespace
} // namespace Tavrelo::Game
