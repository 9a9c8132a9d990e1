/*
 * Plays the whole game by its rules to show that it can be finished. The first test lets the bot
 * walk day after day until it has every kind, then reloads the player to see that the result was
 * saved. The second opens seed bags world by world until each has its super plants. Upper limits
 * turn a game that is stuck into a failure rather than an endless loop.
 */
#include "drive/RulesBot.h"
#include "support/PlayerTest.h"
#include "worlds/rules/SeedBagIngrediantConfigDatabase.h"
#include "worlds/rules/VillagerConfigDatabase.h"
#include "worlds/rules/WorldConfig.h"

namespace Tavrelo::Game {
namespace {

using WholeGame = PlayerTest;

// Every thousand trips bring each kind of bag as often as the stingier trip table says.
int BagLevelOfTrip(int trip) {
    // 7 and 1000 share no factor, so a thousand trips in a row meet each share from 0 to 999 once.
    // Trip 150 gives 1050 % 1000 = 50, which falls to the first row if its weight is above 50.
    int share = trip * 7 % 1000;
    for (const VillagerTripRow& row : VillagerConfigDatabase::ingrediantMaps_2) {
        share -= row.weight;
        if (share < 0) {
            return row.seedBagLevel;
        }
    }
    throw std::logic_error("The trips' weights do not add up to a thousand");
}

TEST_F(WholeGame, WalkingAloneWinsEveryWorldAndKind) {
    constexpr int ALL_KINDS = 200;
    constexpr int MOST_DAYS = 10000;
    Grants::FinishTutorials();
    RulesBot bot;
    size_t worlds = 1;
    while (User().GetAllPossessedPlantsCount(true) < ALL_KINDS) {
        ASSERT_LT(bot.Days(), MOST_DAYS)
            << "stuck at " << User().GetAllPossessedPlantsCount(true) << " kinds";
        bot.PlayADay();
        ASSERT_GE(std::min(Possessed(CurrencyType::Energy), Possessed(CurrencyType::Purplegem)), 0);
        // The bot unlocks at most one world a day, so one step of the counter keeps up.
        if (Model().Worlds().size() > worlds) {
            fmt::print("Day {}: world {}\n", bot.Days(), ++worlds);
        }
    }
    fmt::print("Day {}: every kind, at {} steps a day\n", bot.Days(), RulesBot::STEPS_EACH_DAY);

    Reload();
    EXPECT_EQ(Model().Worlds().size(), 10u);
    EXPECT_EQ(User().GetAllPossessedPlantsCount(true), ALL_KINDS);
}

// The trips themselves are left out: each saves the whole player twice, and it takes thousands.
TEST_F(WholeGame, TheVillagersBagsWinEverySuperPlant) {
    constexpr int MOST_BAGS = 30000;
    Grants::Kinds(190);
    const auto& bags = AppContext::Instance().GetSeedBagIngrediantConfigDatabase();
    for (const WorldPtr& world : Model().Worlds()) {
        int opened = 0;
        // A world with no such plants yet may give no list at all, which counts as zero.
        while (world->GetFullyCollectedVariationPlants().value_or(PlantList()).size() < 20) {
            ASSERT_LT(++opened, MOST_BAGS) << world->ConfigId;
            const int order = world->GetWorldConfig()->Level;
            const auto& config =
                *bags.GetSeedBagIngrediantConfigByWorldAndLevel(BagLevelOfTrip(opened), order);
            User().OpenSeedbagModel(*User().GenerateSeedBagForSeedIngrediantModel(config, world->ConfigId),
                                    world->ConfigId);
        }
        fmt::print("{}: {} bags\n", world->ConfigId, opened);
    }
}

} // namespace
} // namespace Tavrelo::Game
