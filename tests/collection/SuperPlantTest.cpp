/*
 * Checks the rules behind super plants: how chips turn into levels, rates and experience, how
 * versatile chips are exchanged, and how a planted one survives a load. Collecting chips returns
 * one upgrade record for each level reached. The last tests follow those records further, first
 * through the sorting that puts each win before its own levels, then through the popups that open
 * one after another in that order.
 */
#include "support/GardenTest.h"

#include "collection/rules/SuperplantPopupSequence.h"
#include "collection/views/CollectSuperPlantPopupPage.h"

namespace Tavrelo::Game {
namespace {

using SuperPlants = GardenTest;
using Upgrades = std::vector<SuperplantUpgradeModel>;

// Only the last character of the id is kept, so plant_A at level 2 reads "A:2" and
// plant_greenbelt_01 starts with "1". The id must not be empty.
std::vector<std::string> Describe(const Upgrades& upgrades) {
    std::vector<std::string> texts;
    for (const SuperplantUpgradeModel& upgrade : upgrades) {
        texts.push_back(fmt::format("{}:{}", upgrade.plantConfigID.back(), upgrade.variationLevel));
    }
    return texts;
}

TEST_F(SuperPlants, ChipsPassSeveralLevelsAndRaiseTheRate) {
    const PlantConfig& kind = SuperKind(1);
    EXPECT_EQ(User().GetVariationChipsRemainCollectedCount(kind, World(1)), 35);
    // Zero chips must leave no trace: no upgrade, and the plant does not count as begun.
    EXPECT_TRUE(User().CollectVariationChips(World(1), kind, 0).empty());
    EXPECT_FALSE(User().IsVariationClipsCollectedBefore(kind, World(1)));
    SetWallet(0, 0, 0);
    // The rate is read before the first chip and already has the value of one level, so level 3
    // gives three times as much. The kind is a reference, and reading it again after collecting
    // shows the new rate.
    const float firstRate = kind.CurrentCurrencyRate[CurrencyType::Energy]->rateValue;

    const Upgrades upgrades = User().CollectVariationChips(World(1), kind, 10);

    EXPECT_THAT(Describe(upgrades), ElementsAre("1:1", "1:2", "1:3"));
    EXPECT_EQ(upgrades[1].originGenRate, "40/min");
    EXPECT_EQ(upgrades[1].targetGenRate, "81/min");
    // Neighbouring records join up: where one level ends, the next begins.
    EXPECT_EQ(upgrades[1].targetStorage, upgrades[2].originStorage);
    EXPECT_FLOAT_EQ(kind.CurrentCurrencyRate[CurrencyType::Energy]->rateValue, 3 * firstRate);
    // Of the 35 chips to the last level, 10 are spent and 25 remain.
    EXPECT_EQ(User().GetVariationChipsRemainCollectedCount(kind, World(1)), 25);
    // Winning in the first world gives 20 and each of the two further levels gives 8, so 36 in
    // all.
    EXPECT_EQ(Model().activeExp, 20 + 8 + 8);
    EXPECT_TRUE(Model().showCHECKOnDishIcon && Model().showNEWOnDishIcon && Model().ShowBadge_SuperDishTab);
    EXPECT_FALSE(User().HasCollectedThisSuperPlant(kind.ConfigId));
}

// The rate of a super plant is written with the same units whatever the language.
TEST_F(SuperPlants, RatesKeepTheirUnitsInEveryLanguage) {
    User().ChangeLanguageTo("French", "fr");
    const std::pair<int, const char*> cases[] = {{1, "/min"}, {13, "/hour"}, {19, "/day"}};
    for (const auto& [order, unit] : cases) {
        const Upgrades upgrades = User().CollectVariationChips(World(1), SuperKind(order), 20);
        // The texts of the first upgrade are read below, which needs 20 chips to reach at least
        // one level for each of these plants.
        ASSERT_FALSE(upgrades.empty()) << order;
        EXPECT_THAT(upgrades[0].originGenRate, testing::EndsWith(unit)) << order;
        EXPECT_THAT(upgrades[0].targetGenRate, testing::EndsWith(unit)) << order;
    }
}

// Single precision: 20 × L³ for winning, 0.4 of it for every further level, each to the nearest whole number.
TEST(SuperPlantExperience, GrowsWithTheCubeOfTheWorld) {
    const int winning[] = {20, 160, 540, 1280, 2500, 4320, 6860, 10240, 14580, 20000};
    const int further[] = {8, 64, 216, 512, 1000, 1728, 2744, 4096, 5832, 8000};
    for (int world = 1; world <= 10; ++world) {
        // Levels 0 and -1 both earn the reward for winning, and 3 stands for a further level. For
        // world 3 that is 20 × 27 = 540 and 0.4 × 540 = 216.
        EXPECT_EQ(UserContext::GetExpRewardForVariationPlant(world, 0), winning[world - 1]) << world;
        EXPECT_EQ(UserContext::GetExpRewardForVariationPlant(world, -1), winning[world - 1]) << world;
        EXPECT_EQ(UserContext::GetExpRewardForVariationPlant(world, 3), further[world - 1]) << world;
    }
}

TEST_F(SuperPlants, TheLastLevelCompletesThePlantAndIsReportedOnce) {
    const PlantConfig& kind = SuperKind(19);
    const Upgrades upgrades = User().CollectVariationChips(World(1), kind, 50);
    ASSERT_EQ(upgrades.size(), 2u);
    EXPECT_EQ(upgrades[1].originGenRate, "2/day");
    EXPECT_EQ(User().GetAllVariationCollectCount(), 1);

    // Chips beyond the last level give no upgrade, and the number remaining stays at 0 and does
    // not turn negative.
    EXPECT_TRUE(User().CollectVariationChips(World(1), kind, 2'000'000).empty());
    EXPECT_EQ(User().GetVariationChipsRemainCollectedCount(kind, World(1)), 0);

    // The log has to exist before the popup is asked for, or it would miss the message. The first
    // call reports the completion, the second finds nothing new, so one message is counted.
    const MessageLog tutorial(MessageType::View_Tutorial_OnContinuation);
    EXPECT_TRUE(User().CheckAndOpenSuperplantsCollectionPopup(false));
    EXPECT_FALSE(User().CheckAndOpenSuperplantsCollectionPopup(false));
    EXPECT_EQ(tutorial.Count(), 1);
}

TEST_F(SuperPlants, APlantedOneIsOneObjectAfterALoadAndCountsAsPlantedInStoreToo) {
    User().CollectVariationChips(World(1), SuperKind(1), 3);
    EXPECT_FALSE(User().HasPlantedThisVariationPlant(*World(1).GetVariationPlant(1)));
    User().AddPlantModelIntoCurrentWorld(World(1).GetVariationPlant(1), 6);
    Reload();

    // The plant is fetched again after the load. The garden slot and the list of super plants must
    // then hold the same object, not two equal copies, or a change to one would be lost on the
    // other.
    const PlantPtr plant = World(1).GetVariationPlant(1);
    EXPECT_EQ(World(1).Plants[6], plant);
    EXPECT_TRUE(User().HasPlantedThisVariationPlant(*plant));
    User().RemovePlantFromCurrentWorld(plant);
    EXPECT_FALSE(User().HasPlantedThisVariationPlant(*plant));
    // A plant in the warehouse counts as planted too; it is free only after leaving the garden and
    // before being stored.
    User().AddPlantModelIntoWarehouse(plant);
    EXPECT_TRUE(User().HasPlantedThisVariationPlant(*plant));
}

TEST_F(SuperPlants, VersatileChipsBuyOneChipAtATime) {
    constexpr auto RARE = PlantCellSlotBaseStyle::Variation_Rare;
    User().CollectVariationChips(World(1), SuperKind(13), 3);
    const PlantPtr plant = World(1).GetVariationPlant(13);
    int exchanges = 0;
    // The callback counts the exchanges that went through, which is 2 of the 4 attempts.
    const auto exchange = [&] { User().ExchangeVersatileChips(RARE, *plant, [&] { ++exchanges; }); };

    User().EearnVersatileChips(RARE, 5);
    exchange();
    EXPECT_EQ(Toasts().back(), Tr("dish.plantstore.versatile.succeessful"));
    // The amounts fit a price of three versatile chips for one: 5 leave 2, which is too few, and
    // one more makes 3, which leaves 0.
    exchange();
    EXPECT_EQ(Toasts().back(), Tr("dish.plantstore.versatile.notenough"));

    User().EearnVersatileChips(RARE, 1);
    exchange();
    // The three chips collected at the start and the two exchanged ones bring the plant to level
    // 1, which opens the celebration.
    EXPECT_EQ(plant->variationCollectLevel, 1);
    EXPECT_EQ(User().GetVersatileChipsCount(RARE), 0);
    EXPECT_TRUE(IsOpen(UIType::CollectSuperPlantPopupViewCanvas));

    CompleteSuperPlant(13);
    User().EearnVersatileChips(RARE, 3);
    exchange();
    EXPECT_EQ(Toasts().back(), Tr("dish.plantstore.versatile.fullcollected"));
    // An exchange for a complete plant is refused before anything is paid.
    EXPECT_EQ(User().GetVersatileChipsCount(RARE), 3);
    EXPECT_EQ(exchanges, 2);
}

// Each plant won comes with its own further levels right after it, wherever they stood in the batch; the
// levels of plants not won here follow last, in batch order.
TEST(SuperPlantSequence, EachPlantWonLeadsItsOwnLevels) {
    const auto batch = [](std::initializer_list<std::pair<char, int>> records) {
        Upgrades upgrades;
        for (const auto& [plant, level] : records) {
            SuperplantUpgradeModel& upgrade = upgrades.emplace_back();
            upgrade.plantConfigID = std::string("plant_") + plant;
            upgrade.variationLevel = level;
        }
        return upgrades;
    };
    // A record of level 1 marks a plant as won in this batch. In the sixth case A and B are won,
    // so A:1 draws A:2 and A:3 forward, B:1 and B:2 follow, and C:2 comes last. Where nothing is
    // won, the batch order stays as it is and is not sorted.
    const struct {
        Upgrades batch;
        std::vector<std::string> sequence;
    } cases[] = {
        {batch({{'A', 1}, {'A', 2}, {'A', 3}}), {"A:1", "A:2", "A:3"}},
        {batch({{'A', 3}}), {"A:3"}},
        {batch({{'C', 4}, {'A', 2}, {'B', 5}}), {"C:4", "A:2", "B:5"}},
        {batch({{'A', 1}, {'B', 1}, {'A', 2}, {'C', 4}}), {"A:1", "A:2", "B:1", "C:4"}},
        {batch({{'C', 4}, {'A', 1}}), {"A:1", "C:4"}},
        {batch({{'A', 1}, {'B', 1}, {'B', 2}, {'A', 2}, {'C', 2}, {'A', 3}}),
         {"A:1", "A:2", "A:3", "B:1", "B:2", "C:2"}},
        {{}, {}},
    };
    for (const auto& [records, sequence] : cases) {
        EXPECT_THAT(Describe(SuperplantPopupSequence::Arrange(records)), testing::ElementsAreArray(sequence))
            << testing::PrintToString(Describe(records));
    }
}

TEST_F(SuperPlants, PopupsFollowOneAnotherPlantByPlant) {
    Upgrades batch;
    // The batch is out of order on purpose: a level of plant 3, which is not won here, comes
    // first, and the further levels of plant 1 stand behind the win of plant 2.
    for (const auto& [order, level] : {std::pair{3, 4}, {1, 1}, {2, 1}, {1, 2}, {1, 3}}) {
        SuperplantUpgradeModel& upgrade = batch.emplace_back();
        // An ordinary kind and its super plant share one id, so the popups can find the super
        // plant from this.
        upgrade.plantConfigID = Kind(order).ConfigId;
        upgrade.variationLevel = level;
    }
    const auto closeThenShown = [](UIType page) {
        EXPECT_TRUE(IsOpen(page));
        // The models are read before the page is closed, and the short time afterwards lets the
        // next popup open.
        const Upgrades shown = ParamsOf(page).Get<Upgrades>("Models");
        Close(page);
        PassTime(0.1);
        return Describe(shown);
    };

    UserContext::RunOpenAlertPage(batch);
    PassTime(1);
    // While a celebration is showing, the dialog with the levels has to wait.
    EXPECT_FALSE(IsOpen(UIType::SuperplantUpgradeCanvas));
    closeThenShown(UIType::CollectSuperPlantPopupViewCanvas);
    EXPECT_THAT(closeThenShown(UIType::SuperplantUpgradeCanvas), ElementsAre("1:2", "1:3"));
    closeThenShown(UIType::CollectSuperPlantPopupViewCanvas);
    // Plant 2 has no further levels, so what follows its celebration is the level of plant 3 that
    // was left for last.
    EXPECT_THAT(closeThenShown(UIType::SuperplantUpgradeCanvas), ElementsAre("3:4"));
    // Just the two plants won were celebrated, in the order of their wins; plant 3 was only
    // raised.
    EXPECT_THAT(CollectSuperPlantPopupPage::ViewModels(), ElementsAre(&SuperKind(1), &SuperKind(2)));
}

} // namespace
} // namespace Tavrelo::Game
