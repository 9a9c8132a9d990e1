/*
 * Runs small gardens through hours of game time and checks when plants grow, what they store and
 * what collecting brings. Tests plant, move time with PassTime or Reload, then read the plant, the
 * purse or a MessageLog opened before the step it counts. Reload stands for a closed game, after
 * which plants are fetched from the user again. Energy figures rest on the first kind's 0.2 a
 * second.
 */
#include "engine/core/Clock.h"
#include "state/rules/PlantGrowthController.h"
#include "support/PlayerTest.h"

namespace Tavrelo::Game {
namespace {

using enum CurrencyType;

class GardenTest : public PlayerTest {
protected:
    // Owning five kinds ends the main tutorial, and nothing is produced while that runs, so this
    // grant is what lets these gardens yield energy.
    void SetUp() override {
        PlayerTest::SetUp();
        Grants::Kinds(19);
    }

    // Brings the store up to the present before reading it, so the time since the last pass is
    // counted too.
    static double StoredIn(const PlantPtr& plant) {
        User().Handle_CalculateCurrencyPlant_Logic(plant);
        return plant->StoredCurrency[Energy];
    }
};

TEST_F(GardenTest, APlantGrowsInItsOwnWorldAndThenProduces) {
    const MessageLog grown(MessageType::View_PlantGrowthStageChanged);
    const PlantPtr plant = Plant(1);
    const auto stranger = std::make_shared<PlantModel>(Kind(1, 2).ConfigId);
    User().AddPlantModelIntoWorldToSortedPosition(stranger, World());
    PassTime(4.5);
    EXPECT_EQ(plant->GetSlotBaseStyle(), PlantCellSlotBaseStyle::Normal);
    PassTime(100.5);
    EXPECT_EQ(plant->GetSlotBaseStyle(), PlantCellSlotBaseStyle::Golden);
    // Growing takes 5 of the 105 s passed; the other 100 s at 0.2 give 20.
    EXPECT_NEAR(StoredIn(plant), 20, 0.001);
    EXPECT_FALSE(stranger->IsFullGrowth());
    EXPECT_EQ(grown.Count(), 1);
}

TEST_F(GardenTest, AnAbsenceCountsForEveryPlantUpToTheCap) {
    Plant(1);
    Plant(2);
    Reload(1005);
    // The second plant waits for the tick after the one in which the first leaves the list.
    PassTime(2);
    const PlantList plants = User().GetAllPlantedAndFullGrowthedPlants(true);
    ASSERT_EQ(plants.size(), 2u);
    // Of the 1007 s passed, 5 go to growing; 1002 s at 0.2 give 200.4, so the tick spent waiting
    // costs the plant nothing.
    EXPECT_NEAR(StoredIn(plants[1]), 200.4, 0.001);

    Reload(30 * 3600);
    const MessageLog recollect(MessageType::RecollectAllCurrency);
    EXPECT_FALSE(User().CurrencyGenerated);
    User().NeedRecollectAllCurrency = true;
    PassTime(6);
    EXPECT_EQ(recollect.Count(), 1);

    SetPossessed(Energy, 0);
    const int exp = Model().activeExp;
    User().CollectAllStoredCurrency();
    // The second call finds empty stores and adds neither energy nor experience. Thirty hours
    // exceed the 6 h cap, so each plant gives 21600 times 0.2, or 4320.
    User().CollectAllStoredCurrency();
    EXPECT_EQ(Possessed(Energy), 2 * 4320);
    EXPECT_EQ(Model().activeExp, exp + 2 * 3);
    EXPECT_EQ(StoredIn(User().GetAllPlantedAndFullGrowthedPlants(true)[0]), 0);
}

TEST_F(GardenTest, TheHomePageHearsWhenABubbleIsDue) {
    const MessageLog changes(MessageType::Model_CurrencyGenerator_PlantsStoredStateChanged);
    const PlantPtr plant = PlantGrown(1);
    PassTime(11);
    EXPECT_EQ(plant->GetStoredCurrencyState(), PlantStoredCurrencyState::HasCurrency_NoNeedShowBubble);
    PassTime(30);
    EXPECT_EQ(plant->GetStoredCurrencyState(), PlantStoredCurrencyState::HasCurrency_NeedShowBubble);
    EXPECT_EQ(changes.Count(), 2);
}

TEST_F(GardenTest, ABubbleShowsFromTheWorldsThresholdOrAtTheCap) {
    using enum PlantStoredCurrencyState;
    // A plant in no world has no threshold and reads as empty until its time is full. Less than
    // one whole unit, or no seconds at all, reads as empty too.
    struct Case {
        double energy;
        double seconds;
        const char* world;
        PlantStoredCurrencyState state;
    };
    // The desert shows a bubble from 15 energy; its first kind stores 21600 s.
    const Case cases[] = {
        {14.9, 100, "world_desert", HasCurrency_NoNeedShowBubble},
        {15, 100, "world_desert", HasCurrency_NeedShowBubble},
        {3, 21600, "world_desert", HasCurrency_Fully},
        {3, 21600, "", HasCurrency_Fully},
        {20, 100, "", Empty},
        {0.9, 100, "world_desert", Empty},
        {20, 0, "world_desert", Empty},
    };
    for (const Case& row : cases) {
        PlantModel plant(Kind(1, 2).ConfigId);
        plant.PlantedWorldId = row.world;
        plant.StoredCurrency.Set(Energy, row.energy);
        plant.StoredActivedSeconds = row.seconds;
        EXPECT_EQ(plant.GetStoredCurrencyState(), row.state) << row.energy << " " << row.seconds << row.world;
    }
}

TEST_F(GardenTest, AClockSetBackTakesNothingAway) {
    const PlantPtr plant = PlantGrown(1);
    PassTime(100);
    const double stored = StoredIn(plant);
    Clock::ShiftWallClock(TimeSpan::FromHours(-1));
    // The sum now runs at a time an hour before the last one, and that negative span must not be
    // taken off the store.
    EXPECT_EQ(StoredIn(plant), stored);
}

TEST_F(PlayerTest, NothingIsProducedDuringTheMainTutorial) {
    const PlantPtr plant = PlantGrown(1);
    PassTime(1000);
    Grants::FinishTutorials();
    PassTime(6);
    // Had the 1000 s of tutorial counted, 200 would be stored; the 6 s after it bring 1.2 at most.
    EXPECT_LT(plant->StoredCurrency[Energy], 3);
}

TEST_F(GardenTest, OrdersTakeGrownPlantsFromTheWarehouseFirst) {
    const PlantPtr standing = PlantGrown(3);
    const PlantPtr stored = PlantGrown(3);
    Plant(3);
    // Leaves the world before entering the warehouse, so it stands in one place; it is then listed
    // first although planted second.
    User().RemovePlantFromCurrentWorld(stored);
    User().AddPlantModelIntoWarehouse(stored);
    const PlantList grown = User().GetMaxGrowthedPlantModelsFromAllPossessedPlants(Kind(3).ConfigId);
    EXPECT_THAT(grown, testing::ElementsAre(stored, standing));

    const MessageLog homeShown(MessageType::SetHomePageActive);
    const MessageLog submitted(MessageType::Model_Task_OrderSubmited);
    User().RemovePlantsFromAllPossessedPlants(grown);
    EXPECT_EQ(World().GetPlantsCount(), 1);
    EXPECT_EQ(homeShown.Count(), 1);
    EXPECT_EQ(submitted.Count(), 1);
    EXPECT_TRUE(User().GetMaxGrowthedPlantModelsFromAllPossessedPlants(Kind(3).ConfigId).empty());
}

TEST_F(GardenTest, TheFreeTryRunsOutWhileTheGameIsClosed) {
    const MessageLog ended(MessageType::CollectAllButtonFreeTry_End);
    User().StartCollectAllButtonFreeTryTimer();
    PassTime(600);
    EXPECT_NEAR(Model().collectAllCurrencyButton_FreeTry_RemainSeconds, 3000, 1);
    // The try lasts an hour and has 3000 s left, which 6600 s away outlast.
    Reload(6600);
    PassTime(3);
    EXPECT_FALSE(User().IsRunning_CollectAllButtonFreeTryTimer());
    EXPECT_EQ(ended.Count(), 1);
}

TEST_F(GardenTest, AReplacedContextNoLongerListens) {
    const MessageLog grown(MessageType::View_PlantGrowthStageChanged);
    // Puts the same record into a new context. Were the old one still subscribed, the growth below
    // would be announced twice.
    LogIn(User().SharedUserModel());
    User().GetPlantGrowthController().MakePlantBoostGrowthNextComplete(Plant(19));
    EXPECT_EQ(grown.Count(), 1);
}

} // namespace
} // namespace Tavrelo::Game
