/*
 * Checks what the plant book reveals about ordinary and super plants: when a picture or a figure
 * stays hidden, how rates and filling times are written, and how bonuses from the lab are listed.
 * The tests change the player's state through the garden fixture and then ask BookEntries for the
 * texts and figures.
 */
#include "collection/rules/BookEntries.h"

#include "framework/LocalizationService.h"
#include "lab/rules/LabPowerupModel.h"
#include "support/GardenTest.h"

namespace Tavrelo::Game {
namespace {

using Book = GardenTest;

TEST_F(Book, KeepsAKindSecretUntilItIsUnlockedOrItsSuperPlantIsComplete) {
    World(1).AddLockedPlantConfigId(Kind(3).ConfigId);
    EXPECT_FALSE(BookEntries::IsPictured(Kind(3).ConfigId));
    EXPECT_EQ(BookEntries::FiguresOfPlant(Kind(3)).rate, "?/?");
    EXPECT_EQ(BookEntries::FiguresOfPlant(Kind(1, 2)).capacity, "?");

    // Completing the super plant reveals the picture of the ordinary kind but does not count as
    // finding it.
    CompleteSuperPlant(3);
    EXPECT_TRUE(BookEntries::IsPictured(Kind(3).ConfigId));
    EXPECT_FALSE(BookEntries::IsFound(Kind(3).ConfigId));
}

// The units read the same in every language.
TEST_F(Book, ShowsASuperPlantFromItsFirstChipInTheUnitsOfItsCurrency) {
    // German is set so that units which followed the language would show up as a difference.
    LocalizationService::Instance().SetLanguage(LanguageInfo::German);
    const std::tuple<int, const char*, const char*> cases[] = {
        {7, "/min", "(5.5 hours)"}, {13, "/hour", "(3 hours)"}, {19, "/day", "(1 days)"}};
    for (const auto& [order, unit, timeToFill] : cases) {
        EXPECT_EQ(BookEntries::FiguresOfSuperPlant(SuperKind(order)).rate, "?/?");
        User().CollectVariationChips(World(1), SuperKind(order), 1);
        const BookEntries::Figures figures = BookEntries::FiguresOfSuperPlant(SuperKind(order));
        // One chip is too few for the first level, yet it is enough to replace the question marks
        // with figures.
        EXPECT_EQ(BookEntries::CollectLevelOf(SuperKind(order)), 0);
        EXPECT_THAT(figures.rate, testing::EndsWith(unit));
        EXPECT_EQ(figures.capacityAddition, timeToFill);
    }
}

TEST_F(Book, ListsTheLabsBonusBesideTheBaseRateOfItsWorldAlone) {
    Grants::Kinds(21);
    const std::string baseRate = BookEntries::FiguresOfPlant(Kind(1)).rate;
    // The two effects have opposite signs below: more energy is a positive percentage, a shorter
    // growing time a negative one.
    for (const auto effect : {LabPowerupEffectType::IncreasePlantEnergyRateWithWorld,
                              LabPowerupEffectType::ReduceTimeToGrowPlants}) {
        User().MakePowerupEarnQuantity(User().GetPowerupModelByType(effect, "world_greenbelt"), 1);
    }
    // The bonus must not be mixed into the base rate; it has its own text in square brackets with
    // a plus sign.
    EXPECT_EQ(BookEntries::FiguresOfPlant(Kind(1)).rate, baseRate);
    EXPECT_THAT(BookEntries::FiguresOfPlant(Kind(1)).rateAddition, testing::MatchesRegex(R"(\[\+.+/min\])"));
    EXPECT_GT(BookEntries::EnergyBonusOf("world_greenbelt").percent, 0);
    EXPECT_LT(BookEntries::GrowthBonusOf("world_greenbelt").percent, 0);

    // The powerups were bought for world_greenbelt, so a plant and a world outside it show no
    // bonus.
    EXPECT_EQ(BookEntries::FiguresOfPlant(Kind(1, 2)).rateAddition, "");
    EXPECT_EQ(BookEntries::EnergyBonusOf("world_desert").percent, 0);
}

} // namespace
} // namespace Tavrelo::Game
