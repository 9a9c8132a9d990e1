/*
 * Covers the container that holds collected steps: its cap, what an exchange takes out, the popup
 * and hint that describe it, and two plant rules tied to steps. Most tests feed it through
 * CollectionSteps and read the result from the energy model or from logged messages. What is
 * collected and what is kept are separate figures, since the festival counts steps that no longer
 * fit.
 */
#include "support/GardenTest.h"

#include "energy/rules/DeviceBindingAlert.h"
#include "energy/rules/EnergyModel.h"
#include "energy/rules/EnergyModelDatabase.h"
#include "energy/views/StepsCollectionAlertPage.h"

namespace Tavrelo::Game {
namespace {

class StepsContainer : public GardenTest {
protected:
    static EnergyModel& Energy() { return Model().GetEnergyModel(); }
};

TEST_F(StepsContainer, StepsBeyondTheCapAreLostButCountForTheFestival) {
    Model().SetEventStartTime(AppContext::UtcNow().ToBinary());
    User().CollectionSteps(9000);
    User().CollectionSteps(5004);
    EXPECT_EQ(Energy().TotalSteps, 10000);
    EXPECT_EQ(Model().TotalStepCollected, 14004);
    // Of the 5004 steps only the 1000 that still fitted are noted here, while the festival total
    // above counts 9000 + 5004.
    EXPECT_EQ(User().stepsCountWatchAds, 1000);
    EXPECT_EQ(CountEvents("first_energy_converted"), 1);

    // Four upgrades reach the largest container, so the check turns true in the fifth round and
    // that last call changes nothing. The cap is then 50000, and twelve days on the festival no
    // longer counts new steps.
    for (int upgrade = 0; upgrade < 5; ++upgrade) {
        EXPECT_EQ(User().IsStepsReachedMax(), upgrade == 4);
        User().UpgradeStepsContainer();
    }
    Clock::Advance(TimeSpan::FromDays(12));
    User().CollectionSteps(99999);
    EXPECT_EQ(Energy().TotalSteps, 50000);
    EXPECT_EQ(Model().TotalStepCollected, 14004);
}

TEST_F(StepsContainer, ThePopupShowsWhatTheJarHeldBeforeTheCredit) {
    struct Case {
        double held;
        double credit;
        const char* line;
        float fullness;
    };
    // The line shows the whole credit even if part of it is lost: with 9000 held, 3000 more reads
    // +3K although only 1000 fit, and the bar stops at 1.
    const Case cases[] = {
        {4000, 3000, "In the jar: 4K<color=#9CDD36FF>+3K</color> / 10K", 0.7f},
        {9000, 3000, "In the jar: 9K<color=#9CDD36FF>+3K</color> / 10K", 1.0f},
        {0, 12000, "In the jar: 0<color=#9CDD36FF>+12K</color> / 10K", 1.0f},
        {10000, 500, "In the jar: 10K<color=#9CDD36FF>+500</color> / 10K", 1.0f},
    };
    for (const Case& test : cases) {
        Energy().TotalSteps = test.held;
        // The credit has to come first, because the popup is built from the amount it leaves in
        // stepsCountWatchAds. By then the jar already holds the new total, and the earlier one has
        // to be worked back.
        User().CollectionSteps(test.credit);
        const Params params = StepsCollectionAlertPage::MakeParams(test.credit, User().stepsCountWatchAds);
        EXPECT_EQ(params.Get<std::string>("Collection"), test.line);
        EXPECT_FLOAT_EQ(params.Get<float>("Percentage"), test.fullness) << test.line;
        EXPECT_EQ(params.Get<CustomDouble>("AdsGot"), test.credit * 1.2) << test.line;
    }
}

TEST_F(StepsContainer, AnExchangeNeedsItsWholeCost) {
    const MessageLog purchases(MessageType::Model_StepStore_Purchase);
    const MessageLog task(MessageType::TutorialTask_ConverStepsFromPhone);
    SetWallet(0, 0, 0);
    // The balance goes from 1350 to 1100 and then 1000. A cost of 1001 is refused without taking
    // anything, while a cost of exactly 1000 empties the container.
    User().CollectionSteps(1350);
    User().ConvertSteps(ProductionType::Energy, 250, 777);
    User().ConvertSteps(ProductionType::Diamond, 100, 3);
    User().ConvertSteps(ProductionType::Diamond, 1001, 50);
    User().ConvertSteps(ProductionType::PurpleGem, 1000, 10);

    EXPECT_EQ(Energy().TotalSteps, 0);
    EXPECT_EQ(Possessed(CurrencyType::Energy), 777);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 3);
    EXPECT_EQ(Possessed(CurrencyType::Purplegem), 10);
    EXPECT_EQ(Model().EnergyEarnedFromSteps, 777);
    EXPECT_EQ(purchases.Count(), 3);
    ASSERT_EQ(task.Count(), 1);
    // The task is told the 250 steps spent, not the 777 energy gained, and the two gem exchanges
    // do not report to it.
    EXPECT_EQ(task.Last().Get<int>("Energy"), 250);
}

TEST_F(StepsContainer, TheHintShowsOnceForEachReason) {
    const auto showsHint = [] {
        User().CheckThenShowConvertResoucesAlert();
        const bool isShown = IsOpen(UIType::ConvertResourcesAlertCanvas);
        UIManager::Instance().ClearAllUIs();
        return isShown;
    };
    Grants::Kinds(10);
    SetWallet(0, 0, 0);
    const PlantPtr locked = NewPlant(11);
    locked->State = EnumPlantState::Locked;
    User().AddPlantModelIntoCurrentWorld(locked, 0);
    // One step short of 6000, so that the single step added later supplies the second reason. The
    // locked plant and the empty wallet set up the first.
    User().CollectionSteps(5999);
    Model().SetTutorialFinished(TutorialPageMode::StepCollection, false);
    // A call held back by the unfinished tutorial must not use up the hint, which still appears on
    // the next call.
    EXPECT_FALSE(showsHint());

    Model().SetTutorialFinished(TutorialPageMode::StepCollection, true);
    EXPECT_TRUE(showsHint());
    EXPECT_FALSE(showsHint());
    User().CollectionSteps(1);
    EXPECT_TRUE(showsHint());
    EXPECT_FALSE(showsHint());
}

TEST_F(StepsContainer, TheGiftFactorTakesTheHighestOrderOfAllWorlds) {
    const EnergyModelDatabase& table = EnergyModelDatabase::Instance();
    World(1).AddPossessedPlantConfigId(Kind(20).ConfigId, true);
    EXPECT_EQ(table.GetFactor(ProductionType::Energy), 0.25f);

    World(1).AddLockedPlantConfigId(Kind(7).ConfigId);
    User().UnlockWorld("world_desert");
    EXPECT_EQ(table.GetFactor(ProductionType::Energy), 2.25f);
    EXPECT_EQ(table.GetFactor(ProductionType::Diamond), 1);
    // The efficiency is the plain energy rate of a plant from the second world, without the 2.25
    // factor.
    EXPECT_EQ(table.GetMaxLevelPlantsEfficiency(),
              Kind(2, 2).BaseCurrencyRate[CurrencyType::Energy]->rateValue);
}

TEST_F(StepsContainer, BindingCheckPointsBelongToOneWorld) {
    struct Case {
        int order;
        int world;
        bool isCheckPoint;
    };
    // Several orders appear twice to show that the world matters: 16 counts in world 1 but not in
    // 2, and 18 counts in worlds 2 and 4 but not in 5.
    const Case cases[] = {{16, 1, true}, {11, 2, true},  {18, 2, true},  {6, 3, true},   {15, 3, true},
                          {4, 4, true},  {18, 4, true},  {16, 2, false}, {11, 1, false}, {6, 4, false},
                          {4, 3, false}, {17, 1, false}, {18, 5, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(DeviceBindingAlert::displayPointers().CheckPoint(Kind(c.order, c.world)), c.isCheckPoint)
            << "plant " << c.order << " of world " << c.world;
    }
}

} // namespace
} // namespace Tavrelo::Game
