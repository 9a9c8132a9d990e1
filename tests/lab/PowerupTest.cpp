/*
 * Checks how items given to a player's power-ups turn into levels and reward factors, and how
 * those factors reach plant rates and research times. Items go in through the user; the result is
 * then read from the power-up itself, from the user's factor for an effect, or from the lab's
 * tables. Gifts add up within a test, so their order matters.
 */
#include "lab/rules/LabConfigDatabase.h"
#include "lab/rules/LabPowerupModel.h"
#include "state/rules/PlantConfig.h"
#include "support/PlayerTest.h"

namespace Tavrelo::Game {
namespace {

using Effect = LabPowerupEffectType;

class PowerupTest : public PlayerTest {
protected:
    static const LabConfigDatabase& Tables() { return AppContext::Instance().labConfigDatabase(); }

    // Items add up over calls: 386 and then 1 make 387. The reference outlives the local handle,
    // so it relies on the player's model keeping the power-up.
    static LabPowerupModel& Give(const std::string& id, int items) {
        const auto powerup = User().GetPowerupModelForConfigId(id);
        User().MakePowerupEarnQuantity(powerup, items);
        return *powerup;
    }

    static std::vector<int> ResearchTimes() {
        std::vector<int> seconds;
        for (const LabIngrediantConfig& flask : Tables().labIngrediantConfigs()) {
            seconds.push_back(flask.neededSeconds);
        }
        return seconds;
    }
};

TEST_F(PowerupTest, ANewPlayerHasEveryPowerupAndNoFactor) {
    User().SetupInitLabPowerupModels();
    std::map<int, int> countByRarity;
    for (const auto& powerup : Model().labPowerupModels_v2) {
        ++countByRarity[powerup->config()->level];
    }
    EXPECT_EQ(countByRarity, (std::map<int, int>{{1, 13}, {2, 14}, {3, 4}}));
    for (Effect effect : EnumValues<Effect>()) {
        EXPECT_EQ(User().GetPowerupEffectRewardFactorForType(effect), 0.0f) << ToString(effect);
    }
}

TEST_F(PowerupTest, TheFirstItemGivesTheFirstFactorWithoutALevel) {
    const MessageLog levelUps(MessageType::Lab_PowerupLevelUp);
    // With no item yet, the first factor is still the next one; the first item makes it current
    // and moves the next one on to -19%.
    EXPECT_EQ(Give("lab_powerup_18", 0).GetNextRewardFactor(), -0.10f);

    const LabPowerupModel& powerup = Give("lab_powerup_18", 1);
    EXPECT_EQ(powerup.powerupLevel, 1);
    EXPECT_EQ(powerup.GetCurrentRewardFactor(), -0.10f);
    EXPECT_EQ(powerup.GetNextRewardFactor(), -0.19f);
    EXPECT_EQ(levelUps.Count(), 0);
}

TEST_F(PowerupTest, SeveralLevelsAtOnceAreAnnouncedOnce) {
    const MessageLog levelUps(MessageType::Lab_PowerupLevelUp);
    // Seven items are just enough for level 3 (2 for level 2, then 5 more), so none is left over.
    const LabPowerupModel& powerup = Give("lab_powerup_16", 7);
    EXPECT_EQ(powerup.currentQuantity, 0);
    ASSERT_EQ(levelUps.Count(), 1);
    EXPECT_EQ(levelUps[0].Get<int>("oldLevel"), 1);
    EXPECT_EQ(levelUps[0].Get<int>("newLevel"), 3);
    // The fallback of 9 keeps a missing parameter from passing for the factor of 0 held before the
    // first item.
    EXPECT_EQ(levelUps[0].Get<float>("oldFactor", 9), 0.0f);
}

TEST_F(PowerupTest, EachRarityEndsAtItsLastLevel) {
    // The items are the sum of the steps: 2 + 5 + 10 + 20 + 50 + 100 + 200 = 387 climbs seven
    // steps, from level 1 to 8. Steps of 500 and 1000 more make 1887 and level 10.
    const struct {
        const char* id;
        int items;
        int level;
        int lastStep;
        float factor;
    } cases[] = {{"lab_powerup_04", 18887, 13, 10000, 0.65f},
                 {"lab_powerup_01", 1887, 10, 1000, -0.68f},
                 {"lab_powerup_20", 387, 8, 200, 0.8f}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.id);
        EXPECT_FALSE(Give(expected.id, expected.items - 1).IsFullyReached());
        const LabPowerupModel& powerup = Give(expected.id, 1);
        EXPECT_TRUE(powerup.IsFullyReached());
        EXPECT_EQ(powerup.powerupLevel, expected.level);
        EXPECT_EQ(powerup.neededQuantityToNextLevel(), expected.lastStep);
        EXPECT_EQ(powerup.GetCurrentRewardFactor(), expected.factor);
        // At the last level the next factor repeats the current one.
        EXPECT_EQ(powerup.GetNextRewardFactor(), expected.factor);
    }
}

TEST_F(PowerupTest, AWorldsPowerupActsOnThatWorldAlone) {
    Give("lab_powerup_157", 1);
    EXPECT_EQ(User().GetPowerupEffectRewardFactorForType(Effect::ReduceTimeToGrowPlants, "world_candy"),
              -0.1f);
    EXPECT_EQ(User().GetPowerupEffectRewardFactorForType(Effect::ReduceTimeToGrowPlants, "world_fire"), 0.0f);
    EXPECT_EQ(Tables()
                  .GetLabPowerupConfigByConfigType(Effect::IncreasePlantEnergyRateWithWorld, "world_sea")
                  ->configId,
              "lab_powerup_58");
    // This effect is listed by world, so a lookup that names no world finds nothing.
    EXPECT_EQ(Tables().GetLabPowerupConfigByConfigType(Effect::IncreasePlantEnergyRateWithWorld), nullptr);
}

TEST_F(PowerupTest, OneItemRaisesThePlantRatesOfItsWorldAtOnce) {
    const auto rate = [](int world) {
        return Kind(10, world).CurrentCurrencyRate[CurrencyType::Energy]->rateValue;
    };
    const float greenbelt = rate(1);
    const float desert = rate(2);
    Give("lab_powerup_56", 1);
    EXPECT_NEAR(rate(1) / greenbelt, 1.05, 0.001);
    EXPECT_EQ(rate(2), desert);
}

TEST_F(PowerupTest, LookupsAndDrawsFindNothingOutsideTheTable) {
    EXPECT_EQ(Tables().GetLabPowerupConfigByConfigID("lab_powerup_06"), nullptr)
        << "listed for its world, but not a power-up of its own";
    EXPECT_FALSE(Tables().GetLabIngrediantConfigByConfigID("lab_ingrediant_05"));
    EXPECT_EQ(Tables().GetLabIngrediantConfigByConfigID("lab_ingrediant_04")->price, 500);

    // Three of the four power-ups of rarity 3 are excluded, which leaves the random draw a single
    // answer.
    std::vector<std::string> epics{"lab_powerup_22", "lab_powerup_20", "lab_powerup_23"};
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(Tables().GetRandomPowerupConfigWithLevel(3, epics)->configId, "lab_powerup_05");
    }
    epics.push_back("lab_powerup_05");
    EXPECT_EQ(Tables().GetRandomPowerupConfigWithLevel(3, epics), nullptr);
}

TEST_F(PowerupTest, ResearchTimesAreShortenedInSinglePrecision) {
    EXPECT_THAT(ResearchTimes(), testing::ElementsAre(300, 3600, 21600, 129600));
    Give("lab_powerup_18", 387);
    // Forty percent of 300 is 120, but in single precision the product falls just short of it and
    // the fraction is dropped, which gives 119. Double precision or rounding would make each of
    // these times a second longer.
    EXPECT_THAT(ResearchTimes(), testing::ElementsAre(119, 1439, 8639, 51839));
}

} // namespace
} // namespace Tavrelo::Game
