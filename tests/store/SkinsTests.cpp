/*
 * Checks the skins as goods and as generators. Dinosaurs store energy and trees store purple gems;
 * one hourly countdown serves both, each type has its own cap, and the player gets the stock only
 * by collecting it. The tests award skins, let time pass in the running game or across a reload,
 * and compare the stock, the countdown and the stored state. The rest covers the skin table,
 * buying for rubies and the limited sales sent as JSON.
 */
#include "app/rules/AppContext.h"
#include "store/StoreTest.h"
#include "store/rules/IAPStoreAssets.h"
#include "store/rules/SkinsConfigDatabase.h"
#include "store/rules/SkinsController.h"

namespace Tavrelo::Game {

namespace {

class Skins : public WorldStoreTest {
protected:
    static SkinsController& Controller() { return SkinsController::Instance(); }
    // Makes a skin owned without a price or a confirmation. The type comes from the table, so the
    // skin must have an entry there.
    static void Award(SkinsRef id) {
        User().BuyIAPSkinsSuccess(id, SkinsConfigDatabase::Instance().GetSkinsConfigById(id)->type);
    }
    // This is the energy waiting in the dinosaurs' store, not the player's balance, which grows
    // only on collecting.
    static double Energy() {
        return Model().SkinTypesStoredCurrency()[SkinsType::Zeveradu][CurrencyType::Energy];
    }
    static double Gems() {
        return Model().SkinTypesStoredCurrency()[SkinsType::AmethystTree][CurrencyType::Purplegem];
    }
};

TEST_F(Skins, EverySkinIsSoldEitherForRubiesOrAsAProduct) {
    for (const SkinsRef id : EnumValues<SkinsRef>()) {
        const SkinsConfig* skin = SkinsConfigDatabase::Instance().GetSkinsConfigById(id);
        ASSERT_TRUE(skin) << ToString(id);
        // Comparing two booleans for inequality demands exactly one of them: a skin with both a
        // product and a ruby price fails, and so does one with neither.
        EXPECT_NE(skin->product.has_value(), skin->price[CurrencyType::Ruby] > 0) << ToString(id);
        EXPECT_TRUE(ToString(id).starts_with(ToString(skin->type)));
    }
    const SkinsConfigDatabase& table = SkinsConfigDatabase::Instance();
    EXPECT_EQ(table.GetSkinsConfigById(SkinsRef::Zeveradu_01)->price, CurrencyPriceModel(0, 500, 0));
    EXPECT_EQ(table.GetSkinsConfigById(SkinsRef::Zeveradu_04)->price, CurrencyPriceModel(0, 300, 0));
    EXPECT_EQ(table.GetSkinsConfigByIAPProductID(IAPStoreAssets::ProductID + ".t09_nbp")->id,
              SkinsRef::AmethystTree_01);
    // A product that is no skin, an empty id and an id in different letter case all find nothing,
    // so the match is exact.
    for (const std::string& other :
         {IAPStoreAssets::ProductID_Ruby1, std::string(), IAPStoreAssets::ProductID + ".T09_NBP"}) {
        EXPECT_EQ(table.GetSkinsConfigByIAPProductID(other), nullptr) << other;
    }
    // A type without a table entry gives null here and a limit of zeros below.
    EXPECT_EQ(SkinsConfigDatabase::GetStorageLimitFactory(static_cast<SkinsType>(2), 0), nullptr);
    EXPECT_EQ(Controller().GetActivityTotalLimit(static_cast<SkinsType>(2)), CurrencyPriceModel(0, 0, 0));

    EXPECT_EQ(Controller().GetAnimatonAsset(SkinsType::Zeveradu, SkinsRef::Zeveradu_15),
              "zavirovav_15_SkeletonData");
    EXPECT_EQ(Controller().GetAnimatonAsset(SkinsType::AmethystTree, SkinsRef::AmethystTree_07),
              "tree_07_SkeletonData");
}

TEST_F(Skins, BuyingForRubiesNeedsTheRubiesAndAConfirmation) {
    // The price is 300, so 299 is the largest balance that must be turned away.
    SetPossessed(CurrencyType::Ruby, 299);
    User().BuySkins(SkinsRef::Zeveradu_04);
    EXPECT_TRUE(IsAlertOpen());
    Close(UIType::AlertCanvas);

    SetPossessed(CurrencyType::Ruby, 300);
    User().BuySkins(SkinsRef::Zeveradu_04);
    // Asking for the skin merely opens the confirmation; nothing is owned until its right button
    // is pressed.
    EXPECT_TRUE(Controller().IsNoneSkinActivity());
    PressAlert("RightAction");
    EXPECT_TRUE(User().IsRunning_SkinsCurrencyGeneratorTimer());

    CrashAndReload();
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 0);
    EXPECT_TRUE(Controller().IsSkinActivity(SkinsRef::Zeveradu_04));
    EXPECT_EQ(Model().EquipedZavirovaVkin, SkinsRef::Zeveradu_04);
    EXPECT_TRUE(Model().is_collectAllCurrencyButtonHasProssessed);
}

TEST_F(Skins, YieldAndStorageAddUpAndGrowWithTheWorlds) {
    Award(SkinsRef::Zeveradu_04);
    Award(SkinsRef::Zeveradu_03);
    Award(SkinsRef::AmethystTree_01);
    // The kinds are granted after the awards and still raise the amounts, so yield and cap are
    // worked out when asked for and not fixed when a skin is won.
    Grants::Kinds(40);
    EXPECT_EQ(User().GetCurrencyCountEachGenerator(SkinsType::Zeveradu), CurrencyPriceModel(10 * 6600, 0, 0));
    EXPECT_EQ(User().GetMaxCurrencyGeneratedByType(SkinsType::Zeveradu), CurrencyPriceModel(55 * 7000, 0, 0));
    EXPECT_EQ(User().GetCurrencyCountEachGenerator(SkinsType::AmethystTree), CurrencyPriceModel(0, 0, 4));
    EXPECT_EQ(User().GetMaxCurrencyGeneratedByType(SkinsType::AmethystTree), CurrencyPriceModel(0, 0, 300));
}

TEST_F(Skins, HoursAwayArePaidUpToTheCap) {
    Award(SkinsRef::Zeveradu_04);
    Award(SkinsRef::AmethystTree_01);
    PassTime(2400);
    EXPECT_EQ(User().GetSkinsCurrencyStoredState(SkinsType::AmethystTree), SkinsCurrencyStoredState::Empty);

    // 2400 seconds before and 18000 away hold five full hours, with 1200 seconds to go until the
    // next. The tree has 5 * 4 = 20 gems; the dinosaur would have 5 * 5100 = 25500 energy but
    // stops at its cap of 20000.
    Reload(5 * 3600);
    EXPECT_EQ(Gems(), 20);
    EXPECT_EQ(Energy(), 20000);
    EXPECT_NEAR(Model().collectNextPurplegem_RemainSeconds, 1200, 2);
    EXPECT_EQ(User().GetSkinsCurrencyStoredState(SkinsType::Zeveradu),
              SkinsCurrencyStoredState::HasPurplegem_Fully);

    EXPECT_EQ(User().CollectSkinsCurrency(SkinsType::AmethystTree)[CurrencyType::Purplegem], 20);
    // The store is empty by now, so a second collection adds nothing to the balance.
    User().CollectSkinsCurrency(SkinsType::AmethystTree);
    EXPECT_EQ(Possessed(CurrencyType::Purplegem), 20);
    // Collecting from a store that is not full leaves the running countdown alone. A full one
    // starts a new hour, as a later test shows.
    EXPECT_NEAR(Model().collectNextPurplegem_RemainSeconds, 1200, 2) << "it was not full";
}

TEST_F(Skins, AYieldFallsDueOnlyOnceItsWaitIsExceeded) {
    Award(SkinsRef::Zeveradu_04);
    struct Check {
        double remain;
        double elapsed;
        double energy;
        double remainAfter;
    };
    // In the first row 1200 of the 18000 seconds bring one yield and the other 16800 four more,
    // with 1200 left to wait; the cap cuts 25500 to 20000. At exactly 10 of 10 seconds nothing is
    // paid and the wait stands at 0; half a second more pays once and starts a full hour.
    const Check checks[] = {
        {1200, 5 * 3600, 20000, 1200}, {10, 10.5, 5100, 3600}, {10, 10, 0, 0}, {0, 0.5, 5100, 3600}};
    for (const Check& check : checks) {
        // The store is emptied each round, so the energy found belongs to this row alone.
        Model().SkinTypesStoredCurrency()[SkinsType::Zeveradu] = CurrencyPriceModel(0, 0, 0);
        Model().collectNextPurplegem_RemainSeconds = check.remain;
        Model().collectNextPurplegem_CheckPointTime =
            AppContext::UtcNow() - TimeSpan::FromSeconds(check.elapsed);
        User().CheckSkinsCurrencyGenerated();
        EXPECT_EQ(Energy(), check.energy) << check.remain << " " << check.elapsed;
        EXPECT_NEAR(Model().collectNextPurplegem_RemainSeconds, check.remainAfter, 0.01)
            << check.remain << " " << check.elapsed;
    }
}

TEST_F(Skins, TheBasicDinosaurStoresNothing) {
    // Its cap is 0, so hours of waiting leave the store empty.
    Award(SkinsRef::Zeveradu_01);
    PassTime(3 * 3600);
    EXPECT_EQ(User().GetMaxCurrencyGeneratedByType(SkinsType::Zeveradu), CurrencyPriceModel(0, 0, 0));
    EXPECT_EQ(User().GetSkinsCurrencyStoredState(SkinsType::Zeveradu), SkinsCurrencyStoredState::Empty);
}

TEST_F(Skins, FullGeneratorsRestUntilOneIsCollected) {
    Award(SkinsRef::Zeveradu_04);
    Award(SkinsRef::AmethystTree_01);
    // The energy is full after 4 hours and the gems, 4 an hour up to 100, after 25, so both
    // generators are at their caps before the log starts.
    PassTime(30 * 3600 + 100);
    const MessageLog yields(MessageType::Model_SkinsCurrencyGenerator_SkinsCurrencyStoredStateChanged);
    PassTime(2 * 3600);
    EXPECT_EQ(yields.Count(), 0);

    User().CollectSkinsCurrency(SkinsType::Zeveradu);
    // Collecting from the full store began a new wait of 3600 seconds: 3590 are too few, 3602 pay
    // one yield. The gems stay at their cap meanwhile.
    PassTime(3590);
    EXPECT_EQ(Energy(), 0);
    PassTime(12);
    EXPECT_EQ(Energy(), 5100);
    EXPECT_EQ(Gems(), 100);
}

TEST_F(Skins, OnlyASecondWholeTreeBringsFiveGems) {
    Award(SkinsRef::AmethystTree_01);
    // This tree does not count as a whole one, so the gems come with tree 7, the second whole
    // tree.
    Award(SkinsRef::AmethystTree_04);
    EXPECT_EQ(Gems(), 0);
    Award(SkinsRef::AmethystTree_07);
    EXPECT_EQ(Gems(), 5);
}

TEST_F(Skins, LimitedSalesCountDownForThePlayersWhoCanUseThem) {
    // The entry without a time and the bare number are passed over, and the valid entries around
    // them still take effect.
    Controller().SetSkinsLimitedSaleMessage(Json::Parse(R"([{"itemId": "Zeveradu_05", "secsLeft": 5},
        {"itemId": "AmethystTree_03", "secsLeft": 3}, {"itemId": "Zeveradu_02", "secsLeft": 900},
        {"itemId": "Zeveradu_12", "secsLeft": 1}, {"itemId": "Zeveradu_06"}, 7])"));
    EXPECT_FALSE(Controller().IsSkinOnSell(SkinsRef::Zeveradu_06));
    // Sales are running, but the player can use none of them yet, which -1 stands for.
    EXPECT_EQ(User().GetMinSkinLimitedTime(), -1);
    Grants::Kinds(12);
    // The shorter sales of 3 and 1 seconds are not counted. The tree's 3 seconds do count once a
    // whole tree is owned.
    EXPECT_EQ(User().GetMinSkinLimitedTime(), 5);
    Award(SkinsRef::AmethystTree_01);
    EXPECT_EQ(User().GetMinSkinLimitedTime(), 3);

    const MessageLog ended(MessageType::View_OnZavirovaVtateChange);
    // Ten seconds outlast the sales of 5, 3 and 1 seconds, yet a single message is expected. The
    // sale of 900 seconds is left with 890.
    PassTime(10);
    EXPECT_EQ(ended.Count(), 1);
    EXPECT_FALSE(Controller().IsSkinOnSell(SkinsRef::Zeveradu_05));
    // This dinosaur was in no sale message; it is sold without a time limit.
    EXPECT_TRUE(Controller().IsSkinOnSell(SkinsRef::Zeveradu_04));
    EXPECT_NEAR(User().GetMinSkinLimitedTime(), 890, 2);

    // An empty message ends the sales still running, since each message replaces the list before
    // it.
    Controller().SetSkinsLimitedSaleMessage(Json());
    EXPECT_FALSE(Controller().IsSkinOnSell(SkinsRef::Zeveradu_02));
}

} // namespace

} // namespace Tavrelo::Game
