/*
 * Checks the plant table: the rows worked out from world and order, the ids and pictures, the
 * unlock prices, and the yields and chip counts of super plants. Most tests read a kind and
 * compare it with known figures. Prices depend on the kinds owned and rates on the logged-in
 * player's lab, so the order of grants, reloads and reads matters.
 */
#include "lab/rules/LabPowerupModel.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/storage/DBController.h"
#include "support/PlayerTest.h"

namespace Tavrelo::Game {
namespace {

using enum CurrencyType;

class PlantTableTest : public PlayerTest {
protected:
    static PlantConfigDatabase& Table() { return AppContext::Instance().GetPlantConfigDatabase(); }
    // Dereferences the energy rate, so the kind has to carry one; the withered kind carries one of
    // 0.
    static float EnergyRate(const PlantConfig& kind) { return kind.CurrentCurrencyRate[Energy]->rateValue; }
};

TEST_F(PlantTableTest, RowsFollowFromWorldAndOrder) {
    struct Case {
        const char* id;
        const char* resourceId;
        int level;
        int growSeconds;
        double storeSeconds;
        double orderPrice;
    };
    const Case cases[] = {
        {"plant_greenbelt_01", "plant_greenbelt_17", 1, 5, 21600, 2},
        {"plant_greenbelt_13", "plant_greenbelt_11", 5, 270, 3600, 5},
        {"plant_greenbelt_19", "plant_greenbelt_19", 7, 600, 18000, 8},
        {"plant_greenbelt_20", "plant_greenbelt_20", 0, 21600, 21600, 1},
        {"plant_zoo_07", "plant_zoo_04", 3, 900, 14400, 47},
        {"plant_witch_01", "plant_witch_13", 1, 450, 21600, 142},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.id);
        // Dereferenced at once, so an id in the list that the table does not know would end the
        // run here instead of failing one row.
        const PlantConfig& kind = *Table().GetNormalPlantConfigByID(row.id);
        EXPECT_EQ(kind.ResourceId, row.resourceId);
        EXPECT_EQ(kind.Level, row.level);
        EXPECT_EQ(kind.BaseGrowTime, row.growSeconds);
        EXPECT_EQ(kind.MaxStoredActiveSeconds, row.storeSeconds);
        EXPECT_EQ(kind.BaseOrderPrices[Energy], row.orderPrice);
    }
    // The cap is the storing time at the base rate: 21600 s times 0.2 give 4320, shown as 4.32K
    // and 6h.
    EXPECT_EQ(Kind(1).GetMaxCurrencyLimit(Energy), 4320);
    EXPECT_EQ(Kind(1).MaxStoredDesc(), "4.32K ( 6h )");
    // Only the hours of the day show, so a day's cap reads as none.
    EXPECT_EQ(Table().GetVariationPlantConfigByID("plant_greenbelt_01")->MaxStoredDesc(), "15.77K ( 6h30m )");
    EXPECT_EQ(Table().GetVariationPlantConfigByID("plant_greenbelt_20")->MaxStoredDesc(), "0 ( 0h )");
    EXPECT_EQ(EnergyRate(Kind(20)), 0);
    // An empty id, one without its parts, an unknown world and an order past 20 all give null.
    for (const char* unknown : {"", "plant", "plant_moon_01", "plant_sea_21"}) {
        EXPECT_EQ(Table().GetNormalPlantConfigByID(unknown), nullptr) << unknown;
    }
}

TEST_F(PlantTableTest, EveryKindHasItsOwnPicturesAndASanePrice) {
    // Ten worlds with 19 kinds each make 190; order 20 is not among them and is left out of the
    // price check below.
    Grants::Kinds(190);
    std::set<std::string> resourceIds;
    for (int world = 1; world <= 10; ++world) {
        for (int order = 1; order <= 20; ++order) {
            const PlantConfig& kind = Kind(order, world);
            resourceIds.insert(kind.ResourceId);
            const int collectLevels = order <= 12 ? 7 : order <= 18 ? 3 : 2;
            EXPECT_EQ(Table().GetVariationPlantMaxCollectLevel(order, world), collectLevels);
            if (order < 20) {
                EXPECT_GE(kind.UnlockPrice()[Energy], 0) << kind.ConfigId;
            }
        }
    }
    EXPECT_EQ(resourceIds.size(), 200u);
}

TEST_F(PlantTableTest, OnlyAPlantWithoutAnyKindHasThePlaceholdersId) {
    EXPECT_EQ(PlantModel().Id, PlantModel::PLANT_ID_NullPlantModel);
    const PlantModel emptyKind("");
    EXPECT_TRUE(emptyKind.IsNullPlantModel());
    // No kind makes a plant count as the null one, but it still gets an id of its own. The shared
    // placeholder id belongs to the default constructor.
    EXPECT_NE(emptyKind.Id, PlantModel::PLANT_ID_NullPlantModel);
    EXPECT_NE(PlantModel(Kind(1).ConfigId).Id, PlantModel(Kind(1).ConfigId).Id);
}

TEST_F(PlantTableTest, CropOffsetsAreReadAWorldAtATime) {
    for (const int world : {1, 3, 10}) {
        const std::vector<PlantCropOffset> rows = DBController::GetPlantsCropOffsets(world);
        ASSERT_FALSE(rows.empty()) << world;
        for (const PlantCropOffset& row : rows) {
            EXPECT_GT(row.key_id, world * 10000);
            EXPECT_LT(row.key_id, world * 10000 + 10000);
        }
    }
    const PlantConfig& kind = Kind(4, 3);
    for (const auto emotion : {EnumPlantEmotionType::Smile, EnumPlantEmotionType::Happy}) {
        // The key is built from the world times 10000, the picture order times 100, the third
        // argument, and 20 for a smile or 40 for a happy face. Picture order 5 would give 30522
        // and 30542.
        const auto face = Table().GetPlantCropOffset(3, kind.ResourceOrder, 2, false, emotion);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->key_id,
                  30000 + kind.ResourceOrder * 100 + 2 + (emotion == EnumPlantEmotionType::Happy ? 40 : 20));
    }
    EXPECT_FALSE(Table().GetPlantCropOffset(3, 99, 2, true, EnumPlantEmotionType::Smile));
}

TEST_F(PlantTableTest, UnlockPricesAreFixedAtFirstAndThenFollowTheFormula) {
    // These come before the grant below, because the formula's prices move with the kinds owned.
    EXPECT_EQ(Kind(3).UnlockPrice()[Energy], 100);
    EXPECT_EQ(Kind(19).UnlockPrice()[Purplegem], 15);
    EXPECT_EQ(Kind(6, 2).UnlockPrice()[Energy], 15000);
    EXPECT_EQ(Kind(1, 2).UnlockPricePurplegem(), 12);
    EXPECT_EQ(Kind(19, 10).UnlockPricePurplegem(), 9839);
    EXPECT_EQ(Kind(2).GetUnlockTimeFactor(), 0);
    EXPECT_EQ(Kind(4).GetUnlockTimeFactor(), 125);

    // Nine positions of its own and sixteen of the first world's best for 2058 s, and a share of an order.
    Grants::Kinds(25);
    EXPECT_EQ(Kind(7, 2).GetUnlockTimeFactor(), 2058);
    // The three parts add up to 26218 energy; the margin of 2 leaves room for rounding.
    EXPECT_NEAR(Kind(7, 2).UnlockPrice()[Energy], 6811 + 14426 + 4981, 2);
}

TEST_F(PlantTableTest, SuperPlantsYieldByOrderAndCollectLevel) {
    struct Case {
        int order;
        int collectLevel;
        CurrencyType currency;
        float eachDay;
    };
    const Case cases[] = {
        {1, 0, Energy, 58219},   {4, 4, Energy, 218887}, {13, 0, Purplegem, 72}, {13, 1, Purplegem, 24},
        {18, 2, Purplegem, 120}, {19, 1, Ruby, 2},       {20, 2, Ruby, 4},
    };
    for (const Case& row : cases) {
        const CurrencyRate rate = Table().GetVariationPlantCurrencyBaseRate(row.collectLevel, row.order, 1);
        // Checked with an assertion because the next step dereferences the rate of this very
        // currency.
        ASSERT_THAT(rate.enabledCurrencyTypes(), testing::ElementsAre(row.currency)) << row.order;
        EXPECT_NEAR(CurrencyRate::ConvertRateFromSecondToDay(rate)[row.currency]->rateValue, row.eachDay,
                    0.9);
    }
    EXPECT_EQ(Table().GetVariationPlantNeededChipsCount(12, 6, 7), 285);
    // Order 19 is already at its top collect level, 2, where the count needed reads 1000000.
    EXPECT_EQ(Table().GetVariationPlantNeededChipsCount(19, 2, 1), 1000000);
    // From level 4 of 7 three steps remain, and their chips are added up.
    EXPECT_EQ(Table().GetVariationPlantNeededToMaxChipsCount(1, 4, 1), 5 + 7 + 9);
    EXPECT_EQ(Table().GetVariationPlantChipsCollectedPercent_Old(5, 1, 4), 0.25f);
}

TEST_F(PlantTableTest, RatesFollowTheLabOfWhoeverIsLoggedIn) {
    // A reference into the table, held across the reload and the login: its rate changes in place
    // with the player.
    const PlantConfig& kind = Kind(1);
    const auto powerup =
        User().GetPowerupModelByType(LabPowerupEffectType::IncreasePlantEnergyRateWithWorld, kind.WorldId);
    powerup->powerupLevel = 3;
    // The new level reaches the table's rates through the reload, so the rate is read after it.
    Reload();
    EXPECT_GT(EnergyRate(kind), 0.2f);
    EXPECT_FLOAT_EQ(EnergyRate(kind), 0.2f * (1 + powerup->GetCurrentRewardFactor()));

    LogIn(std::make_shared<UserModel>("uid_other", "OTHER"));
    EXPECT_FLOAT_EQ(EnergyRate(kind), 0.2f);
}

} // namespace
} // namespace Tavrelo::Game
