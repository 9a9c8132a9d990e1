/*
 * Checks the rules that turn time, shortfalls, rewards and experience into amounts of currency,
 * and the thresholds at which features open. Most tests set a balance, call a rule on User() or
 * AppContext, then read the balance, the messages sent or the popup opened. Prices list energy,
 * rubies and purple gems in that order, and a shortfall is a price with negative amounts. Many
 * expected numbers rest on the rates for one world: 1700 energy to a ruby and two rubies to a gem.
 */
#include "device/Firebase.h"
#include "device/Settings.h"
#include "energy/rules/EnergyModel.h"
#include "engine/scene/Scene.h"
#include "state/rules/CommonItemViewModel.h"
#include "state/rules/GetRewardsModel.h"
#include "state/rules/PlantConfig.h"
#include "state/rules/PlantEnergyController.h"
#include "state/rules/PlayerUtil.h"
#include "support/AnalyticsLog.h"
#include "support/PlayerTest.h"
#include "tasks/rules/TaskOrderModel.h"

namespace Tavrelo::Game {
namespace {

using enum CurrencyType;
using EconomyTest = PlayerTest;

TEST_F(EconomyTest, TimeCostsFewerRubiesTheMoreOfItIsBought) {
    // Zero and negative times cost nothing, and a begun ruby is charged whole: 210.9 s cost one,
    // 211 s two. The rate falls with length, as the first day costs 289 rubies and the second only
    // 200 more.
    const std::pair<double, int> cases[] = {{-5, 0},      {0, 0},       {1, 1},      {210.9, 1},
                                            {211, 2},     {3600, 18},   {17280, 83}, {17281, 84},
                                            {86400, 289}, {172800, 489}};
    for (const auto& [seconds, rubies] : cases) {
        EXPECT_EQ(AppContext::GetNeededRubyForTime(seconds), rubies) << seconds;
    }
}

TEST_F(EconomyTest, AShortfallIsPaidInRubiesAndEmptiesWhatWasShort) {
    EXPECT_EQ(AppContext::GetNeededRubyForMissingPrice({-1700, 0, 0}), 1);
    EXPECT_EQ(AppContext::GetNeededRubyForMissingPrice({-1701, 0, 0}), 2);
    // Compared as text, because a negative zero equals 0 as a number but could still be shown with
    // its sign.
    EXPECT_EQ(AppContext::GetNeededRubyForMissingPrice({0, -5, 0}).ToString(), "0");

    const AnalyticsLog& analytics = AnalyticsLog::Install();
    Grants::Kinds(21);
    const CurrencyPriceModel price(1430, 1, 3);
    EXPECT_FALSE(User().AffordSpendCurrency(price));
    const CurrencyPriceModel missing = User().GetMissingPrice(price);
    EXPECT_THAT(missing.enabledCurrencyTypes(), testing::ElementsAre(Energy, Purplegem));
    User().ExchangeMissingPriceToRubyThenSpendCurrency(missing, price, false);
    EXPECT_EQ(Possessed(Energy), 0);
    EXPECT_EQ(Possessed(Purplegem), 0);
    // Three gems make six rubies and the missing energy a part of one, rounded up to seven
    // together. The price's own ruby is paid on top.
    EXPECT_EQ(Possessed(Ruby), 20 - 7 - 1);
    EXPECT_TRUE(Model().hasSpendAllEnergy);
    EXPECT_THAT(analytics.Events("buy_missing"),
                testing::ElementsAre("buy_missing_with_rubies:type:|Energy|Purplegem|"));

    SetPossessed(Energy, 100);
    SetPossessed(Ruby, 5);
    // Energy is 200 short here and the single ruby is not, so the free exchange takes just that
    // ruby and reports no purchase.
    const CurrencyPriceModel dear(300, 1, 0);
    User().ExchangeMissingPriceToRubyThenSpendCurrency(User().GetMissingPrice(dear), dear, true);
    EXPECT_EQ(Possessed(Energy), 0);
    EXPECT_EQ(Possessed(Ruby), 4) << "a free exchange pays only what was not short";
    EXPECT_EQ(analytics.Events("buy_missing").size(), 1u);
}

// The service that gets every parameter of an event.
struct ParameterLog : Device::Firebase {
    void CheckDependencies(std::function<void(bool)>) override {}
    void GrantConsent() override {}
    void SubscribeToMessages(TextHandler, TextHandler) override {}
    // Calls back at once, so a caller waiting for the configuration goes on without a network.
    void FetchRemoteConfig(std::function<void()> onFetched) override { onFetched(); }
    std::string RemoteValue(const std::string&) override { return {}; }
    void LogEvent(const std::string& name, const Parameters& parameters) override {
        events.emplace_back(name, parameters);
    }

    // Kept in the order in which they were logged, each name with its parameters.
    std::vector<std::pair<std::string, Parameters>> events;
};

// The world edition, whose analytics keep every parameter.
class WorldEconomyTest : public PlayerTest {
protected:
    // Set in the constructor, which runs before SetUp, so the player is already created under this
    // edition.
    WorldEconomyTest() { Device::Settings::Current().edition = Device::Edition::World; }
};

TEST_F(WorldEconomyTest, ABoughtShortfallIsReportedWithWhatWasMissing) {
    const auto& firebase = Device::Install<Device::Firebase, ParameterLog>();
    AppContext::Instance().IsFirebaseAvaliable = true;
    AnalyticsLog::Install();
    Grants::Kinds(21);
    SetPossessed(Energy, 1000);
    SetPossessed(Purplegem, 2);
    SetPossessed(Ruby, 20);
    const CurrencyPriceModel price(1500, 0, 5);
    const CurrencyPriceModel missing = User().GetMissingPrice(price);
    CurrencyPriceModel expected(Energy, -500);
    expected.Set(Purplegem, -3);
    EXPECT_EQ(missing, expected);
    User().ExchangeMissingPriceToRubyThenSpendCurrency(missing, price, false);
    // 500 energy is about 0.3 of a ruby and three gems are six, which the ceiling makes seven. The
    // total_rubies reported below is the balance after this payment.
    EXPECT_EQ(Possessed(Ruby), 20 - 7);
    ASSERT_EQ(firebase.events.size(), 1u);
    EXPECT_EQ(firebase.events[0].first, "buy_missing_with_rubies");
    EXPECT_THAT(firebase.events[0].second,
                testing::UnorderedElementsAre(testing::Pair("type", "|Energy|Purplegem|"),
                                              testing::Pair("energy", "500"), testing::Pair("amethyst", "-3"),
                                              testing::Pair("total_rubies", "13")));
}

TEST_F(EconomyTest, EveryCurrencyOfAPriceIsPaidAndAnnouncedEvenAtZero) {
    MessageLog changes{MessageType::Model_CurrencyChanged};
    const CurrencyPriceModel nothing(0, 0, 0);
    EXPECT_TRUE(User().AffordSpendCurrency(nothing));
    User().SpendCurrency(nothing);
    ASSERT_EQ(changes.Count(), 3);
    // One message for each currency of the price, in the order of the enum, even though nothing is
    // taken.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(changes[i].Get<CurrencyType>("CurrencyType"), static_cast<CurrencyType>(i));
        EXPECT_EQ(changes[i].Get<CustomDouble>("SpendCount"), 0);
    }

    SetPossessed(Energy, 60);
    // SpendCurrency does not check the balance itself and lets it fall below zero; asking
    // AffordSpendCurrency first is up to the caller.
    User().SpendCurrency(Energy, 100);
    EXPECT_EQ(Possessed(Energy), -40);
    EXPECT_FALSE(Model().hasSpendAllEnergy) << "running out during the main tutorial is not counted";
    Grants::FinishTutorials();
    SetPossessed(Energy, 60);
    User().SpendCurrency(Energy, 100);
    EXPECT_TRUE(Model().hasSpendAllEnergy);
}

TEST_F(EconomyTest, AShortfallsEnergyIsPricedByTheNumberOfWorlds) {
    // Every call also carries a shortfall of seven rubies, so each expected value shows as well
    // that rubies are left out.
    const auto rubies = [](double energy, double gems = 0) {
        return static_cast<double>(AppContext::GetNeededRubyForMissingPrice({energy, -7, gems}));
    };
    EXPECT_EQ(rubies(-1), 1);
    // A gem is worth exactly two rubies, which is why the smallest bit of energy on top of it
    // gives three in the next check.
    EXPECT_EQ(rubies(0, -1), 2);
    EXPECT_EQ(rubies(-1, -1), 3) << "gems and energy are added before the one ceiling";
    EXPECT_EQ(rubies(0), 0) << "rubies themselves are not converted";

    User().UnlockWorld("world_desert");
    // With two worlds a ruby stands for 3900 energy, up from 1700.
    EXPECT_EQ(rubies(-3900), 1);
    EXPECT_EQ(rubies(-3901), 2);

    // Past the table, and with no world at all, the last entry holds.
    const auto world = Model().Worlds().front();
    // The world was copied above, so the list can be overwritten with eleven copies of it and
    // later refilled from the same copy.
    Model().Worlds().assign(11, world);
    EXPECT_EQ(rubies(-48000), 1);
    EXPECT_EQ(rubies(-48001), 2);
    EXPECT_THROW(User().GetEnergyValue(1), std::out_of_range) << "a reward's energy has no such fallback";
    Model().Worlds().clear();
    EXPECT_EQ(rubies(-48000), 1);
    EXPECT_EQ(rubies(-48001), 2);
    EXPECT_THROW(User().GetEnergyValue(1), std::out_of_range);
    // Gives the player a world again before the test ends.
    Model().Worlds().push_back(world);
}

TEST_F(EconomyTest, TimesAreShortenedByTheirPowerupsAndCutToWholeSeconds) {
    const PlantConfig& kind = Kind(3);
    const int plain = kind.GrowTimeForStage(2);
    // The last two arguments are the stage reached and the stage aimed at. From 1 to 2 only the
    // time of stage 2 counts, from 2 to 2 nothing, and from 0 to 2 both times are added.
    EXPECT_EQ(AppContext::GetPlantGrowthNeedSeconds(kind, 1, 2), plain);
    EXPECT_EQ(AppContext::GetPlantGrowthNeedSeconds(kind, 2, 2), 0);
    EXPECT_EQ(AppContext::GetPlantGrowthNeedSeconds(kind, 0, 2), kind.GrowTimeForStage(1) + plain);
    const TaskOrderModel withered(TaskOrderType::WitheredPlantOrder);
    EXPECT_EQ(AppContext::GetTaskOrderWaitingSeconds(withered), 5);

    // Creates the power-up models that the two lookups below need.
    User().SetupInitLabPowerupModels();
    User().MakePowerupEarnQuantity(User().GetPowerupModelForConfigId("lab_powerup_09"), 1);
    User().MakePowerupEarnQuantity(User().GetPowerupModelForConfigId("lab_powerup_03"), 1);
    // The product is taken in float and then cut, not rounded. A result just under a whole number
    // loses a full second, so multiplying in another precision could miss the expected value by
    // one.
    EXPECT_EQ(AppContext::GetPlantGrowthNeedSeconds(kind, 1, 2), static_cast<int>(0.9f * plain));
    EXPECT_EQ(AppContext::GetPlantNurtureNeededSeconds(kind), static_cast<int>(0.9f * plain));
    EXPECT_EQ(AppContext::GetPlantGrowthNeedSeconds(Kind(3, 2), 1, 2), Kind(3, 2).GrowTimeForStage(2))
        << "the growth power-up of one world leaves the others";
    EXPECT_EQ(AppContext::GetTaskOrderWaitingSeconds(withered), 4);
}

TEST_F(EconomyTest, SpendingAllThatThereIsLeavesExactlyNothing) {
    CurrencyQuantity& energy = Model().currencyProperty()[Energy];
    // Sums of such decimals are not exact in binary, so adding the possessed amount to Spent need
    // not give Earned to the last bit. The balance must still be exactly zero, without a tiny
    // remainder.
    energy.Earned = 32441.98;
    energy.Spent = 14219.87;
    User().SpendCurrency(Energy, User().GetPossessedCurrency(Energy));
    EXPECT_EQ(Possessed(Energy), 0);
}

// A generator's sign reads alike in every language; energy is the bare number, rubies the amount's short
// form.
TEST_F(EconomyTest, AGeneratorsRateReadsAlikeInEveryLanguage) {
    const struct {
        const char* language;
        const char* code;
        CurrencyType type;
        // Rubies are shown per day: 2 an hour read as 48, and 50 an hour as 1200, written 1.20K.
        // The sum 0.1 + 0.2 is slightly more than 0.3 in binary and must still read as 0.3.
        double hourly;
        std::string rate;
        std::string added;
    } cases[] = {{"English", "en", Purplegem, 1.5, "1.5/hour", "+1.5/hour"},
                 {"English", "en", Ruby, 2, "48/day", "+48/day"},
                 {"English", "en", Ruby, 50, "1.20K/day", "+1.20K/day"},
                 {"English", "en", Energy, 3, "3/hour", "+5100/hour"},
                 {"English", "en", Energy, 2.5, "2.5/hour", "+4250/hour"},
                 {"English", "en", Energy, 0.1 + 0.2, "0.3/hour", "+510/hour"},
                 {"English", "en", LotteryTicket, 3, "", ""},
                 {"French", "fr", Purplegem, 1.5, "1.5/hour", "+1.5/hour"},
                 {"French", "fr", Ruby, 2, "48/day", "+48/day"},
                 {"Japanese", "ja", Energy, 3, "3/hour", "+5100/hour"}};
    for (const auto& [language, code, type, hourly, rate, added] : cases) {
        User().ChangeLanguageTo(language, code);
        // The two overloads differ for energy. A price shows the number as it is, while a bare
        // amount is multiplied by 1700, so 3 reads as 3/hour here and as +5100/hour below.
        EXPECT_EQ(Framework::Util::GetCurrencyPriceToString(type, CurrencyPriceModel(type, hourly)), rate)
            << language << " " << ToString(type) << " " << hourly;
        EXPECT_EQ(Framework::Util::GetCurrencyPriceToString(type, CustomDouble(hourly)), added)
            << language << " " << ToString(type) << " " << hourly;
    }
}

TEST_F(EconomyTest, RewardsAreGrantedAndGatheredForTheirPage) {
    Grants::Kinds(40);
    // An energy reward is scaled to the player's progress, here 6600 for each unit, while rubies
    // are granted as written.
    EXPECT_EQ(User().GetRewardValue({1, ToInt(Energy), 10}), 66000);
    EXPECT_EQ(User().GetRewardValue({1, ToInt(Ruby), 10}), 10);

    GetRewardsModel granted;
    const int earnings = User().EarnCurrencyCount();
    // The first number of a reward picks its kind: 1 is a currency, 2 chips of the base style
    // given second, 3 a bag with a world. The entry with 101 changes none of the totals checked
    // below.
    User().EarnRewards({{1, ToInt(AdTicket), 2}, {1, ToInt(AdTicket), 3}, {2, 4, 7}, {3, 0, 1}, {101, 0, 9}},
                       &granted);
    EXPECT_EQ(Possessed(AdTicket), 5);
    // The two ticket rewards are earned separately and count twice, though the page shows them as
    // one sum of five.
    EXPECT_GE(User().EarnCurrencyCount(), earnings + 2);
    EXPECT_EQ(granted.rewards, CurrencyPriceModel(AdTicket, 5));
    EXPECT_EQ(User().GetVersatileChipsCount(PlantCellSlotBaseStyle::Variation_Rare), 7);
    EXPECT_EQ(granted.versatiles.VersatileChips[PlantCellSlotBaseStyle::Variation_Rare].earned, 7);
    EXPECT_TRUE(granted.bag);
    EXPECT_TRUE(User().HasWorldWithConfigId(granted.worldID));
}

TEST_F(EconomyTest, LevelsNeedAndPayByTheirTables) {
    // The need is not always rising: level 9 asks for 70 and level 10 for 51. From 39 to 40 it
    // jumps from 1501 to 8401.
    for (const auto& [level, exp] : {std::pair{9, 70}, {10, 51}, {39, 1501}, {40, 8401}}) {
        EXPECT_EQ(AppContext::GetNeededTotalExpForUserLevel(level, level + 1), exp);
    }
    // Adds a default price, since equality may depend on which currencies a price lists and not
    // just on their amounts.
    const auto everyCurrency = [](const CurrencyPriceModel& price) { return price + CurrencyPriceModel(); };
    EXPECT_EQ(AppContext::GetLevelUpReward(9, 10), everyCurrency({30000, 10, 30}));
    EXPECT_EQ(AppContext::GetLevelUpReward(10, 11), everyCurrency({35200, 0, 10}));
    EXPECT_EQ(AppContext::GetLevelUpReward(359, 361), everyCurrency({360 * 14400 + 3600000, 10, 0}));

    const struct {
        UserActionType action;
        CurrencyPriceModel earned;
        CurrencyPriceModel spent;
        float plantEffect;
        int exp;
    } actions[] = {
        {UserActionType::SynthesisComplete, {}, {}, 0.4f, 2},
        {UserActionType::SynthesisComplete, {}, {}, 0.5f, 3},
        {UserActionType::DiscoverNewPlant, {}, {4250, 9, 0}, 0, 2},
        // Halves go to the even neighbour.
        {UserActionType::DiscoverNewPlant, {}, {850, 0, 0}, 0, 0},
        {UserActionType::DiscoverNewPlant, {}, {2550, 0, 0}, 0, 2},
        {UserActionType::UnlockWorld, {}, {50000, 0, 20}, 0, 20},
        {UserActionType::UnlockWorld, {}, {50000, 0, 0}, 0, 0},
        {UserActionType::CompleteOrder, {3400, 3, 4}, {}, 0, 12},
        {UserActionType::DishUpgradeComplete, {3400, 3, 4}, {0, 0, 9}, 0, 0},
    };
    // For a new plant the energy spent is divided by 1700: 4250 gives 2.5 and so 2, 850 gives 0.5
    // and so 0, 2550 gives 1.5 and so 2. The nine rubies add nothing. Unlocking a world pays for
    // its gems alone, and a dish upgrade pays nothing.
    for (const auto& [action, earned, spent, plantEffect, exp] : actions) {
        EXPECT_EQ(AppContext::GetExpForAction(action, earned, spent, plantEffect), exp) << ToString(action);
    }
}

// A player who collected a super plant before experience existed.
TEST_F(EconomyTest, TheFirstExperienceEverBringsTheGiftForSuperPlantsOnce) {
    const PlantConfig& superKind =
        *AppContext::Instance().GetPlantConfigByPlantOrderAndWorldOrder(1, 1, true);
    // The first chip brings the super plant's entry into being, which the loop then reads to learn
    // how many chips are still needed.
    User().CollectVariationChips(World(), superKind, 1);
    while (!World().IsVariationPlanstCollectedInThisWorld(1)) {
        User().CollectVariationChips(World(), superKind,
                                     World().GetVariationPlant(1)->GetRemainNeedCollectVariationChipsCount());
    }
    // Together with level 1 and no experience, this makes the save look like one from before
    // experience was counted.
    Model().HasGiftExpRewardForVariationPlants = false;
    Model().userLevel = 1;
    Model().activeExp = 0;
    ASSERT_EQ(User().GetAllExpRewardForVariationPlants(), 20);

    // Adding nothing is enough to bring the gift of 20. Level 2 takes 6 of it and level 3 takes
    // 10, which leaves 4.
    User().AddActiveExp(0);
    EXPECT_EQ(Model().UserLevel(), 3);
    EXPECT_EQ(Model().activeExp, 20 - 6 - 10);
    // The second call finds the gift already given and leaves the 4 as they are.
    User().AddActiveExp(0);
    EXPECT_EQ(Model().activeExp, 4);
}

TEST_F(EconomyTest, SeveralLevelsAtOnceArePaidInOnePopup) {
    Grants::FinishTutorials();
    const MessageLog upgrades(MessageType::Model_UserLevel_Upgrade);
    // Experience from UnlockPlant raises the player to level 2 but opens no popup and pays nothing
    // here, so the balance stays at 930.
    User().AddActiveExp(6, ExpFromType::UnlockPlant);
    EXPECT_FALSE(IsOpen(UIType::CollectNewPlantPopupViewCanvas));
    EXPECT_EQ(Possessed(Energy), 930);

    User().AddActiveExp(94);
    // The level before the whole jump, not the one just below the last level reached.
    EXPECT_EQ(upgrades.Last().Get<int>("FromUserLevel"), 2);
    EXPECT_EQ(ParamsOf(UIType::CollectNewPlantPopupViewCanvas).Get<int>("Level"), 6);
    EXPECT_EQ(Model().activeExp, 25);
    // The rewards for levels 3, 4, 5 and 6 in turn, all paid by the one call.
    EXPECT_EQ(Possessed(Energy), 930 + 600 + 700 + 7200 + 800);
}

TEST_F(EconomyTest, LevelsGainedWhileLoadingAreAllPaidOnceAtHome) {
    Grants::FinishTutorials();
    // An empty scene under this name is enough, as only the name of the current scene matters
    // here.
    Scene::Define(AppContext::LOADING_SCENE, [] {});
    Scene::Load(AppContext::LOADING_SCENE);
    RunFrames();
    User().AddActiveExp(6);
    // Six and ten points reach levels 2 and 3, and neither is paid while the loading scene is up.
    User().AddActiveExp(10);
    EXPECT_EQ(Possessed(Energy), 930);

    User().ShowDelayedLevelUpPopup();
    // The second call must find nothing left to pay: the 100 and 600 for the two levels arrive
    // once.
    User().ShowDelayedLevelUpPopup();
    EXPECT_EQ(Possessed(Energy), 930 + 100 + 600);
}

TEST_F(EconomyTest, FeaturesOpenAtTheirThresholds) {
    // The thresholds are checked under the world edition, because the lottery stays shut under the
    // other one whatever the number of kinds.
    Device::Settings::Current().edition = Device::Edition::World;
    const std::pair<int, bool (FeatureGates::*)() const> gates[] = {
        {6, &FeatureGates::CheckUnlockTaskOrder},   {7, &FeatureGates::CheckUnlockAds},
        {10, &FeatureGates::CheckUnlockSocial},     {11, &FeatureGates::CheckUnlockCollectAllCurrencyButton},
        {12, &FeatureGates::CheckUnlockBoostTimer}, {12, &FeatureGates::CheckUnlockCollectPurplegemButton},
        {18, &FeatureGates::CheckUnlockLab},        {19, &FeatureGates::CheckUnlockFund},
        {22, &FeatureGates::CheckUnlockExplore},    {24, &FeatureGates::CheckUnlockRewardPack},
        {24, &FeatureGates::CheckUnlockZeveradu20}, {27, &FeatureGates::CheckUnlockPass},
        {27, &FeatureGates::CheckUnlockLottery},    {27, &FeatureGates::CheckUnlockGiftStore},
        {30, &FeatureGates::CheckUnlockLoopPass},   {30, &FeatureGates::CheckUnlockRandomPack},
        {38, &FeatureGates::CheckUnlockTaskDaily},
    };
    // Each threshold appears with the number just below it, so a gate that opens one kind early or
    // late is caught. A new threshold needs both of its numbers added here.
    for (const int kinds : {5, 6, 7, 9, 10, 11, 12, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 29, 30, 37, 38}) {
        Grants::Kinds(kinds);
        for (const auto& [threshold, isOpen] : gates) {
            EXPECT_EQ((User().*isOpen)(), kinds >= threshold) << threshold << " at " << kinds;
        }
        // Of the numbers tried, the question comes up at 26 alone, and no longer once the player
        // has answered it.
        EXPECT_EQ(User().ShowLikeFacebookAlert(), kinds == 26) << kinds;
        if (kinds == 26) {
            Model().IsLikeUs = true;
            EXPECT_FALSE(User().ShowLikeFacebookAlert());
        }
    }
    // The player still has 38 kinds, so only the edition can be what closes the lottery.
    Device::Settings::Current().edition = Device::Edition::China;
    EXPECT_FALSE(User().CheckUnlockLottery());
    EXPECT_TRUE(User().CheckUnlockPass());
    EXPECT_TRUE(User().CheckUnlockGiftStore());
}

TEST_F(EconomyTest, TheStepsContainerIsPaidForOnlyWhileItCanGrow) {
    PlantEnergyController& container = User().GetPlantEnergyController();
    // A reference into the model, so it follows each upgrade without being read again.
    const int& level = Model().GetEnergyModel().StepsCollectionLevel;
    SetPossessed(Energy, 0);
    container.DoUpgradeEnergy();
    EXPECT_EQ(level, 1);

    SetPossessed(Energy, 1e9);
    SetPossessed(Purplegem, 1e9);
    // Read before the upgrade, because afterwards the call would answer for the next level.
    const double price = User().GetNeededEnergyForUpgradeStepsContainer()[Purplegem];
    container.DoUpgradeEnergy();
    EXPECT_EQ(level, 2);
    EXPECT_EQ(Possessed(Purplegem), 1e9 - price);

    while (!User().IsStepsReachedMax()) {
        // Raises the level directly, without going through the controller's payment.
        User().UpgradeStepsContainer();
    }
    // Created after the loop, so that only the last attempt is counted. The player can still
    // afford an upgrade, so silence means that the full container itself stopped the payment.
    const MessageLog spending(MessageType::Model_CurrencyChanged);
    container.DoUpgradeEnergy();
    EXPECT_EQ(spending.Count(), 0);
}

TEST_F(EconomyTest, APlayerOfAnOlderVersionIsCompensatedOnce) {
    SetPossessed(Energy, 10000);
    SetPossessed(Purplegem, 3);
    SetPossessed(Ruby, 7);
    // A new player counts as compensated already and gets nothing, which the unchanged seven
    // rubies show.
    User().CheckCompenstatePopup();
    EXPECT_EQ(Possessed(Ruby), 7);

    Model().AppVersion = "1.0";
    // The two flags cover separate popups, one for the compensation and one for the converted
    // chips, and both are cleared to resemble an old save.
    Model().IsCompensatedOldUser = false;
    Model().IsVariationPlantChipsMigratePopupOldUser = false;
    Reload();
    User().CheckCompenstatePopup();
    // The repeated call must not pay again: a second payment would leave 7 + 2 * 1467 rubies.
    User().CheckCompenstatePopup();
    EXPECT_EQ(ParamsOf(UIType::CompenstateAlertCanvas).Get<CurrencyPriceModel>("Prices"),
              CurrencyPriceModel(1700 * 1400, 1467, 560));
    EXPECT_EQ(Possessed(Ruby), 7 + 1467);

    User().CheckVariationPlantChipsMigratePopupPopup();
    // This popup waits for the tutorials, and the early call must not use it up, since it still
    // has to open after they are finished.
    EXPECT_FALSE(IsOpen(UIType::ConvertSuperPlantAlertCanvas));
    Grants::FinishTutorials();
    User().CheckVariationPlantChipsMigratePopupPopup();
    EXPECT_TRUE(IsOpen(UIType::ConvertSuperPlantAlertCanvas));

    // This balance does not fit a 32-bit integer, so the compensation has to be worked out in a
    // wider type.
    SetPossessed(Energy, 1e10);
    EXPECT_NEAR(User().GetCompenstatePrice()[Ruby], 4e8, 1e5);
}

} // namespace
} // namespace Tavrelo::Game
