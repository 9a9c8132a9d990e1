/*
 * Checks merging from the recipe to the finished plant: which kinds a pair can give and with what
 * weights, how long the result stays in the making, and what its completion changes in the record.
 * Recipe tests ask the database directly, while the others merge real plants and let PassTime,
 * Reload or a direct call to the synthesis controller complete them. Completion leads either to a
 * locked plant, when the kind is new, or to a normal one that grows with whatever time is left
 * over.
 */
#include "engine/core/Clock.h"
#include "state/rules/BoostTimerAffectedFlag.h"
#include "state/rules/PlantSynthesisController.h"
#include "state/rules/SynthesisConfigDatabase.h"
#include "support/AnalyticsLog.h"
#include "support/PlayerTest.h"

namespace Tavrelo::Game {
namespace {

using testing::ElementsAre;
using testing::Pair;

class MergeTest : public PlayerTest {
protected:
    // Orders with their weights.
    using Odds = std::vector<std::pair<int, int>>;

    static SynthesisConfigDatabase& Rules() { return AppContext::Instance().GetSynthesisConfigDatabase(); }
    static int OrderOf(const std::string& id) {
        return AppContext::Instance().GetPlantConfigForConfigId(id)->Order;
    }

    // Lists the result orders with their weights in recipe order. The stage given is the second
    // plant's, as the first is passed as stage 2; a pair without a recipe gives an empty list.
    static Odds OddsOf(int world, int first, int second, int secondStage = 1) {
        const auto recipe = Rules().GetSynthesisConfigForPlants(Kind(first, world).ConfigId,
                                                                Kind(second, world).ConfigId, 2, secondStage);
        Odds odds;
        // The loop binds to a member of the temporary that value_or returns, which keeps that
        // temporary alive to the end. Before C++23, reaching the list through a function that
        // returns a reference would not.
        for (const Destination& destination : recipe.value_or(SynthesisConfig()).destinations) {
            odds.emplace_back(OrderOf(destination.plantConfigId), destination.probability);
        }
        return odds;
    }

    // Draws the result while both sources still stand, then removes them and plants the result,
    // which is still in the making when it is returned.
    static PlantPtr Merge(int firstOrder, int secondOrder) {
        const PlantPtr first = Plant(firstOrder);
        const PlantPtr second = Plant(secondOrder);
        PlantPtr result =
            User().GetPlantSynthesisController().GetSynthesisDestinationPlantBetweenPlants(first, second);
        User().RemovePlantsFromWorld(World(), {first, second});
        User().AddPlantModelIntoWorldToSortedPosition(result, World());
        return result;
    }
};

TEST_F(MergeTest, RecipesDependOnWorldLevelAndGrowth) {
    // Has to come before the flag is set: a player's first merge of this pair is certain to give
    // 3, later ones 6.
    EXPECT_EQ(OddsOf(1, 1, 2), (Odds{{3, 100}}));
    Model().HasSynthesisedBefore = true;
    EXPECT_EQ(OddsOf(1, 1, 2), (Odds{{6, 100}}));
    EXPECT_EQ(OddsOf(1, 13, 14), (Odds{{15, 43}, {16, 57}}));
    // The same pair as above with the second plant at stage 2, which moves the weight of 16 from
    // 57 to 70.
    EXPECT_EQ(OddsOf(1, 13, 14, 2), (Odds{{15, 30}, {16, 70}}));
    EXPECT_EQ(OddsOf(4, 1, 2, 2), (Odds{{3, 34}, {6, 60}, {8, 6}}));
    EXPECT_EQ(OddsOf(9, 16, 17, 2), (Odds{{18, 70}, {19, 30}}));
    EXPECT_EQ(OddsOf(3, 1, 4), (Odds{{20, 100}}));
    EXPECT_EQ(OddsOf(1, 1, 1), Odds());
    EXPECT_EQ(OddsOf(1, 1, 20), Odds());
    EXPECT_FALSE(Rules().GetSynthesisConfigForPlants(Kind(1).ConfigId, Kind(2, 2).ConfigId, 1, 1));
    EXPECT_FALSE(Rules().GetSynthesisConfigForPlants(Kind(1).ConfigId, Kind(2).ConfigId, 1, 1, false, true));

    // With few kinds owned, 6 has weight 0 yet stays in the list; the grant of 22 kinds raises it
    // to 55. The swapped pair further down finds its recipe as well.
    EXPECT_EQ(OddsOf(2, 1, 2), (Odds{{3, 100}, {6, 0}}));
    Grants::Kinds(22);
    EXPECT_EQ(OddsOf(2, 1, 2), (Odds{{3, 45}, {6, 55}}));
    EXPECT_EQ(OddsOf(2, 2, 1, 2), (Odds{{3, 12}, {6, 80}, {8, 8}}));
}

TEST_F(MergeTest, TipsNameTheSourcesOfAKind) {
    Grants::Kinds(25);
    const auto sourcesOf = [](int order, int world) {
        Odds sources;
        for (const SynthesisConfig& recipe :
             Rules().GetSynthesisConfigsCanGetPlant(Kind(order, world).ConfigId)) {
            sources.emplace_back(OrderOf(recipe.Source1), OrderOf(recipe.Source2));
        }
        return sources;
    };
    EXPECT_THAT(sourcesOf(5, 1), ElementsAre(Pair(2, 3)));
    EXPECT_THAT(sourcesOf(19, 1), ElementsAre(Pair(16, 17), Pair(18, 17)));
    EXPECT_THAT(sourcesOf(7, 2), ElementsAre(Pair(9, 8), Pair(5, 6), Pair(1, 3)));
    // Merging 1 and 4 does give order 20, but the tips name no source for it.
    EXPECT_THAT(sourcesOf(20, 1), ElementsAre());
}

TEST_F(MergeTest, ResultsAreDrawnByWeight) {
    Grants::Kinds(19);
    const PlantPtr first = PlantGrown(13);
    const PlantPtr second = PlantGrown(14);
    std::map<int, int> results;
    for (int draw = 0; draw < 2000; ++draw) {
        ++results[OrderOf(User()
                              .GetPlantSynthesisController()
                              .GetSynthesisDestinationPlantBetweenPlants(first, second)
                              ->ConfigId)];
    }
    // Grown plants use the 30 to 70 weights, so 2000 draws should give 15 about 600 times. The
    // standard deviation is about 20, which makes 70 more than three of them. Drawing does not use
    // the plants up, so one pair serves for all draws.
    EXPECT_NEAR(results[15], 600, 70);
    EXPECT_EQ(results[15] + results[16], 2000);
}

TEST_F(MergeTest, TheTutorialGetsThePlantThatItsOrderAsksFor) {
    Model().SetTutorialStep(TutorialPageMode::Main, 16);
    // At this tutorial step the result is fixed at 5, which the ordinary recipe for the pair does
    // not offer.
    EXPECT_EQ(Merge(1, 2)->ConfigId, Kind(5).ConfigId);
}

TEST_F(MergeTest, ANewKindArrivesLockedAndDoesNotGrow) {
    const MessageLog tutorial(MessageType::View_Tutorial_OnContinuation);
    const PlantPtr plant = Merge(1, 2);
    PassTime(4);
    EXPECT_EQ(plant->State, EnumPlantState::Synthesising);
    PassTime(100);
    EXPECT_EQ(plant->State, EnumPlantState::Locked);
    EXPECT_FALSE(plant->IsFullGrowth());
    // A locked kind counts as synthesised but not yet as possessed, and its plant does not grow
    // however much time passes.
    EXPECT_TRUE(User().HasSynthesisedButLockedThisPlant(Kind(3).ConfigId));
    EXPECT_FALSE(User().HasPossessedThisPlant(Kind(3).ConfigId));
    EXPECT_TRUE(Model().HasSynthesisedBefore);
    EXPECT_EQ(tutorial.Last().Get<std::string>("Tag"), "Synthesis");
}

TEST_F(MergeTest, AKnownKindGrowsWithTheTimeLeftOverFromAnAbsence) {
    Grants::Kinds(19);
    // Keeps the position rather than the plant, because the reload builds new plant objects and
    // the old pointer would show the state before it.
    const int position = World().GetPositionOfPlant(Merge(10, 11));
    Reload(90 + 99);
    PassTime(1);
    const PlantPtr plant = World().Plants[position];
    EXPECT_EQ(plant->State, EnumPlantState::Normal);
    // The merge takes 90 s, so 100 of the 190 s passed are left for a first growth of 270 s,
    // leaving 170.
    EXPECT_EQ(plant->GrowthNextRemainSeconds(), 270 - 100);
    PassTime(171);
    EXPECT_TRUE(plant->IsFullGrowth());
}

// Grown up by the time left over, it is placed again once merged, which starts its production afresh: the
// 730 s since it grew produce nothing.
TEST_F(MergeTest, AMergeThatGrowsUpDuringAnAbsenceProducesOnlyFromTheNextPass) {
    Grants::Kinds(19);
    const int position = World().GetPositionOfPlant(Merge(10, 11));
    Reload(90 + 1000);
    PassTime(UserContext::GENERATE_CURRENCY_FREQUENCY_SECONDS + 1);
    const PlantPtr plant = World().Plants[position];
    ASSERT_TRUE(plant->IsFullGrowth());
    EXPECT_LT(plant->StoredActivedSeconds, UserContext::GENERATE_CURRENCY_FREQUENCY_SECONDS + 1);
}

TEST_F(MergeTest, TheWitheredKindIsPossessedAtOnceButOpensNothing) {
    Grants::Kinds(5);
    Merge(1, 4);
    PassTime(2);
    EXPECT_THAT(User().GetAllPossessedWitheredPlantConfigIds(), ElementsAre(Kind(20).ConfigId));
    // The five granted kinds and the withered one make six. The withered kind skips the lock, yet
    // neither opens an order nor becomes the last order's kind.
    EXPECT_EQ(User().GetAllPossessedPlantsCount(true), 6);
    EXPECT_FALSE(User().CheckUnlockTaskOrder());
    EXPECT_EQ(User().GetLastOrderPlantModel(), &Kind(5));
}

TEST_F(MergeTest, MergesDueTogetherCompleteATickApartAndLoseNothing) {
    Grants::Kinds(19);
    const PlantPtr first = Merge(4, 5);
    const PlantPtr second = Merge(7, 8);
    // Moves the clock without a tick, so both merges are overdue when the controller is called by
    // hand.
    Clock::Advance(TimeSpan::FromSeconds(50));

    // The first leaves the list during the walk, so the one after it is reached at the next tick.
    PlantSynthesisController& merges = User().GetPlantSynthesisController();
    merges.OnTimedEvent();
    EXPECT_EQ(first->State, EnumPlantState::Normal);
    EXPECT_EQ(second->State, EnumPlantState::Synthesising);
    merges.OnTimedEvent();
    ASSERT_EQ(second->State, EnumPlantState::Normal);
    // The second merge was due after 30 s, so 20 of the 50 s already count towards its 90 s of
    // growth, although it completed a tick late.
    EXPECT_EQ(second->GrowthNextRemainSeconds(), 90 - (50 - 30));
    EXPECT_FALSE(merges.HasPlantsSynthesising());
}

TEST_F(MergeTest, TheFirstMergeCountsOnlyOnceNoOtherRunsAndTheCountStopsAtThree) {
    Grants::Kinds(19);
    Model().HasSynthesisedBefore = false;
    const AnalyticsLog& log = AnalyticsLog::Install();
    PlantList merging;
    for (int merge = 0; merge < 4; ++merge) {
        merging.push_back(Merge(1, 2));
    }
    PlantSynthesisController& merges = User().GetPlantSynthesisController();
    merges.MakePlantBoostSynthesisComplete(merging[0]);
    EXPECT_EQ(Model().SynthesisCount, 1);
    // Three merges still run, so the flag stays false although one has completed; it must be true
    // once the last one is done.
    EXPECT_FALSE(Model().HasSynthesisedBefore);
    for (int merge = 1; merge < 4; ++merge) {
        merges.MakePlantBoostSynthesisComplete(merging[merge]);
    }
    EXPECT_EQ(Model().PlantsCountSynthesised, 4);
    EXPECT_EQ(Model().SynthesisCount, 3);
    EXPECT_TRUE(Model().HasSynthesisedBefore);
    EXPECT_EQ(log.Events("first_plant_synthesised").size(), 1u);
}

TEST_F(MergeTest, AMergeCompletesOnlyOnce) {
    Grants::Kinds(19);
    const PlantPtr plant = Merge(1, 2);
    User().CheckTimers();
    PassTime(30);
    // The merge has already completed on a tick, so boosting it now must not count it a second
    // time.
    User().GetPlantSynthesisController().MakePlantBoostSynthesisComplete(plant);
    EXPECT_EQ(Model().PlantsCountSynthesised, 1);
    EXPECT_FALSE(User().GetPlantSynthesisController().HasPlantsSynthesising());
}

// A speed boost converts the time away only for the processes that still have to catch up: each is marked
// when the timers restart and unmarks itself at its first tick.
TEST_F(MergeTest, RestartedTimersMarkWhatMustCatchUpUntilItsFirstTick) {
    using enum BoostTimerAffectedFlag;
    Grants::Kinds(19);
    // One merge and one growing plant give both processes something to catch up on, so both marks
    // are expected.
    Merge(1, 2);
    Plant(3);
    User().CheckTimers();
    EXPECT_EQ(User().CurrenctWaitingFlag() & ToInt(PlantGrowth | PlantSynthesis),
              ToInt(PlantGrowth | PlantSynthesis));
    PassTime(2);
    EXPECT_EQ(User().CurrenctWaitingFlag() & ToInt(PlantGrowth | PlantSynthesis), 0);
    EXPECT_EQ(User().CurrenctWaitingFlag(), ToInt(CurrencyGenerator)) << "a pass without plants ends at once";
    PassTime(4);
    EXPECT_EQ(User().CurrenctWaitingFlag(), 0);
}

} // namespace
} // namespace Tavrelo::Game
