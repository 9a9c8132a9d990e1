/*
 * Checks the timed boost, during which a second counts eighteen-fold for plants, orders, flasks,
 * the villager's trip and the skins timer. Tests start a boost or receive one as a gift, then let
 * time pass either live with PassTime or as an absence with Reload. They compare each process's
 * progress with the sum of boosted and plain seconds. The slack in those comparisons covers ticks
 * that fall on either side of a boundary. Charges, cool-down and changes of the wall clock are
 * checked in the same way.
 */
#include "engine/core/Clock.h"
#include "lab/rules/LabConfigDatabase.h"
#include "lab/rules/LabController.h"
#include "lab/rules/LabSlotModel.h"
#include "state/rules/PlantGrowthController.h"
#include "support/MessageLog.h"
#include "support/PlayerTest.h"
#include "tasks/rules/TaskOrderController.h"
#include "tasks/rules/TaskOrderModel.h"
#include "worlds/rules/VillagerSlotModel.h"

namespace Tavrelo::Game {
namespace {

class BoostTest : public PlayerTest {
protected:
    // The 19 kinds clear the thresholds of the boost (12) and the lab (18). The login is settled
    // last, so a test's own boost does not stand still at its start.
    void SetUp() override {
        PlayerTest::SetUp();
        Grants::Kinds(19);
        SettleLogin();
    }

    // The first generator pass after a login that finds no plant to produce ends at once, before the
    // generator is marked, so the mark waits for the next pass; until then a boost stands still.
    static void SettleLogin() { PassTime(UserContext::GENERATE_CURRENCY_FREQUENCY_SECONDS + 1); }

    // A waiting order, both kinds of flask, a villager's trip and the tree, none of which ends within a
    // boost.
    static void StartSlowProcesses() {
        // A full boost counts for 150 * 18 = 2700 s, far below this wait, so a process cannot
        // finish and drop out of the comparison.
        constexpr int LONG_WAIT = 100'000;
        const auto order = User().GetTaskOrderController().SubmitAndWait(
            Model().UnFinishedTaskOrderModels_v2.at(0), true, true);
        // Written after the submission, so that it replaces whatever wait the order came with; the
        // villager's NeedSeconds below is handled alike.
        order->WaitingNeedSeconds = LONG_WAIT;

        const auto flask = AppContext::Instance().labConfigDatabase().GetLabIngrediantConfigByLevel(3);
        User().StartLabResearch({std::make_shared<LabIngrediantModel>(flask.value().configId)});
        User().GenerateFreeWaitingLabResearchSlot();

        VillagerSlotModel& villager = *Model().villagerSlotModels.at(0);
        // The slot is put into an idle, open state first, whatever the new player's slot looks
        // like, so that the trip can begin.
        villager.slotStatus = VillagersSlotStatus::Idle;
        villager.isOpened = true;
        User().VillagerBeginResearchSeedBag(villager);
        villager.NeedSeconds = LONG_WAIT;

        Model().is_collectPurplegemButton_Possessed = true;
        User().StartSkinsCurrencyGeneratorTimer();
    }
};

TEST_F(BoostTest, ABoostHastensGrowthUntilItEnds) {
    // Created before the boost starts, since the test also expects the Start message in it.
    const MessageLog boost({MessageType::BoostTimer_Start, MessageType::BoostTimer_End});
    const PlantPtr plant = Plant(19);
    User().StartNewBoostTimer();
    PassTime(30);
    // 30 boosted seconds count as 540, leaving 60 of the 600 s that this plant needs.
    EXPECT_NEAR(plant->GrowthNextRemainSeconds(), 600 - 30 * 18, 6);
    PassTime(121);
    EXPECT_THAT(boost.Types(),
                testing::ElementsAre(MessageType::BoostTimer_Start, MessageType::BoostTimer_End));
    // Growth takes 600 of the 2700 counted seconds, or about 33 real ones; the other 2100 go to
    // production.
    EXPECT_NEAR(plant->StoredActivedSeconds, 150 * 18 - 600, 150);
}

TEST_F(BoostTest, ABoostWhoseStoredFactorIsDamagedStillRunsItsCourse) {
    const int growing = World().GetPositionOfPlant(Plant(19));
    User().StartNewBoostTimer();
    // A factor of zero would make boosted time count for nothing. The plant needs 600 s and only
    // 210 pass, so its full growth at the end proves that a working factor was applied again.
    Model().boostTimerFactor = 0;
    Reload(10);
    PassTime(200);
    EXPECT_FALSE(User().IsRunningBoostTimer());
    EXPECT_TRUE(World().Plants[growing]->IsFullGrowth());
}

TEST_F(BoostTest, ABoostThatRanDuringAnAbsenceCountsOnceForEachProcess) {
    // Positions are kept instead of the plants themselves, because the world is asked again for
    // its plants after the reload.
    const int growing = World().GetPositionOfPlant(Plant(20));
    const int producing = World().GetPositionOfPlant(PlantGrown(1));
    User().StartNewBoostTimer();
    // As saved between a process's tick and the boost's own.
    User().RemoveBoostTimerAffectedFlag(BoostTimerAffectedFlag::PlantGrowth);
    Reload(1000);
    PassTime(6);
    EXPECT_FALSE(User().IsRunningBoostTimer());
    // Of the 1006 s that pass, 150 count eighteen-fold and 856 once, 3556 in all. Growth and
    // production must both reach this, although only growth had its flag removed before the
    // reload.
    const double expected = 150 * 18 + 856;
    EXPECT_NEAR(World().Plants[growing]->ActiveSeconds(PlantTimerType::Growth), expected, 10);
    EXPECT_NEAR(World().Plants[producing]->StoredActivedSeconds, expected, 10);
}

// The game closed for 20 s in a boost with 140 s left: the closed time counts eighteen-fold, and the boost
// is resumed with the 120 s that are left, at its own speed.
TEST_F(BoostTest, ABoostOutlivesAShortAbsenceAndGoesOnAfterIt) {
    const int growing = World().GetPositionOfPlant(Plant(19));
    const int producing = World().GetPositionOfPlant(PlantGrown(1));
    User().StartNewBoostTimer();
    PassTime(10);
    // Both counters are noted before the absence, so the later checks measure only the 20 s away
    // and the one live second after it.
    const double grownBefore = World().Plants[growing]->ActiveSeconds(PlantTimerType::Growth);
    const double producedBefore = World().Plants[producing]->StoredActivedSeconds;
    ASSERT_NEAR(grownBefore, 10 * 18, 18);

    const MessageLog boost({MessageType::BoostTimer_Resume, MessageType::BoostTimer_End});
    Reload(20);
    PassTime(1);
    EXPECT_THAT(boost.Types(), testing::ElementsAre(MessageType::BoostTimer_Resume));
    EXPECT_TRUE(User().IsRunningBoostTimer());
    EXPECT_NEAR(Model().boostTimerRemainSeconds, 150 - 10 - 20 - 1, 2);
    // 21 boosted seconds count as 378.
    EXPECT_NEAR(World().Plants[growing]->ActiveSeconds(PlantTimerType::Growth) - grownBefore, 21 * 18,
                2 * 18);
    EXPECT_NEAR(World().Plants[producing]->StoredActivedSeconds - producedBefore, 21 * 18, 6 * 18);

    // 600 s of growth are reached some 2 s later, long before the boost ends.
    PassTime(5);
    // Growth stood at 180 before the absence and about 558 after it; five more boosted seconds add
    // 90 and carry it past 600.
    EXPECT_TRUE(World().Plants[growing]->IsFullGrowth());
    EXPECT_NEAR(Model().boostTimerRemainSeconds, 150 - 10 - 20 - 6, 2);
    // About 114 s of the boost are left, so this span just crosses its end.
    PassTime(115);
    EXPECT_THAT(boost.Types(),
                testing::ElementsAre(MessageType::BoostTimer_Resume, MessageType::BoostTimer_End));
}

TEST_F(BoostTest, OrdersTheLabVillagersAndSkinsShareABoostThatRanDuringAnAbsence) {
    StartSlowProcesses();
    // This timer counts down while the others count up, so its progress is later taken as the fall
    // from this value.
    const double skinsWait = Model().collectNextPurplegem_RemainSeconds;
    User().StartNewBoostTimer();
    Reload(200);
    SettleLogin();
    EXPECT_FALSE(User().IsRunningBoostTimer());

    // The 200 seconds away, of which the boost's 150 count eighteen-fold, then the seconds until it ends. A
    // process's tick that falls between the end of the catch-up and the boost's own last tick is boosted too.
    const double expected = 150 * 18 + 56;
    // One second counted eighteen-fold instead of once adds 17, which this slack still allows.
    const double slack = 20;
    EXPECT_NEAR(User().GetAllWaitingOrders().at(0)->ActiveSeconds, expected, slack);
    EXPECT_NEAR(Model().labResearchSlots_v2[0]->ingrediantModel->activeSeconds, expected, slack);
    EXPECT_NEAR(Model().freeLabResearchSlots->ingrediantModel->activeSeconds, expected, slack);
    EXPECT_NEAR(Model().villagerSlotModels[0]->activeSeconds, expected, slack);
    EXPECT_NEAR(skinsWait - Model().collectNextPurplegem_RemainSeconds, expected, slack);
}

TEST_F(BoostTest, ABoostEndsEvenIfAProcessStopsBeforeItsFirstTick) {
    // A boost stands still until the running processes have been marked, and a process stopped
    // right after a reload no longer gets a tick to mark itself. Each entry stops one of them at
    // that moment, and the boost must run out all the same.
    const std::pair<const char*, Action> stops[] = {
        {"growth",
         [] {
             User().GetPlantGrowthController().MakePlantBoostGrowthNextComplete(
                 User().GrowablePlants().at(0));
         }},
        {"order",
         [] { User().GetTaskOrderController().RemoveWaintingOrder(User().GetAllWaitingOrders().at(0)); }},
        {"research", [] { User().GetLabController().StopResearchTimer(); }},
        {"free flask", [] { User().GetLabController().StopFreeWaitingTimer(); }},
        {"villager", [] { User().VillagerClickBoostTime(*Model().villagerSlotModels[0], true); }},
        {"skins", [] { User().StopSkinsCurrencyGeneratorTimer(); }},
    };
    Plant(19);
    StartSlowProcesses();
    // The processes are started once, before the loop, so each round also meets what the earlier
    // stops left behind.
    for (const auto& [process, stop] : stops) {
        // Three seconds are fewer than SettleLogin lets pass, so a boost still running afterwards
        // is stuck and not merely unfinished.
        User().SendBoostTimer(3);
        Reload();
        stop();
        SettleLogin();
        EXPECT_FALSE(User().IsRunningBoostTimer()) << process;
    }
}

TEST_F(BoostTest, ABoostEndsForAPlayerWithNothingToProduce) {
    // With no grown plant the generator's passes end before it is marked, and the boost may not
    // wait for that mark.
    ASSERT_TRUE(User().GetAllPlantedAndFullGrowthedPlants(false).empty());
    User().SendBoostTimer(3);
    Reload();
    SettleLogin();
    EXPECT_FALSE(User().IsRunningBoostTimer());
}

TEST_F(BoostTest, OnlyLaterBoostsUseAChargeAndGiftsNone) {
    User().StartNewBoostTimer();
    EXPECT_EQ(Model().boostTimerLeftCount, 4);
    User().SendBoostTimer(300);
    // The gift lengthens the running boost from 150 to 450 s, and the result is given in counted
    // seconds, 8100.
    EXPECT_EQ(User().GetBoostSeconds(), 450 * 18);
    // Longer than the 450 s, so the next start is a new boost, the first one to use a charge.
    Reload(500);
    PassTime(2);
    User().StartNewBoostTimer();
    // The charge must already be saved when the game is cut off right after the start.
    CrashAndReload();
    EXPECT_EQ(Model().boostTimerLeftCount, 3);
    // The cool-down has run for the 500 + 2 s since the first boost; the second start did not set
    // it back to 14400.
    EXPECT_NEAR(Model().boostTimerCoolDownSeconds, 14400 - 502, 1);
}

TEST_F(BoostTest, OnlyTheSpanWithinTheBoostCountsEighteenFold) {
    struct Case {
        double boostLeft;
        double span;
        double counted;
    };
    // With 100 s of boost left, a span of 1000 gives 100 * 18 + 900 = 2700. A negative span passes
    // through unchanged without a boost but counts as zero during one.
    for (const Case& row : {Case{100, 10, 180}, Case{100, 1000, 100 * 18 + 900}, Case{100, 100, 1800},
                            Case{0, -5, -5}, Case{100, -5, 0}, Case{0, 30, 30}}) {
        Model().boostTimerRemainSeconds = row.boostLeft;
        Model().boostTimerFactor = 18;
        EXPECT_EQ(
            User().GetConvertedDeltaSecondsWithBoostTimer(row.span, BoostTimerAffectedFlag::PlantGrowth),
            row.counted)
            << row.boostLeft << " " << row.span;
    }
}

TEST_F(BoostTest, AGiftStartsABoostWithBothMessagesOrSilentlyLengthensTheRunningOne) {
    const MessageLog sent({MessageType::BoostTimer_Start, MessageType::BoostTimer_Send});
    User().SendBoostTimer(300);
    EXPECT_THAT(sent.Types(),
                testing::ElementsAre(MessageType::BoostTimer_Start, MessageType::BoostTimer_Send));
    EXPECT_EQ(Model().boostTimerRemainSeconds, 300);
    EXPECT_FALSE(User().IsCoolingDownBoostTimer());

    // Set by hand to a value other than the gift's, which tells adding (350) from replacing (300).
    Model().boostTimerRemainSeconds = 50;
    User().SendBoostTimer(300);
    EXPECT_EQ(Model().boostTimerRemainSeconds, 350);
    EXPECT_EQ(sent.Count(), 2);
}

TEST_F(BoostTest, ChargesComeBackDuringAnAbsence) {
    struct Case {
        int usesBefore;
        double coolDown;
        double away;
        int uses;
        double coolDownLeft;
    };
    // The first boost is free, so its cool-down ends with the uses full and adds none.
    for (const Case& row : {Case{1, 1000, 500, 1, 500}, Case{1, 100, 18000, 3, 10900},
                            Case{1, 1000, 36000, 4, 0}, Case{4, 14400, 14401, 4, 0}}) {
        const MessageLog ended(MessageType::BoostTimer_CoolDown_End);
        Model().boostTimerUsedCount = 5;
        Model().boostTimerLeftCount = row.usesBefore;
        Model().boostTimerCoolDownSeconds = row.coolDown;
        // The absence is measured from this moment, so each row starts its cool-down afresh.
        Model().boostTimerCoolDownCheckPointTime = AppContext::UtcNow();
        // The last second is played live, so the stored cool-down has to carry on correctly from
        // the catch-up into a normal tick.
        Reload(row.away - 1);
        PassTime(1);
        // With 100 s of cool-down and 18000 s away, one use returns after 100 s and another after
        // 14500. The remaining 3500 s come off the next cool-down, leaving 10900. With 36000 s the
        // uses fill up at four and the cool-down stops at 0.
        EXPECT_EQ(Model().boostTimerLeftCount, row.uses);
        EXPECT_EQ(Model().boostTimerCoolDownSeconds, row.coolDownLeft);
        // However many uses came back in one absence, the end is announced once.
        EXPECT_EQ(ended.Count(), row.uses > row.usesBefore || row.coolDownLeft == 0 ? 1 : 0);
    }
}

TEST_F(BoostTest, AClockSetBackAndForwardAgainCountsOnlyTheTimeThatPassed) {
    StartSlowProcesses();
    const PlantPtr producing = PlantGrown(1);
    User().StartNewBoostTimer();
    PassTime(10);
    const double boostLeft = Model().boostTimerRemainSeconds;
    // Timers that count down are negated, so progress makes every number in the list larger and
    // one comparison fits them all.
    const auto counted = [&] {
        return std::vector<double>{User().GetAllWaitingOrders().at(0)->ActiveSeconds,
                                   Model().labResearchSlots_v2[0]->ingrediantModel->activeSeconds,
                                   Model().freeLabResearchSlots->ingrediantModel->activeSeconds,
                                   Model().villagerSlotModels[0]->activeSeconds,
                                   -Model().collectNextPurplegem_RemainSeconds,
                                   producing->StoredActivedSeconds,
                                   -Model().boostTimerCoolDownSeconds};
    };
    const std::vector<double> before = counted();

    // Until the wall clock catches up again, the time since each process's last tick is negative
    // and must not be taken off its progress.
    Clock::ShiftWallClock(TimeSpan::FromDays(-1));
    PassTime(10);
    // The boost goes on being spent; nothing else goes back, nor on.
    EXPECT_NEAR(Model().boostTimerRemainSeconds, boostLeft - 10, 1);
    EXPECT_EQ(counted(), before);

    Clock::ShiftWallClock(TimeSpan::FromDays(1));
    PassTime(10);
    const std::vector<double> after = counted();
    for (size_t process = 0; process < before.size(); ++process) {
        EXPECT_GE(after[process], before[process]) << process;
        // Only 20 s have really passed since the first reading, so even fully boosted they count
        // for at most 360. A day counted by mistake would add at least 86400.
        EXPECT_LE(after[process] - before[process], 20 * 18 + 1) << process;
    }
}

} // namespace
} // namespace Tavrelo::Game
