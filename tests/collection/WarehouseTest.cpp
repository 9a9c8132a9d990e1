/*
 * Checks the rules of the plant store on the player's model, without its screen: room, upgrade
 * prices, grouping, growth and recycling. Plants go in through AddPlantModelIntoWarehouse, which
 * answers whether there was room, and come out by removal, growing back or recycling. The tests
 * act through the user object, the upgrade controller or WarehouseActions and then read the model,
 * the wallet and the recorded events. The recycling test reads its results after a simulated
 * crash, so there they speak for what was saved.
 */
#include "collection/rules/WarehouseActions.h"
#include "state/storage/DBController.h"
#include "state/storage/DBModel.h"
#include "support/GardenTest.h"

#include "collection/rules/WarehouseModel.h"
#include "collection/rules/WarehouseModelDatabase.h"
#include "lab/rules/LabPowerupModel.h"

namespace Tavrelo::Game {
namespace {

using Warehouse = GardenTest;

TEST_F(Warehouse, RefusesPlantsBeyondItsRoomUntilItGrows) {
    for (int stored = 0; stored < 24; ++stored) {
        ASSERT_TRUE(User().AddPlantModelIntoWarehouse(NewPlant(1)));
    }
    // The first level holds 24, so the 25th plant is turned away and the list keeps its size. The
    // event counts the first plant stored and not each of the 24.
    EXPECT_FALSE(User().AddPlantModelIntoWarehouse(NewPlant(1)));
    EXPECT_EQ(Model().GetWarehouseModel().PlantIds.size(), 24u);
    EXPECT_EQ(CountEvents("first_plant_saved"), 1);

    User().GetPowerupModelByType(LabPowerupEffectType::IncreaseCapacityOfStorage)->AddItems(1);
    const float bonus =
        User().GetPowerupEffectRewardFactorForType(LabPowerupEffectType::IncreaseCapacityOfStorage);
    ASSERT_FLOAT_EQ(bonus, 0.1f);
    // These rooms include the bonus of a tenth, with the fraction dropped: level 1 gives 24 × 1.1
    // = 26.4, so 26, and level 4 gives 36 × 1.1 = 39.6, so 39.
    const int rooms[] = {26, 30, 35, 39, 44, 48, 52, 57};
    for (int level = 1; level <= 8; ++level) {
        EXPECT_EQ(WarehouseModelDatabase::Instance().GetWareHouseMaxSpaceByLevel(level), rooms[level - 1]);
    }
    EXPECT_EQ(User().GetWarehouseTotalSpace(), 26);
    EXPECT_EQ(WarehouseModelDatabase::Instance().GetMaxRoom(), 57);
    // With 24 stored and 26 places, a plant like the one refused above now goes in.
    EXPECT_TRUE(User().AddPlantModelIntoWarehouse(NewPlant(1)));
}

TEST_F(Warehouse, UpgradesAreChargedUpToTheLastLevelOnly) {
    // One short of the 10,000 energy that the first step costs.
    SetWallet(9999, 0, 0);
    EXPECT_FALSE(User().GetPlantWarehouseController().CanUpgradeWarehouse());
    SetWallet(10'000'000, 100'000, 200'000);
    // Seven steps lead from level 1 to level 8, so the last two of the nine attempts must change
    // nothing and charge nothing.
    for (int attempt = 0; attempt < 9; ++attempt) {
        User().GetPlantWarehouseController().DoUpgradeWarehouse();
    }
    EXPECT_TRUE(User().IsWarehouseReachedMax());
    // The sums of all seven steps; an eighth charge would show up here.
    EXPECT_EQ(Possessed(CurrencyType::Energy), 10'000'000 - 6'860'000);
    EXPECT_EQ(Possessed(CurrencyType::Purplegem), 200'000 - 2200);
    User().UpgradeWarehouse();
    EXPECT_EQ(Model().GetWarehouseModel().Level, 8);
}

TEST_F(Warehouse, TheLastLevelQuotesItsPlaceholderPriceAndOnlyAnEmptyStoreCountsAsTheFirst) {
    Model().GetWarehouseModel().Level = 8;
    EXPECT_TRUE(User().IsWarehouseReachedMax());
    // A price is still quoted at the last level, so the quote alone does not tell that the steps
    // have ended; IsWarehouseReachedMax does.
    EXPECT_EQ(User().GetNeededEnergyForUpgradeWarehouse(), CurrencyPriceModel(99999, 99999, 99999));
    EXPECT_FALSE(User().GetPlantWarehouseController().CanUpgradeWarehouse());

    Model().GetWarehouseModel().Level = 7;
    EXPECT_FALSE(User().IsWarehouseReachedMax());
    ASSERT_TRUE(User().AddPlantModelIntoWarehouse(NewPlant(1)));
    // Clearing the flag while a plant is in store tells the two conditions apart: the next plant
    // neither reports the event again nor sets the flag.
    Model().HasPlantsSavedBefore = false;
    ASSERT_TRUE(User().AddPlantModelIntoWarehouse(NewPlant(1)));
    EXPECT_EQ(CountEvents("first_plant_saved"), 1);
    EXPECT_FALSE(Model().HasPlantsSavedBefore);
}

TEST_F(Warehouse, GroupsByStageAndFormAndNeverOffersSuperPlants) {
    const PlantList plants = {NewPlant(5), NewPlant(5), NewPlant(5), NewPlant(5)};
    // The plant at index 2 keeps stage 1, and the one at index 1 becomes the variation, so four
    // plants of one kind make three groups.
    plants[0]->GrowthStage = plants[1]->GrowthStage = plants[3]->GrowthStage = 2;
    plants[1]->isVariationPlant = true;
    for (const PlantPtr& plant : plants) {
        User().AddPlantModelIntoWarehouse(plant);
    }
    using testing::Pair;
    // A key is the kind, the stage and then v for a variation or nv for none. ElementsAre also
    // fixes the order, both of the groups and of the plants inside each.
    EXPECT_THAT(User().GroupsForPlantModelInWarehouse(),
                ElementsAre(Pair("plant_greenbelt_05_2_nv", ElementsAre(plants[0], plants[3])),
                            Pair("plant_greenbelt_05_2_v", ElementsAre(plants[1])),
                            Pair("plant_greenbelt_05_1_nv", ElementsAre(plants[2]))));
    // The variation is left out although it has reached the same stage 2 as the two that are
    // returned.
    EXPECT_THAT(User().GetMaxGrowthedPlantModelsInWarehouse("plant_greenbelt_05", true),
                ElementsAre(plants[0], plants[3]));
}

TEST_F(Warehouse, ADayInStoreAddsNoGrowth) {
    const PlantPtr plant = NewPlant(19);
    // Seven seconds before storing and three after planting must give 10. Had the day in store
    // counted, 86,400 more would have been added.
    plant->ActiveSecondsDict[PlantTimerType::Growth] = 7;
    plant->CheckPointTime = AppContext::UtcNow();
    User().AddPlantModelIntoWarehouse(plant);
    Clock::Advance(TimeSpan::FromDays(1));

    User().RemovePlantModelsFromWarehouse(Model().GetWarehouseModel().Plants);
    User().AddPlantModelsIntoCurrentWorld({plant});
    PassTime(3);
    EXPECT_TRUE(Model().GetWarehouseModel().PlantIds.empty());
    EXPECT_EQ(plant->GrowthStage, 1);
    EXPECT_NEAR(plant->ActiveSeconds(PlantTimerType::Growth), 10, 1.1);
}

TEST_F(Warehouse, GrowingBackLeavesStoredWhatDoesNotFit) {
    // Two plants more than the garden can take are stored: with 10 free spots, 12 go in, 10 grow
    // back and 2 stay.
    const int room = User().GetCurrentWorldEmptySpaceCount();
    for (int count = 0; count < room + 2; ++count) {
        User().AddPlantModelIntoWarehouse(NewPlant(1));
    }
    WarehouseActions::GrowBack(Model().GetWarehouseModel().Plants);
    EXPECT_EQ(User().GetCurrentWorldEmptySpaceCount(), 0);
    EXPECT_EQ(Model().GetWarehouseModel().OccupiedSpaces(), 2);
}

TEST_F(Warehouse, RecyclingIsSavedWithTheShelfAfterEarlierSavesAndSparesSuperPlants) {
    CompleteSuperPlant(1);
    const PlantPtr super = World(1).GetVariationPlant(1);
    // Currency held by the super plant shows below whether recycling clears it and whether any
    // reaches the wallet.
    super->StoredCurrency.Set(CurrencyType::Energy, 50);
    const PlantList plants = {NewPlant(2), super, NewPlant(2), NewPlant(3)};
    for (const PlantPtr& plant : plants) {
        User().AddPlantModelIntoWarehouse(plant);
    }
    // Any of these that were written after the recycling would bring the plants back.
    for (int backlog = 0; backlog < 30; ++backlog) {
        User().SaveUserModel_DB_All();
    }
    SetWallet(7, 7, 7);

    WarehouseActions::Recycle({plants[0], plants[1], plants[2]});
    // An empty list must leave the shelf, the count and the wallet as the call before left them.
    WarehouseActions::Recycle({});
    CrashAndReload();
    // The super plant leaves the shelf with the other two, but only theirs are looked for as
    // deleted rows; it is still found in its world, without its currency.
    EXPECT_THAT(Model().GetWarehouseModel().PlantIds, ElementsAre(plants[3]->Id));
    const std::vector<std::string> ids = {plants[0]->Id, plants[2]->Id};
    EXPECT_TRUE(DBController::QueryAll<DBPlantModel>(USER_ID, &ids).empty());
    EXPECT_FALSE(World(1).GetVariationPlant(1)->HasStoredCurrency());
    EXPECT_EQ(Model().PlantsCountSelled, 1);
    // The wallet still reads the 7 set before, so the 50 energy was not paid out.
    EXPECT_EQ(Possessed(CurrencyType::Energy), 7);
}

TEST_F(Warehouse, AnUpgradeBringsExperienceOnlyOnceItIsPaid) {
    Model().GetWarehouseModel().Level = 3;
    // The step from level 3 costs 100,000 energy and 100 purple gems. Without the gems, neither
    // the level nor the experience may move.
    SetWallet(100'000, 0, 0);
    WarehouseActions::BuyUpgrade({});
    EXPECT_EQ(Model().GetWarehouseModel().Level, 3);
    EXPECT_EQ(Model().activeExp, 0);

    SetWallet(100'000, 0, 100);
    WarehouseActions::BuyUpgrade({});
    EXPECT_EQ(Model().GetWarehouseModel().Level, 4);
    EXPECT_EQ(Possessed(CurrencyType::Energy), 0);
    EXPECT_EQ(Model().activeExp, 200);
}

} // namespace
} // namespace Tavrelo::Game
