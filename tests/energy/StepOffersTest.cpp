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
    EXPECT_NEAR(offers[0].EnergyWorth, aDay + 0.5, 0.51);
    EXPECT_EQ(offers[0].EnergyWorth, std::floor(offers[0].EnergyWorth));
    EXPECT_EQ(offers[1].EnergyWorth, 10);
    EXPECT_EQ(offers[11].EnergyWorth, 120);
}

TEST_F(StepTrades, ALargerContainerIsPaidForAndOpensDearerOffers) {
    SetWallet(60000, 0, 20);
    int refreshes = 0;
    for (const int locked : {6, 3}) {
        EXPECT_EQ(LockedCount(), locked);
        StepOffers::BuyLargerContainer([&] { ++refreshes; });
    }
    EXPECT_EQ(LockedCount(), 0);
    EXPECT_EQ(Possessed(CurrencyType::Energy) + Possessed(CurrencyType::Purplegem), 0);
    EXPECT_EQ(Model().activeExp, 40);

    StepOffers::BuyLargerContainer([&] { ++refreshes; });
    EXPECT_EQ(Energy().StepsCollectionLevel, 3);
    EXPECT_EQ(refreshes, 2);
}

} // namespace
} // namespace Tavrelo::Game
