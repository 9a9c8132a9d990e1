/*
 * Checks the villagers from the moment they wake: hiring, paying for a trip, waiting for it and
 * collecting the seed bag it brings. The tests act through User(), VillagerOffers and
 * VillagerController, and read the result from the slots and the wallet. Slots go from Lock to
 * Idle, Researching and ReseachingCompleted, and collecting starts the round again. Several calls
 * are made twice in a row, to show that a repeat neither charges nor pays again.
 */
#include "support/GardenTest.h"

#include "device/Settings.h"
#include "worlds/rules/SeedBagIngrediantConfig.h"
#include "worlds/rules/SeedBagModel.h"
#include "worlds/rules/VillagerConfigDatabase.h"
#include "worlds/rules/VillagerController.h"
#include "worlds/rules/VillagerOffers.h"
#include "worlds/rules/VillagerSlotModel.h"

#include <map>
#include <set>

namespace Tavrelo::Game {
namespace {

class Villagers : public GardenTest {
protected:
    // Goes through Model() on each call, so it finds the present slot even after a reload; a
    // reference kept from before one should not be used. Indexes count from 0, and at() throws
    // beyond the last.
    static VillagerSlotModel& Slot(int index) { return *Model().villagerSlotModels.at(index); }
};

TEST_F(Villagers, TheTwentySecondKindWakesAndAnnouncesTheFirst) {
    Grants::Kinds(21);
    EXPECT_FALSE(User().HasVillagerUnlockByWorldConfig("world_greenbelt"));

    // One kind more than the 21 granted, which is what wakes the first villager and leaves the
    // second locked.
    World(2).AddPossessedPlantConfigId(Kind(3, 2).ConfigId);
    EXPECT_EQ(Slot(0).slotStatus, VillagersSlotStatus::Idle);
    EXPECT_EQ(Slot(1).slotStatus, VillagersSlotStatus::Lock);
    EXPECT_EQ(Model().ShowEnable_IdleVillager, 1);
    EXPECT_TRUE(Model().HasNotififyUnlockExplore);
    // The unlock is noted at once, but the alert waits until the view of the new plant has been
    // closed.
    EXPECT_FALSE(IsAlertOpen());

    Send(MessageType::View_Plant_CollectedNewTypePlant_Closed);
    PressAlert("LeftAction");
    // Another new kind, with its view closed in the same way, must not bring the announcement
    // back.
    World(2).AddPossessedPlantConfigId(Kind(4, 2).ConfigId);
    Send(MessageType::View_Plant_CollectedNewTypePlant_Closed);
    EXPECT_FALSE(IsAlertOpen());
}

TEST_F(Villagers, TheSecondWorksOnlyOnceBoughtAndIsChargedOnce) {
    Grants::Kinds(36);
    SetWallet(0, 500, 0);
    // The second villager is idle but not yet hired, so this call must leave it idle.
    User().VillagerBeginResearchSeedBag(Slot(1));
    EXPECT_EQ(Slot(1).slotStatus, VillagersSlotStatus::Idle);
    EXPECT_EQ(Model().ShowEnable_IdleVillager, 2);

    User().PurchaseVillagerSlot(Slot(1));
    // Neither the repeat nor the call for slot 3 may count as a hire: there is one event, and the
    // rubies fall once, from 500 to 300.
    User().PurchaseVillagerSlot(Slot(1));
    User().PurchaseVillagerSlot(Slot(3));
    EXPECT_EQ(CountEvents("residents_unlock_with_rubies"), 1);
    // The hire is kept by the next full save, as the rubies spent on it are.
    User().SaveUserModel_DB_All();
    CrashAndReload();
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 300);
    // The hired villager joins the two counted before, and is still counted after the reload.
    EXPECT_EQ(Model().ShowEnable_IdleVillager, 3);
}

TEST_F(Villagers, ATripIsPaidOnceWithRubiesForTheMissingEnergyAndALockedVillagerCostsNothing) {
    Grants::Kinds(22);
    SetWallet(100'000, 500, 0);
    // The last villager is still locked, so the success callback, which fails the test, must not
    // run and the energy must stay.
    VillagerOffers::Buy(Model().villagerSlotModels.back(), [] { FAIL(); });
    EXPECT_EQ(Possessed(CurrencyType::Energy), 100'000);

    // The price is set by hand so that 39,000 of 139,000 energy is missing. Rubies make up that
    // part: the energy goes to 0 and 10 of the 500 rubies are spent.
    Slot(0).researchPrice = CurrencyPriceModel(CurrencyType::Energy, 139'000);
    VillagerOffers::Buy(Model().villagerSlotModels.front(), [] {});
    EXPECT_EQ(Slot(0).slotStatus, VillagersSlotStatus::Idle);
    // The action is kept in a variable so that it can run twice, like a double press. A second
    // charge would leave fewer than 490 rubies.
    const auto pay = ParamsOf(UIType::BuyMissingResourcesAlertCanvas).Get<Action>("RubyButtonAction");
    pay();
    pay();
    EXPECT_EQ(Slot(0).slotStatus, VillagersSlotStatus::Researching);
    EXPECT_EQ(Possessed(CurrencyType::Energy), 0);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 490);
}

TEST_F(Villagers, LookupsSearchTheirOwnListByExactKey) {
    const VillagerConfigDatabase& table = AppContext::Instance().GetVillagerConfigDatabase();
    // This ID does exist, but in the list of social villagers, as the lookup by world order below
    // shows. The next line differs from a villager's ID in its capital letter.
    EXPECT_EQ(table.GetVillagerConfigByID("villager.social.world1_01"), nullptr);
    EXPECT_EQ(table.GetVillagerConfigByID("Villager.world1_01"), nullptr);
    const VillagerConfig* last = table.GetVillagerConfigByID("villager.world10_02");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->worldConfigId, "world_witch");
    EXPECT_EQ(last->iconName, "bg_avatar_10");
    EXPECT_EQ(last->unlockPrice, CurrencyPriceModel(CurrencyType::Ruby, 2000));

    // World orders run from 1 to 10, so 0 and 11 are the nearest misses.
    EXPECT_EQ(table.GetSocialVillagerConfigByWorldOrder(0), nullptr);
    EXPECT_EQ(table.GetSocialVillagerConfigByWorldOrder(11), nullptr);
    const VillagerConfig* resident = table.GetSocialVillagerConfigByWorldOrder(1);
    ASSERT_NE(resident, nullptr);
    EXPECT_EQ(resident->configId, "villager.social.world1_01");
    EXPECT_EQ(resident->neededUnlockPlantCount, 24);
    EXPECT_FALSE(resident->isNeedPurchaseUnlock);
}

TEST_F(Villagers, TripsGrowDearerUpToACeiling) {
    using Device::Edition;
    // Edition, slot, trips made and the expected energy. In the first slot the 147 trips from 3500
    // to 29900 add about 180 each on average, while the first adds 100, so the price does not grow
    // by one fixed step.
    const std::tuple<Edition, int, int, int> cases[] = {
        {Edition::China, 0, 0, 3500},    {Edition::China, 0, 1, 3600}, {Edition::China, 0, 147, 29900},
        {Edition::China, 0, 148, 30000}, {Edition::World, 0, 0, 3000}, {Edition::World, 6, 2, 7000},
        {Edition::World, 6, 500, 60000}};
    for (const auto& [edition, slot, trips, price] : cases) {
        // The edition is a global setting and has to be in place before the prices are worked out.
        // researchFinishTime holds the number of trips made.
        Device::Settings::Current().edition = edition;
        Slot(slot).researchFinishTime = trips;
        VillagerController::SetResearchPrices(Slot(slot));
        EXPECT_EQ(Slot(slot).researchPrice, CurrencyPriceModel(CurrencyType::Energy, price)) << price;
    }
}

TEST_F(Villagers, ATripRunsOnWhileTheGameIsClosedAndIsCollectedOnce) {
    Grants::Kinds(22);
    User().VillagerBeginResearchSeedBag(Slot(0));
    EXPECT_EQ(Slot(0).NeedSeconds % 300, 0);
    EXPECT_EQ(Model().ShowEnable_IdleVillager, 0);
    // Opening while the villager is still away must change nothing; the trip is seen to go on
    // below.
    User().OpenResearchSeedBag(Slot(0));

    // Only the clock moves here, which stands for time spent with the game closed. Five seconds
    // remain: after 3 more the trip still runs, and after another 4 it is done.
    Clock::Advance(TimeSpan::FromSeconds(Slot(0).NeedSeconds - 5));
    CrashAndReload();
    // Set after the reload, which reads the model anew, and before the trip ends, so that the
    // fixed bag checked at the end is the one collected.
    Model().hasVillagerTutorialFinished = false;
    PassTime(3);
    EXPECT_EQ(Slot(0).slotStatus, VillagersSlotStatus::Researching);
    PassTime(4);
    ASSERT_EQ(Slot(0).slotStatus, VillagersSlotStatus::ReseachingCompleted);
    EXPECT_TRUE(Model().showCHECKOnVillagerIcon);

    Reload();
    // Copied before the bag is opened, because opening readies the slot for its next trip and the
    // reward there may change.
    const CurrencyPriceModel reward = Slot(0).rewardPrice;
    SetWallet(0, 0, 0);
    User().OpenResearchSeedBag(Slot(0));
    User().OpenResearchSeedBag(Slot(0));
    EXPECT_EQ(Possessed(CurrencyType::Ruby), reward[CurrencyType::Ruby]);
    EXPECT_EQ(Possessed(CurrencyType::Purplegem), reward[CurrencyType::Purplegem]);
    // This is the price that the test above expects after one trip in the China edition, so the
    // two calls count as one trip.
    EXPECT_EQ(Slot(0).researchPrice[CurrencyType::Energy], 3600);
    EXPECT_FALSE(Model().showCHECKOnVillagerIcon);
    EXPECT_TRUE(IsOpen(UIType::SeedsPackageCanvas));

    // Before the tutorial is done, the bag is always the same.
    ASSERT_EQ(World(1).VariationPlants.size(), 3u);
    for (const int order : {1, 2, 3}) {
        EXPECT_EQ(World(1).GetVariationPlant(order)->variationChipsCollectedCount, 1);
    }
}

// Each row of the draw sends the villager away for its own span, counted in whole steps of five minutes.
TEST_F(Villagers, ATripLastsTheSpanOfTheRowItWasDrawnFrom) {
    Grants::Kinds(22);
    struct Span {
        int shortest;
        int longest;
    };
    // By seed-bag level, then by whether the trip brings a ruby.
    const std::map<std::pair<int, bool>, Span> spans = {
        {{1, false}, {300, 300}},   {{2, false}, {900, 1500}},   {{2, true}, {2700, 4200}},
        {{3, false}, {6300, 8700}}, {{3, true}, {12600, 14100}}, {{4, true}, {21600, 28500}},
        {{5, true}, {21600, 28500}}};
    std::set<std::pair<int, bool>> seen;
    for (int trip = 0; trip < 300; ++trip) {
        // Puts the villager back to idle without collecting, so that the next trip can be drawn at
        // once.
        Slot(0).EnterStatus(VillagersSlotStatus::Idle);
        User().VillagerBeginResearchSeedBag(Slot(0));
        const std::pair row{Slot(0).GetIngrediantConfig()->level,
                            Slot(0).rewardPrice[CurrencyType::Ruby] > 0};
        const Span& span = spans.at(row);
        seen.insert(row);
        EXPECT_GE(Slot(0).NeedSeconds, span.shortest);
        EXPECT_LE(Slot(0).NeedSeconds, span.longest);
        EXPECT_EQ(Slot(0).NeedSeconds % 300, 0);
    }
    // Five of the seven rows are enough, so that a rare row missing from 300 trips does not fail
    // the test.
    EXPECT_GE(seen.size(), 5u);
}

TEST_F(Villagers, ABoostHastensATrip) {
    Grants::Kinds(22);
    // Until the generator's first mark after the login is cleared, a boost stands still.
    PassTime(UserContext::GENERATE_CURRENCY_FREQUENCY_SECONDS + 1);
    User().VillagerBeginResearchSeedBag(Slot(0));
    // Replaces the span that was drawn, so that the timing below is the same in each run.
    Slot(0).NeedSeconds = 300;
    PassTime(1);
    User().SendBoostTimer(150);
    // Without a boost 284 of the 300 seconds would be left here. With it the trip ends between 16
    // and 19 seconds after it began.
    PassTime(15);
    EXPECT_EQ(Slot(0).slotStatus, VillagersSlotStatus::Researching);
    PassTime(3);
    EXPECT_EQ(Slot(0).slotStatus, VillagersSlotStatus::ReseachingCompleted);
}

TEST_F(Villagers, FinishingAtOnceCostsTheRemainingTimeUnlessFree) {
    Grants::Kinds(36);
    SetWallet(0, 1000, 0);
    User().VillagerBeginResearchSeedBag(Slot(0));
    User().VillagerBeginResearchSeedBag(Slot(2));
    // Read while the trip is still running, because the price depends on the time that remains.
    const int price = Slot(0).NeedRubyToBoostComplete();
    ASSERT_GT(price, 0);

    // The second click finds the trip finished and must not charge again. The third finishes the
    // other trip free of charge, so one price in all leaves the wallet.
    User().VillagerClickBoostTime(Slot(0), false);
    User().VillagerClickBoostTime(Slot(0), false);
    User().VillagerClickBoostTime(Slot(2), true);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 1000 - price);
    EXPECT_EQ(User().GetVillagerController().GetResearchCompleteCount(), 2);
    EXPECT_NE(Slot(2).seedBagModel, nullptr);
}

} // namespace
} // namespace Tavrelo::Game
