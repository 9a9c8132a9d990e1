/*
 * Exercises the trades of steps for energy and gems, from the worth of single offers to the
 * container that unlocks the dearer ones. Each test first sets up plants, powerups or wallet and
 * then asks StepOffers for a new list, so the numbers reflect the garden at that moment. The first
 * offer pays energy and grows with the best plant.
 */
#include "support/GardenTest.h"

#include "energy/rules/EnergyModel.h"
#include "energy/rules/EnergyModelDatabase.h"
#include "energy/rules/StepOffers.h"

namespace Tavrelo::Game {
namespace {

class StepTrades : public GardenTest {
protected:
    static EnergyModel& Energy() { return Model().GetEnergyModel(); }
    static auto LockedCount() { return std::ranges::count_if(StepOffers::List(), &StepOffers::IsLocked); }
};

TEST_F(StepTrades, EnergyIsWholeSecondsOfTheBestPlantAndGemsKeepTheirTable) {
    const double firstWorth = StepOffers::List().front().EnergyWorth;
    Grants::Kinds(12);
    const std::vector<EnergyProductionCellModel> offers = StepOffers::List();
    const double aDay = 86400.0 * EnergyModelDatabase::Instance().GetMaxLevelPlantsEfficiency();

    EXPECT_GT(offers[0].EnergyWorth, firstWorth);
    // The window runs from aDay - 0.01 to aDay + 1.01 and the next check wants a whole number, so
    // the worth has to be rounded up: a day of 100.3 admits only 101.
    EXPECT_NEAR(offers[0].EnergyWorth, aDay + 0.5, 0.51);
    EXPECT_EQ(offers[0].EnergyWorth, std::floor(offers[0].EnergyWorth));
    EXPECT_EQ(offers[1].EnergyWorth, 10);
    EXPECT_EQ(offers[11].EnergyWorth, 120);
}

TEST_F(StepTrades, LabFactorsRaiseTheTradesAndAWholeAmountStaysWhole) {
    Grants::Kinds(12);
    const double energyBefore = StepOffers::List().front().EnergyWorth;
    for (const char* powerup : {"lab_powerup_21", "lab_powerup_256"}) {
        User().MakePowerupEarnQuantity(User().GetPowerupModelForConfigId(powerup), 1);
    }
    std::vector<double> gems;
    for (const EnergyProductionCellModel& offer : StepOffers::List()) {
        if (offer.CellType == ProductionType::PurpleGem) {
            gems.push_back(offer.EnergyWorth);
        }
    }
    // Ten times 1.1 in single precision is a hair above eleven until it is narrowed back.
    EXPECT_EQ(gems, (std::vector<double>{11, 110, 253, 440}));
    EXPECT_NEAR(StepOffers::List().front().EnergyWorth, energyBefore * 1.1, 1);
}

TEST_F(StepTrades, ALargerContainerIsPaidForAndOpensDearerOffers) {
    // The wallet holds exactly the price of both enlargements, which open three offers each: 6
    // locked, then 3, then none.
    SetWallet(60000, 0, 20);
    int refreshes = 0;
    for (const int locked : {6, 3}) {
        EXPECT_EQ(LockedCount(), locked);
        StepOffers::BuyLargerContainer([&] { ++refreshes; });
    }
    EXPECT_EQ(LockedCount(), 0);
    EXPECT_EQ(Possessed(CurrencyType::Energy) + Possessed(CurrencyType::Purplegem), 0);
    EXPECT_EQ(Model().activeExp, 40);

    // With the wallet empty, a third call leaves the level alone and does not run the callback.
    StepOffers::BuyLargerContainer([&] { ++refreshes; });
    EXPECT_EQ(Energy().StepsCollectionLevel, 3);
    EXPECT_EQ(refreshes, 2);
}

} // namespace
} // namespace Tavrelo::Game
