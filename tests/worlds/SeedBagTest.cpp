/*
 * Checks how seed bags are looked up, drawn and opened. Draw takes a config from the table and has
 * the user generate a bag from it, and PartsOf picks the parts of one type out of such a bag.
 * OpenChips skips the draw and opens a bag made by hand, so the tests of opening do not depend on
 * chance. The tests of drawing repeat the draw and look at counts, sets or ranges, as a single bag
 * proves little.
 */
#include "support/GardenTest.h"

#include "energy/rules/EnergyModelDatabase.h"
#include "worlds/rules/SeedBagIngrediantConfigDatabase.h"
#include "worlds/rules/SeedBagModel.h"

namespace Tavrelo::Game {
namespace {

class SeedBags : public GardenTest {
protected:
    // The config is dereferenced unchecked, so the level must be 1 to 5 and the world 1 to 10;
    // outside that the lookup gives null. The world's ID is taken from its first kind.
    static SeedBagModel Draw(int level, int world) {
        const auto& table = AppContext::Instance().GetSeedBagIngrediantConfigDatabase();
        const SeedBagIngrediantConfig& config =
            *table.GetSeedBagIngrediantConfigByWorldAndLevel(level, world);
        return *User().GenerateSeedBagForSeedIngrediantModel(config, Kind(1, world).WorldId);
    }

    // The bag comes in by value, so the parts are erased from a copy and the caller's bag keeps
    // them.
    static std::vector<SeedSubBagModel> PartsOf(SeedBagModel bag, SeedSubBagType type) {
        std::erase_if(bag.subBags, [type](const SeedSubBagModel& part) { return part.type != type; });
        return bag.subBags;
    }

    // Opening writes its results into the bag, such as flags, amounts and added parts, so the bag
    // is returned for the tests to read. The reference to the part must not be used after the
    // opening, because added parts can move the vector's elements.
    static SeedBagModel OpenChips(int world, int order, int quantity) {
        SeedBagModel bag;
        SeedSubBagModel& part = bag.subBags.emplace_back();
        part.type = SeedSubBagType::PlantPatch;
        part.plantPatchOrderIndex = order;
        part.plantPatchQuantity = quantity;
        User().OpenSeedbagModel(bag, Kind(1, world).WorldId);
        return bag;
    }
};

TEST_F(SeedBags, KindsAreFoundByLevelAndWorldOrderOrById) {
    const auto& table = AppContext::Instance().GetSeedBagIngrediantConfigDatabase();
    // A failed lookup becomes "none", so that hits and misses fit in one table of cases.
    const auto idOf = [](const SeedBagIngrediantConfig* config) {
        return config ? config->configId : std::string("none");
    };
    // Level comes first, then world. Worlds 1 and 2 give the number of the level, worlds 3 and 10
    // the level plus 5: level 3 is 03 in world 2 but 08 in world 3. The last four cases lie just
    // outside the ranges.
    const std::vector<std::tuple<int, int, std::string>> cases = {{3, 2, "seedBag_ingrediant_03"},
                                                                  {3, 3, "seedBag_ingrediant_08"},
                                                                  {1, 1, "seedBag_ingrediant_01"},
                                                                  {5, 10, "seedBag_ingrediant_10"},
                                                                  {0, 1, "none"},
                                                                  {6, 1, "none"},
                                                                  {1, 0, "none"},
                                                                  {1, 11, "none"}};
    for (const auto& [level, world, expected] : cases) {
        EXPECT_EQ(idOf(table.GetSeedBagIngrediantConfigByWorldAndLevel(level, world)), expected)
            << level << " " << world;
    }
    EXPECT_EQ(idOf(table.GetSeedBagIngrediantConfigByID("seedBag_ingrediant_07")), "seedBag_ingrediant_07");
    for (const std::string id : {"", "seedBag_ingrediant_11", "SEEDBAG_INGREDIANT_01"}) {
        EXPECT_EQ(table.GetSeedBagIngrediantConfigByID(id), nullptr) << id;
    }
    EXPECT_EQ(table.GetIconName(3, 3), "icon_seed_sea_03");
}

TEST_F(SeedBags, EveryBagHoldsItsChipsInOnePartForEachOrder) {
    for (int draw = 0; draw < 200; ++draw) {
        const int level = draw % 5 + 1;
        // The level changes with each draw and the world after every five, so 200 draws go through
        // the 50 pairs four times. Draw 7, for example, is level 3 in world 2.
        const SeedBagModel bag = Draw(level, draw / 5 % 10 + 1);
        std::set<int> orders;
        int chips = 0;
        for (const SeedSubBagModel& part : PartsOf(bag, SeedSubBagType::PlantPatch)) {
            // insert reports false for an order already seen, which would mean that its chips were
            // spread over two parts.
            EXPECT_TRUE(orders.insert(part.plantPatchOrderIndex).second);
            chips += part.plantPatchQuantity;
        }
        EXPECT_EQ(bag.level, level);
        // Levels 1 to 5 hold 1, 3, 5, 7 and 9 chips.
        EXPECT_EQ(chips, 2 * level - 1);
    }
}

TEST_F(SeedBags, CurrencyFollowsTheTableAndTheLargestBagTheBestPlant) {
    std::map<CurrencyType, int> counts;
    std::set<double> rubyAmounts;
    for (int draw = 0; draw < 2000; ++draw) {
        for (const SeedSubBagModel& part : PartsOf(Draw(3, 1), SeedSubBagType::Currency)) {
            ++counts[part.currencyType];
            if (part.currencyType == CurrencyType::Ruby) {
                rubyAmounts.insert(part.currencyQuantity);
            }
        }
    }
    // If a bag has at most one such part, 1000 of 2000 is a chance of one half with a standard
    // deviation of about 22, and 100 of 2000 one of about 10. Both margins are then about three
    // deviations, so a tighter one would fail by chance more often.
    EXPECT_NEAR(counts[CurrencyType::Energy], 1000, 70);
    EXPECT_NEAR(counts[CurrencyType::Purplegem], 100, 30);
    // The set keeps the distinct amounts, so both 2 and 3 must have turned up and nothing else.
    EXPECT_THAT(rubyAmounts, ElementsAre(2, 3));

    const double rate = EnergyModelDatabase::Instance().GetMaxLevelPlantsEfficiency();
    // With a rate of 0 the lower bound below would be 0 and prove nothing.
    ASSERT_GT(rate, 0);
    const SeedBagModel largest = Draw(5, 1);
    EXPECT_GE(largest.subBags[0].currencyQuantity, rate * 25000);
    EXPECT_LE(largest.subBags[0].currencyQuantity, rate * 160000 + 1);
    EXPECT_EQ(largest.subBags[1].currencyType, CurrencyType::Purplegem);
    EXPECT_EQ(largest.subBags[1].currencyQuantity, 20);
}

TEST_F(SeedBags, DrawsAvoidCompletePlantsOnlyWhileFewAreComplete) {
    // A bag of level 1 holds a single chip, so its first plant part is its only one. True means
    // that order 3 came up within 100 draws, false that it did not come up at all.
    const auto drawsOrderThree = [] {
        for (int draw = 0; draw < 100; ++draw) {
            if (PartsOf(Draw(1, 1), SeedSubBagType::PlantPatch)[0].plantPatchOrderIndex == 3) {
                return true;
            }
        }
        return false;
    };
    CompleteSuperPlant(3);
    EXPECT_FALSE(drawsOrderThree());
    EXPECT_EQ(Draw(5, 1).subBags[2].plantPatchOrderIndex, 17);

    // With a second plant complete, order 3 is drawn again: one complete plant is avoided, two are
    // not.
    CompleteSuperPlant(17);
    EXPECT_TRUE(drawsOrderThree());
    CompleteSuperPlant(18);
    // The third part of the largest bag went to order 17 while that plant still needed chips. With
    // 17 and 18 complete it goes to 13.
    EXPECT_EQ(Draw(5, 1).subBags[2].plantPatchOrderIndex, 13);
}

TEST_F(SeedBags, ChipsBeyondThePlantsNeedAreSplitOffAndPaidOut) {
    Grants::Kinds(60);
    const PlantConfig& kind = SuperKind(7, 4);
    // Collects all but three of the chips the plant still needs, so that of the five opened below
    // three are used and two are left over.
    User().CollectVariationChips(World(4), kind,
                                 User().GetVariationChipsRemainCollectedCount(kind, World(4)) - 3);
    // Emptied after the chips are collected, so that what is in the wallet later comes from the
    // bag alone.
    SetWallet(0, 0, 0);

    const SeedBagModel bag = OpenChips(4, 7, 5);

    // The one part of five has been split: the two surplus chips come first, marked as already
    // collected, and the three useful ones second. The wallet gains 2400, which matches two
    // surplus chips at 1200 each.
    ASSERT_EQ(bag.subBags.size(), 3u);
    EXPECT_TRUE(bag.subBags[0].isVariationClipsCollected);
    EXPECT_EQ(bag.subBags[0].plantPatchQuantity, 2);
    EXPECT_EQ(bag.subBags[0].currencyQuantity, 1200);
    EXPECT_EQ(bag.subBags[1].plantPatchQuantity, 3);
    EXPECT_FALSE(bag.subBags[1].isNewPlantPatch);
    EXPECT_EQ(Possessed(CurrencyType::Energy), 2400);
    EXPECT_EQ(bag.upgradePlantModels->at(0).variationLevel, 7);
    // The last chip completes the level, so the count starts again from 0 and the plant appears
    // among the upgraded ones.
    EXPECT_EQ(World(4).GetVariationPlant(7)->variationChipsCollectedCount, 0);
    // Order 8 had no chips before and counts as new, unlike order 7 above.
    EXPECT_TRUE(OpenChips(4, 8, 1).subBags[0].isNewPlantPatch);
}

TEST_F(SeedBags, ChipsOfAWorldNotOwnedBecomeCurrency) {
    SetWallet(0, 0, 0);
    // Three chips for each of three orders. If each order pays in one currency, a chip is worth
    // 2000 energy, 1 purple gem or 2 rubies.
    OpenChips(10, 14, 3);
    OpenChips(10, 15, 3);
    OpenChips(10, 20, 3);
    EXPECT_EQ(Possessed(CurrencyType::Energy), 6000);
    EXPECT_EQ(Possessed(CurrencyType::Purplegem), 3);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 6);
}

TEST_F(SeedBags, ARandomBagGoesToAWorldThatStillNeedsChips) {
    Grants::Kinds(21);
    CompleteSuperPlants(1);
    // Repeated because the pick is random: with the plants of world 1 complete, not one of 20
    // picks may go there.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(User().PickWorldForRandomSeedBag()->Id, "world_desert");
    }
    CompleteSuperPlants(2);
    // With both worlds complete there is still a world to give the bag to, so the caller does not
    // get null.
    EXPECT_NE(User().PickWorldForRandomSeedBag(), nullptr);
}

} // namespace
} // namespace Tavrelo::Game
