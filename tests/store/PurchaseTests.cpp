/*
 * Follows a purchase for real money from the request, through the simulated store sheet, to its
 * delivery into the player's record. A test starts a purchase on User().IAPController(), answers
 * the sheet with AnswerStore, and then compares balances, message counts and the signs that a
 * purchase is still open. A crash and reload after the delivery shows both that it was saved and
 * that it is not paid again. Further tests check the catalogue, the listing texts and the prices,
 * and the last fixture covers an edition in which the store does not initialize.
 */
#include "engine/core/FieldTable.h"
#include "engine/core/Strings.h"
#include "events/rules/FundModel.h"
#include "events/rules/PassModel.h"
#include "store/StoreTest.h"
#include "store/rules/GiftPackConfigDatabase.h"
#include "store/rules/GiftPackModel.h"
#include "store/rules/IAPCtrl.h"
#include "store/rules/IAPStoreAssets.h"
#include "store/rules/RandomPackConfigDatabase.h"
#include "store/rules/StoreListing.h"
#include "support/AnalyticsLog.h"
#include "support/ExpectedError.h"
#include "ui/alerts/TinyTipsPage.h"

namespace Tavrelo::Game {

namespace {

using Ids = IAPStoreAssets;

// Works out from the configuration tables how many rubies a product should pay, so that a delivery
// can be checked against it. The sum is the product's own quantity plus the ruby entries among the
// rewards of its gift pack or random offer; a product in neither table has no such entries.
CustomDouble RubiesPromisedBy(const IAPProduct& product) {
    std::vector<CommonItemViewModel> items;
    if (const auto* pack = GiftPackConfigDatabase::Instance().GetConfigByProductID(product.productId)) {
        items = pack->rewards;
    }
    if (const auto* offer = RandomPackConfigDatabase::Instance().GetConfigByProductID(product.productId)) {
        items = offer->rewards;
    }
    // For the pass this amount takes the place of the catalogue's rubyQuantity; it is not added to
    // it.
    constexpr int PASS_WELCOME_RUBIES = 300;
    CustomDouble rubies =
        product.productId == Ids::ProductID_Pass ? PASS_WELCOME_RUBIES : product.rubyQuantity;
    for (const CommonItemViewModel& item : items) {
        // The id means a currency only when the item is of the currency type, so another kind of
        // item with the same number is not counted.
        if (item.type == CommonItemViewModel::TYPE_CURRENCY && item.id == int(CurrencyType::Ruby)) {
            rubies += item.value;
        }
    }
    return rubies;
}

// The two logs are members, so they listen from the construction of the fixture, and as each test
// gets its own fixture their counts start at zero.
class Purchase : public WorldStoreTest {
protected:
    // Makes the request and answers the sheet in one go. The outcome is the answer given on the
    // sheet, such as "Buy", "Cancel" or "Card declined". Tests that need to look or act between
    // request and answer call BuyProductID and AnswerStore themselves.
    static void Buy(const std::string& productId, std::string_view outcome = "Buy") {
        User().IAPController().BuyProductID(productId);
        AnswerStore(outcome);
    }

    // Either sign is enough, so expecting false demands that both the waiting indicator and the
    // relaunch flag are gone.
    static bool IsUnderWay() {
        return IsOpen(UIType::WaitingIndicatorCanvas) ||
               AppContext::Instance().HasSpecialRelauchFlag(RelunchSpecialFlag::IAP);
    }

    MessageLog bought{MessageType::Model_IAP_BuyProduct_Success};
    MessageLog failed{MessageType::Model_IAP_BuyProduct_Fail};
};

TEST_F(Purchase, RubiesArriveOnceAndSurviveAKill) {
    // The request is made without Buy, because the indicator and the flag can be seen only before
    // the sheet is answered.
    User().IAPController().BuyProductID(Ids::ProductID_Ruby1_FirstBuy);
    EXPECT_TRUE(IsOpen(UIType::WaitingIndicatorCanvas));
    EXPECT_TRUE(AppContext::Instance().HasSpecialRelauchFlag(RelunchSpecialFlag::IAP));
    AnswerStore("Buy");

    EXPECT_FALSE(IsUnderWay());
    EXPECT_EQ(bought.Last().Get<std::string>("ProductId"), Ids::ProductID_Ruby1_FirstBuy);
    EXPECT_FALSE(IsOpen(UIType::GetRewardsCanvas));
    CrashAndReload();
    // The frames after the reload give a leftover purchase the chance to be delivered again; the
    // count of 1 shows that none was.
    RunFrames(5);
    EXPECT_EQ(bought.Count(), 1);
    // The player starts with 20 rubies and the product pays 200. The tracked total below counts
    // just the 200.
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 220);
    EXPECT_EQ(Model().TrackingTotalEarnedRubies, 200);
    EXPECT_EQ(Model().TrackingTotalInPurchaseTimes, 1);
}

TEST_F(Purchase, AFirstPurchasePackageGivesWayToTheRegularOne) {
    EXPECT_EQ(User().GetReleasedIAPProducts()[1].GetFriendlyProductQuantityOnSaleString(), "+100.+200");
    Buy(Ids::ProductID_Ruby1_FirstBuy);

    // The list is fetched anew after the purchase. The regular package takes the same position as
    // its first-purchase version, while the next package keeps its own first-purchase version: the
    // change is made per product.
    const std::vector<IAPProduct> shop = User().GetReleasedIAPProducts();
    ASSERT_EQ(shop.size(), 28);
    EXPECT_EQ(shop[1].productId, Ids::ProductID_Ruby1);
    EXPECT_EQ(shop[1].GetFriendlyProductPriceString(), "$1.99");
    EXPECT_EQ(shop[2].productId, Ids::ProductID_Ruby2_FirstBuy);
}

// The position is part of what is checked. In both two-part quantities the second number equals
// the rubies paid, as in "+100.+200" for 200. An empty quantity does not mean that no rubies are
// paid: the product at position 14 pays 100.
TEST_F(Purchase, TheCatalogueSellsItsAmountsUnderTheirBadges) {
    struct Case {
        std::size_t position;
        const std::string* productId;
        int rubies;
        std::string_view quantity;
        bool isPopular;
        bool isBestValue;
    };
    const std::vector<IAPProduct> catalogue = Ids::GetIAPProducts();
    for (const Case& test : {Case{0, &Ids::ProductID_PurplegemGenerator1, 100, "+100", false, false},
                             Case{3, &Ids::ProductID_Ruby3, 1200, "+1200", true, false},
                             Case{4, &Ids::ProductID_Ruby1_FirstBuy, 200, "+100.+200", false, false},
                             Case{8, &Ids::ProductID_Ruby6, 9000, "+9000.+9000", false, true},
                             Case{9, &Ids::ProductID_Zeveradu_03, 0, "", false, false},
                             Case{14, &Ids::ProductID_Zeveradu_08, 100, "", false, false},
                             Case{25, &Ids::ProductID_PurplegemGenerator2, 0, "", false, false},
                             Case{26, &Ids::ProductID_PurplegemGenerator3, 100, "", false, false},
                             Case{57, &Ids::ProductID_Random_Pack_17, 0, "", false, false}}) {
        // A catalogue too short for the position throws here instead of reading past the end.
        const IAPProduct& product = catalogue.at(test.position);
        EXPECT_EQ(product.productId, *test.productId);
        EXPECT_EQ(product.rubyQuantity, test.rubies) << product.productId;
        EXPECT_EQ(product.GetFriendlyProductQuantityOnSaleString(), test.quantity) << product.productId;
        EXPECT_EQ(product.isPopular, test.isPopular) << product.productId;
        EXPECT_EQ(product.isBastValued, test.isBestValue) << product.productId;
    }
    // An id that is not in the catalogue gives an empty result, not some default product.
    EXPECT_FALSE(Ids::GetIAPProductById("com.dunsvelle.mobile.lumfern.google.T02_HARD"));
}

TEST_F(Purchase, EveryProductIsDeliveredOnceAndSurvivesAKill) {
    Grants::Kinds(30);
    Reload();
    // Takes a snapshot of what the products can change. The chips and the fund are turned into
    // text, so they compare by content and a later change to the model cannot alter an earlier
    // snapshot.
    const auto wealth = [] {
        return std::tuple(Possessed(CurrencyType::Ruby), Possessed(CurrencyType::Purplegem),
                          Possessed(CurrencyType::LotteryTicket), Model().ActivityZavirovaVkins(),
                          Model().ActivityAmethystSkins(), ToJsonText(Model().VersatileChips()),
                          ToJsonText(Model().fundModel));
    };
    const std::vector<IAPProduct> catalogue = Ids::GetIAPProducts();
    ASSERT_EQ(catalogue.size(), 58);
    // The last of the 58 products, at position 57, is left out, which is why 57 successes are
    // expected at the end.
    for (const IAPProduct& product : std::span(catalogue).first(57)) {
        SCOPED_TRACE(product.productId);
        // The purchases pile up on one record, so each product is measured by the difference it
        // makes and not by the balance.
        const auto before = wealth();
        Buy(product.productId);
        const auto after = wealth();
        EXPECT_TRUE(after != before);
        EXPECT_EQ(std::get<0>(after) - std::get<0>(before), RubiesPromisedBy(product));
        CrashAndReload();
        RunFrames(3);
        // Equality catches both faults at once: a delivery lost in the crash would leave less, one
        // repeated after it would leave more.
        EXPECT_TRUE(wealth() == after);
    }
    EXPECT_EQ(bought.Count(), 57);
    EXPECT_EQ(Model().ActivityZavirovaVkins().size() + Model().ActivityAmethystSkins().size(), 22);
    EXPECT_TRUE(Model().is_collectPurplegemButton_Possessed);
}

TEST_F(Purchase, ASkinProductBoughtAgainGivesOnlyItsRubies) {
    // The first product pays 100 rubies each time and the second none: 20 + 100 + 100 = 220. The
    // repeated purchase does not equip its skin again, so the second skin stays on.
    Buy(Ids::ProductID_Zeveradu_08);
    Buy(Ids::ProductID_Zeveradu_03);
    Buy(Ids::ProductID_Zeveradu_08);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 220);
    EXPECT_EQ(Model().EquipedZavirovaVkin, SkinsRef::Zeveradu_03);
}

// The store's sheet has told the player; the game says nothing more.
TEST_F(Purchase, ACancelledOrDeclinedPurchasePaysNothingAndTheGameStaysSilent) {
    // The recorded tips are not tied to the fixture, so those of earlier tests have to go before
    // the list can be expected to be empty.
    TinyTipsPage::RecordedTips().clear();
    Buy(Ids::ProductID_Ruby2, "Cancel");
    Buy(Ids::ProductID_Ruby2, "Card declined");
    // A cancelled purchase counts as a failure just like a declined one. The message checked next
    // belongs to the second.
    EXPECT_EQ(failed.Count(), 2);
    EXPECT_EQ(failed.Last().Get<std::string>("ErrorMessage"), "The payment was declined.");
    EXPECT_EQ(bought.Count(), 0);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 20);
    EXPECT_FALSE(IsUnderWay());
    EXPECT_THAT(TinyTipsPage::RecordedTips(), testing::IsEmpty());
}

// The store's sheet calls a product by the name that the game gives it, never by its id.
TEST_F(Purchase, TheStoresSheetNamesTheProduct) {
    // The sheet is there to be read only while the request is unanswered, so Buy would be too
    // late.
    User().IAPController().BuyProductID(Ids::ProductID_Ruby1_FirstBuy);
    const Device::SimulatedSheet* sheet = Device::SimulatedSheets::Instance().Current();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->heading, Tr("iap.ProductID_Ruby1_FirstBuy.title"));
    // The answer ends the request, so that no open sheet is left behind.
    AnswerStore("Cancel");
}

// Completeness is checked for each language by comparing the number of entries with the whole
// catalogue. Exact titles are compared in English and German alone, as samples.
TEST_F(Purchase, TheListingNamesEveryProductInEveryLanguage) {
    struct Case {
        const std::string* productId;
        std::string_view english;
        std::string_view german;
    };
    const std::vector<Case> named{{&Ids::ProductID_Ruby1_FirstBuy, "Double Pinch", "Doppelte Prise"},
                                  {&Ids::ProductID_Gift_Pack_1, "Sprout Pack", "Keimlingspaket"},
                                  {&Ids::ProductID_Zeveradu_03, "King Rex", "König Rex"}};
    const LocalizationService& texts = LocalizationService::Instance();
    for (const LanguageInfo& language : LanguageInfo::All) {
        const auto listing = StoreListing(texts.ReadTexts(language));
        EXPECT_EQ(listing.size(), IAPStoreAssets::GetIAPProducts().size()) << language.Name;
        for (const Case& test : named) {
            if (language == LanguageInfo::English || language == LanguageInfo::German) {
                const std::string_view title = language == LanguageInfo::English ? test.english : test.german;
                EXPECT_EQ(listing.at(*test.productId), title) << language.Name;
            }
        }
    }
}

TEST_F(Purchase, AProductThatTheStoreDoesNotSellFailsAtOnce) {
    // The expectation has to stand before the request, because the failure comes within the call
    // itself, with no sheet to answer and no frame run.
    const ExpectedError error("not available for purchase");
    User().IAPController().BuyProductID("unknown");
    EXPECT_EQ(failed.Count(), 1);
    EXPECT_FALSE(IsUnderWay());
}

TEST_F(Purchase, AnUnreadableReportEndsThePurchaseAsAFailure) {
    // Four ways to be unusable: no text, text that is not JSON, JSON of the wrong shape, and a
    // well-formed report for a product that does not exist. Each must end its purchase, so the
    // next round can begin a new one.
    for (const char* report : {"", "not json", "[]", R"({"productId":"unknown"})"}) {
        User().IAPController().BuyProductID(Ids::ProductID_Ruby1);
        // The report is handed over directly, in place of an answer on the sheet.
        User().IAPController().ProcessPurchase(report);
        EXPECT_FALSE(IsUnderWay()) << report;
    }
    EXPECT_EQ(failed.Count(), 4);
    EXPECT_EQ(bought.Count(), 0);
}

TEST_F(Purchase, OneThatCompletesWithNobodyLoggedInOutlastsTheBridgeAndIsDeliveredOnce) {
    // The reference is taken now because User() cannot be used once the user context has been
    // dropped.
    IAPCtrl& bridge = User().IAPController();
    bridge.BuyProductID(Ids::ProductID_Ruby2);
    // Holding the record keeps it alive without a user and lets the same player log in again
    // below.
    const std::shared_ptr<UserModel> record = User().SharedUserModel();
    AppContext::Instance().DropUserContext();
    AnswerStore("Buy");
    // With the bridge destroyed before the login, the delivery cannot rest on anything it kept in
    // memory.
    bridge.GetNode().Destroy();
    RunFrames(2);

    LogIn(record);
    RunFrames(3);
    // 20 rubies at the start and 260 from the product. The same sum after the crash shows that the
    // kept purchase was used up by its delivery.
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 280);
    CrashAndReload();
    RunFrames(3);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 280);
}

// The order is what matters: the player returns, the skin is delivered, and the timers are checked
// after that. If the delivery moved the generators' checkpoint, the hours away would be lost.
TEST_F(Purchase, ASkinThatArrivesDuringTheLoginLeavesTheGeneratorsTheirHoursAway) {
    Buy(Ids::ProductID_PurplegemGenerator1);
    User().IAPController().BuyProductID(Ids::ProductID_Zeveradu_03);
    const std::shared_ptr<UserModel> record = User().SharedUserModel();
    AppContext::Instance().DropUserContext();
    RunFrames();
    PassTime(5.5 * 3600);
    // The context is set up directly, so that the answer can arrive before the timers are checked.
    AppContext::Instance().InitUserContext(record);
    AnswerStore("Buy");

    User().CheckTimers();
    RunFrames(3);
    EXPECT_EQ(Model().EquipedZavirovaVkin, SkinsRef::Zeveradu_03);
    // 5.5 hours hold five full hours, and the tree yields 4 gems in each.
    EXPECT_EQ(Model().SkinTypesStoredCurrency()[SkinsType::AmethystTree][CurrencyType::Purplegem], 5 * 4);
}

TEST_F(Purchase, ThePremiumPassIsDeliveredThoughTheSeasonEndedMeanwhile) {
    Grants::Kinds(27);
    Reload();
    User().IAPController().BuyProductID(Ids::ProductID_Pass);
    PassTime(40 * 86400);
    // The case means something only if the season has really ended, so the test stops here
    // otherwise.
    ASSERT_FALSE(Model().passModel->IsValid());
    AnswerStore("Buy");
    EXPECT_EQ(Possessed(CurrencyType::AdTicket), 50);
}

// Three reports arrive in turn. The first sets a price, the unreadable one leaves it alone, and a
// repeated initialization must not put its older way of reporting above the later details, so "9
// EUR" stays.
TEST_F(Purchase, LaterDetailsReplacePricesButASecondStartDoesNot) {
    const auto details = [](const char* price) {
        return Json::Array(
                   {Json::Object({{"productId", Ids::ProductID_Fund}, {"localizedPriceString", price}})})
            .Dump();
    };
    User().IAPController().ReceiveProduct(details("9 EUR"));
    User().IAPController().ReceiveProduct("{broken");
    User().IAPController().OnInitialized(details("1 EUR"));
    EXPECT_EQ(User().GetReleasedFund().GetFriendlyProductPriceString(), "9 EUR");
}

TEST_F(Purchase, OffersCostTheShareOfTheirReferencePriceThatTheyState) {
    const auto dollars = [](const IAPProduct& product) {
        // Dropping the first character removes the dollar sign. A price that is not a number
        // throws here instead of counting as zero.
        return ParseDouble(product.GetFriendlyProductPriceString().substr(1)).value();
    };
    for (const RandomPackConfig& offer : RandomPackConfigDatabase::Instance().RandomPackConfigs()) {
        // The first product is the offer and the second its reference. The discount is the share
        // still to be paid: an offer of $2 against a reference of $8 would state 25, not 75.
        const std::vector<IAPProduct> products = User().GetReleasedRandomPack(offer);
        EXPECT_NEAR(100 * dollars(products[0]) / dollars(products[1]), offer.discount, 0.01) << offer.id;
    }
}

TEST_F(Purchase, AGiftPackPaysItsRewardsAndBoostAndWeeklyOnesComeBack) {
    const AnalyticsLog& analytics = AnalyticsLog::Install();
    // Starting from zero makes the energy balance equal to the reward alone.
    SetPossessed(CurrencyType::Energy, 0);
    Buy(Ids::ProductID_Gift_Pack_4);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 120);
    EXPECT_EQ(Possessed(CurrencyType::Energy), 30 * 1700);
    EXPECT_FALSE(IsOpen(UIType::GetRewardsCanvas));
    Buy(Ids::ProductID_Gift_Pack_1);
    EXPECT_NEAR(Model().boostTimerRemainSeconds, 600, 1);
    // Two packs were bought but a single event is expected, since one of them is not weekly.
    EXPECT_EQ(analytics.Events("purchase_weekly"), std::vector<std::string>{"purchase_weekly1:times:1"});

    Reload(7 * 86400);
    const auto& records = Model().GiftPackModels();
    ASSERT_EQ(records.size(), 2);
    // After a week the weekly pack's purchaseCount is back at 0, which puts it on sale again,
    // while its purchaseTimes keeps the 1. The other pack's count stays.
    EXPECT_EQ(records[0]->purchaseCount, 0);
    EXPECT_EQ(records[0]->purchaseTimes, 1);
    EXPECT_EQ(records[1]->purchaseCount, 1);
}

using ChinaPurchase = PlayerTest;

TEST_F(ChinaPurchase, NothingHasAPriceAndBuyingFailsAtOnce) {
    const MessageLog failed(MessageType::Model_IAP_BuyProduct_Fail);
    // The frames give the store time to initialize; in this edition it still has not done so, and
    // the request fails with that reason.
    RunFrames(3);
    EXPECT_EQ(User().GetReleasedPass().GetFriendlyProductPriceString(), "");
    User().IAPController().BuyProductID(Ids::ProductID_Pass);
    EXPECT_EQ(failed.Last().Get<std::string>("ErrorMessage"), "BuyProductID FAIL. Not initialized.");
    EXPECT_FALSE(IsOpen(UIType::WaitingIndicatorCanvas));
}

} // namespace

} // namespace Tavrelo::Game
