/*
 * Checks what the store's shelves show and what they agree to sell: skins, gift packs and lucky
 * packs. What a shelf lists depends on the player's kinds, owned skins, the coming festival and
 * the sales in force, so the tests change one of these and list again. The world and China
 * fixtures run the same shelves under different rules and prices. Awards go through
 * BuyIAPSkinsSuccess, which makes a skin owned without a payment.
 */
#include "app/rules/AppModel.h"
#include "store/StoreTest.h"
#include "store/rules/Festivals.h"
#include "store/rules/GiftPackShelf.h"
#include "store/rules/LuckyPacks.h"
#include "store/rules/SkinShelf.h"
#include "store/rules/SkinsConfigDatabase.h"
#include "store/rules/SkinsController.h"

#include <gmock/gmock.h>

namespace Tavrelo::Game {

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using enum SkinsRef;

// Reduces a shelf to its skin ids and keeps their order, since several tests compare the exact
// sequence.
std::vector<SkinsRef> SkinsListed(SkinsType type) {
    std::vector<SkinsRef> skins;
    std::ranges::transform(SkinShelf::List(type), std::back_inserter(skins), &SkinStoreItemViewModel::order);
    return skins;
}

using WorldShelves = WorldStoreTest;
using ChinaShelves = PlayerTest;

TEST_F(WorldShelves, DinosaursFollowSalesAndTheComingFestivalsPrizeIsHeldBack) {
    Grants::Kinds(24);
    Reload();
    EXPECT_THAT(std::span<const SkinsRef>(SkinsListed(SkinsType::Zeveradu)).first(5),
                ElementsAre(Zeveradu_01, Zeveradu_20, Zeveradu_04, Zeveradu_03, Zeveradu_08));

    // The festival to come decides which dinosaur is held back: 18 before Easter, 19 before
    // summer. Number 5 is listed because of the sale sent below.
    Model().NextFestival = Festivals::Easter;
    SkinsController::Instance().SetSkinsLimitedSaleMessage(
        Json::Array({Json::Object({{"itemId", "Zeveradu_05"}, {"secsLeft", 60}})}));
    EXPECT_THAT(SkinsListed(SkinsType::Zeveradu), AllOf(Contains(Zeveradu_05), Not(Contains(Zeveradu_18))));

    // Owning the held-back dinosaur does not bring it onto the shelf; a change of the coming
    // festival does.
    User().BuyIAPSkinsSuccess(Zeveradu_18, SkinsType::Zeveradu);
    EXPECT_THAT(SkinsListed(SkinsType::Zeveradu), Not(Contains(Zeveradu_18)));
    Model().NextFestival = Festivals::Summer;
    EXPECT_THAT(SkinsListed(SkinsType::Zeveradu), AllOf(Contains(Zeveradu_18), Not(Contains(Zeveradu_19))));
}

// Tree 2 appears once tree 1 is owned, and takes its place by number. Tree 7 is on the shelf from
// the start. The first tree's reward mark goes when that tree is owned.
TEST_F(WorldShelves, FurtherTreesAreSoldOnlyToTheOwnerOfAWholeOne) {
    EXPECT_THAT(SkinsListed(SkinsType::AmethystTree), ElementsAre(AmethystTree_01, AmethystTree_07));
    EXPECT_TRUE(SkinShelf::List(SkinsType::AmethystTree).front().hasReward);

    User().BuyIAPSkinsSuccess(AmethystTree_01, SkinsType::AmethystTree);
    EXPECT_THAT(SkinsListed(SkinsType::AmethystTree),
                ElementsAre(AmethystTree_01, AmethystTree_02, AmethystTree_07));
    EXPECT_FALSE(SkinShelf::List(SkinsType::AmethystTree).front().hasReward);
}

TEST_F(ChinaShelves, TheFirstDinosaursArePricedForTheEdition) {
    const SkinsConfigDatabase& table = SkinsConfigDatabase::Instance();
    // The middle number is the price in rubies. These two differ from the world edition, which
    // asks 500 and 300.
    EXPECT_EQ(table.GetSkinsConfigById(Zeveradu_01)->price, CurrencyPriceModel(0, 300, 0));
    EXPECT_EQ(table.GetSkinsConfigById(Zeveradu_04)->price, CurrencyPriceModel(0, 400, 0));
}

TEST_F(ChinaShelves, FestivalSkinsShowOnlyOnceWon) {
    EXPECT_THAT(SkinsListed(SkinsType::Zeveradu), ElementsAre(Zeveradu_01, Zeveradu_04));
    // Both skins are awarded but just 17 shows up, so for 13 ownership alone is not enough.
    User().BuyIAPSkinsSuccess(Zeveradu_13, SkinsType::Zeveradu);
    User().BuyIAPSkinsSuccess(Zeveradu_17, SkinsType::Zeveradu);
    EXPECT_THAT(SkinsListed(SkinsType::Zeveradu), ElementsAre(Zeveradu_01, Zeveradu_04, Zeveradu_17));
}

TEST_F(ChinaShelves, NeitherAnOwnedSkinNorTheDinosaurOnLoanIsSold) {
    // With ample rubies, a missing alert cannot be put down to a lack of money.
    SetPossessed(CurrencyType::Ruby, 1000);
    User().BuyIAPSkinsSuccess(Zeveradu_04, SkinsType::Zeveradu);
    User().StartCollectAllButtonFreeTryTimer();
    User().BuySkins(Zeveradu_04);
    User().BuySkins(Zeveradu_01);
    EXPECT_FALSE(IsOpen(UIType::AlertCanvas));

    // The counterpart to the check above: a skin that is neither owned nor on loan does open an
    // alert, so its absence there means something.
    User().BuySkins(Zeveradu_20);
    EXPECT_TRUE(IsOpen(UIType::AlertCanvas));
}

TEST_F(WorldShelves, AGiftPackSellsOnceAndAWeeklyOneOnceAWeek) {
    Grants::Kinds(26);
    Reload();
    // At 26 kinds the pack is refused; one more kind opens it.
    EXPECT_FALSE(GiftPackShelf::BeginPurchase("101"));
    Grants::Kinds(27);
    Reload();
    // Pack 101 sells once and 201 once a week. Right after the purchase both refuse alike, and
    // only the seven days below tell them apart.
    for (const char* pack : {"101", "201"}) {
        ASSERT_TRUE(GiftPackShelf::BeginPurchase(pack));
        AnswerStore("Buy");
        EXPECT_FALSE(GiftPackShelf::BeginPurchase(pack));
    }
    EXPECT_EQ(GiftPackShelf::List().size(), 5);

    Reload(7 * 86400);
    EXPECT_FALSE(GiftPackShelf::BeginPurchase("101"));
    EXPECT_TRUE(GiftPackShelf::BeginPurchase("201"));
}

TEST_F(ChinaShelves, LuckyEnergyOpensTogetherBagsOneByOneAndAnUnknownLevelNotAtAll) {
    SetPossessed(CurrencyType::Energy, 0);
    AppModel& app = AppContext::Instance().appModel();
    // The keys are levels. Level 0 opens as a whole, 100 + 250 = 350 energy, the empty level 1 is
    // passed over, and level 2 gives one bag per call. That makes three successful calls; the
    // fourth returns false although the pack under the unknown level -1 is still there.
    app.luckyPacksFromAppleWatch = {
        {-1, {{.uuid = "odd"}}},
        {0, {{.uuid = "a", .energyCount = 100}, {.uuid = "b", .energyCount = 250}}},
        {1, {}},
        {2, {{.uuid = "c"}, {.uuid = "d"}}}};
    EXPECT_TRUE(LuckyPacks::OpenNext());
    EXPECT_EQ(Possessed(CurrencyType::Energy), 350);
    EXPECT_TRUE(LuckyPacks::OpenNext());
    EXPECT_EQ(LuckyPacks::Waiting(2), 1);
    EXPECT_TRUE(LuckyPacks::OpenNext());
    EXPECT_FALSE(LuckyPacks::OpenNext());
    // The ids are recorded in the order of opening, and that of the unknown level is missing.
    EXPECT_THAT(app.OpenedLuckyPackUUIDs, ElementsAre("a", "b", "c", "d"));
}

} // namespace

} // namespace Tavrelo::Game
