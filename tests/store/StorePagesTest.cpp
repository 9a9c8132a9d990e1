/*
 * Drives the store's pages through scripts of taps, waits and expectations, for a player of the
 * world edition with 30 kinds and finished tutorials. A test first puts the state it needs into
 * the player or a controller, then opens a page with Play and follows what the page shows as time
 * passes or a purchase goes through. Look takes a page under a label, and RowsOnShelf turns the
 * shelves of a tab into text that can be compared. The scripts and the direct calls work on the
 * same player, so their order matters.
 */
#include "app/rules/AppContext.h"
#include "app/rules/AppModel.h"
#include "engine/core/Strings.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "store/rules/Festivals.h"
#include "store/rules/RandomPackModel.h"
#include "store/rules/SkinsController.h"
#include "store/views/packs/GiftPackContentView.h"
#include "store/views/rubies/RubyPackageContentView.h"
#include "store/views/skins/AmethystTreeSkinsContentView.h"
#include "ui/alerts/GardenScreenTest.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"

namespace Tavrelo::Game {
namespace {

class StorePages : public GardenScreenTest {
protected:
    void SetUp() override {
        m_options.game.edition = Device::Edition::World;
        Play(R"(grant kinds 30
                grant tutorials
                until-home)");
    }

    // Takes the time left and works back to when the offer was drawn, counting on a life of three
    // hours: 6 seconds left means drawn 10794 seconds ago, and -1 means drawn 10801 seconds ago,
    // an offer already over. The message comes after the push, so that its receivers find the new
    // offer in the list.
    static void OpenOffer(const std::string& packId, double secondsLeft) {
        const DateTime drawn = AppContext::UtcNow() - TimeSpan::FromSeconds(3 * 3600 - secondsLeft);
        Player().GetUserModel().randomPackModel->ChestList.push_back(
            std::make_shared<RandomPackItemModel>(RandomPackItemModel{packId, drawn, 1}));
        Send(MessageType::Random_Pack_Chest_Update);
    }
};

// Makes twelve looks, four tabs on three screens. The closing "back" leaves the store, because the
// next round starts by tapping ShopBarButton again.
TEST_F(StorePages, EveryTabIsLegibleOnEveryScreen) {
    for (const char* screen : {"540 960", "540 1170", "768 1024"}) {
        Play(fmt::format("resize {}\ntap ShopBarButton", screen));
        for (int tab = 1; tab <= 4; ++tab) {
            Play(fmt::format("tap-over SkinStoreCanvas/**/item_{}", tab));
            Look("SkinStoreCanvas", fmt::format("shop {} {}", screen, tab));
        }
        Play("back");
    }
}

// The slots of each shown row, from the row drawn on top down, as the names of their cards.
template <typename Tab>
std::vector<std::string> RowsOnShelf() {
    std::vector<Node*> rows;
    // The tab must be in the scene, as the component found is used at once. The call needs the
    // word "template" because its object depends on Tab.
    for (StoreRowCellBase* row :
         Scene::FindComponent<Tab>()->GetNode().template GetAllInChildren<StoreRowCellBase>()) {
        // Inactive rows are left out, so they never reach the comparison.
        if (row->IsActiveAndEnabled()) {
            rows.push_back(&row->GetNode());
        }
    }
    // A later sibling is drawn over an earlier one, so the highest index goes first. An expected
    // list that starts with "0:" therefore also demands that row 0 overlaps row 1.
    std::ranges::sort(rows, std::greater{}, &Node::SiblingIndex);
    std::vector<std::string> names;
    for (const Node* row : rows) {
        std::vector<std::string> slots;
        for (const Node* slot : row->Child("content/slots").Children()) {
            slots.push_back(slot->Name());
        }
        names.push_back(fmt::format("{}: {}", row->Get<StoreRowCellBase>()->RowIndex(), Join(slots, " ")));
    }
    return names;
}

TEST_F(StorePages, PackagesPacksAndSkinsStandInRowsOfThreeOrOfFourOnAWideScreenTheUpperOnTop) {
    struct Case {
        const char* screen;
        std::vector<std::string> rubies;
        std::vector<std::string> packs;
        std::vector<std::string> trees;
    };
    // Six ruby cards fill two rows of three, but on the wide screen they make one row of four and
    // one of two, whose remaining slots are named "empty". The three trees likewise leave one
    // empty slot there.
    const Case cases[] = {
        {"540 960",
         {"0: t02_starter t05_starter t10_hard", "1: t20_hard t50_hard t60_hard"},
         {"0: GiftPack_101 GiftPack_102 GiftPack_103", "1: GiftPack_201 GiftPack_202 GiftPack_203"},
         {"0: AmethystTree_01 AmethystTree_02 AmethystTree_07"}},
        {"768 1024",
         {"0: t02_starter t05_starter t10_hard t20_hard", "1: t50_hard t60_hard empty empty"},
         {"0: GiftPack_101 GiftPack_102 GiftPack_103 GiftPack_201",
          "1: GiftPack_202 GiftPack_203 empty empty"},
         {"0: AmethystTree_01 AmethystTree_02 AmethystTree_07 empty"}},
    };
    // Bought before the shelves are read: the owned tree is still expected in the first slot of
    // its row.
    Player().BuyIAPSkinsSuccess(SkinsRef::AmethystTree_01, SkinsType::AmethystTree);
    for (const Case& shelf : cases) {
        Play(fmt::format("resize {}\nopen SkinStoreCanvas tagIndex=0\nwait 100ms", shelf.screen));
        EXPECT_EQ(RowsOnShelf<RubyPackageContentView>(), shelf.rubies) << shelf.screen;
        Play("tap-over SkinStoreCanvas/**/item_4\nwait 100ms");
        EXPECT_EQ(RowsOnShelf<GiftPackContentView>(), shelf.packs) << shelf.screen;
        Play("tap-over SkinStoreCanvas/**/item_3\nwait 100ms");
        EXPECT_EQ(RowsOnShelf<AmethystTreeSkinsContentView>(), shelf.trees) << shelf.screen;
        Play("back");
    }
    // Buying t02_starter puts t02_hard in its place, without the struck-out text and the starter
    // mark. t05_starter keeps its own, so one purchase must not use up the other starter offers.
    Play(R"(open SkinStoreCanvas tagIndex=0
            tap t02_starter/**/bottom
            tap SimulatedSheet/**/Buy
            until t02_hard
            expect-no t02_hard/**/text_strikethrough
            expect-no t02_hard/**/starterPack
            expect t05_starter/**/text_strikethrough)");
}

TEST_F(StorePages, ASaleCountsDownInDaysThenByTheClockAndItsSkinLeavesWithIt) {
    // 130000 seconds are one day and about twelve hours, which reads "1d left". The sale of 5
    // seconds shows the clock form instead, and is short enough to run out within the test.
    SkinsController::Instance().SetSkinsLimitedSaleMessage(
        Json::Array({Json::Object({{"itemId", "Zeveradu_02"}, {"secsLeft", 130000}}),
                     Json::Object({{"itemId", "Zeveradu_05"}, {"secsLeft", 5}})}));
    Player().ResetSkinsTimer();
    Play(R"(open SkinStoreCanvas tagIndex=1
            until "text:1d left"
            until "text:00:00:03 left")");
    Look("SkinStoreCanvas", "sale");
    Play(R"(until-no "text:Stego Sprinter")");
}

TEST_F(StorePages, TheDinosaurOnLoanGoesOnSaleWhenItsTryEnds) {
    Player().StartCollectAllButtonFreeTryTimer();
    Play(R"(open SkinStoreCanvas tagIndex=1
            until Zeveradu_01/**/stateText "In use"
            expect collectTimeText *:*:*:*)");
    // Cuts the running try down to two seconds, so that the script sees its end without playing
    // through the whole of it.
    Player().GetUserModel().collectAllCurrencyButton_FreeTry_RemainSeconds = 2;
    Play(R"(until Zeveradu_01/**/price 500
            expect collectTimeText "*needs Sprout")");
}

// The festival has to be set, with its start at the present moment, before the store opens. The
// card still shows a price, but a tap on it must bring up an alert and no purchase sheet. The
// alert's left button then closes the store and leads to HalloweenAlert.
TEST_F(StorePages, TheRunningFestivalsDinosaurLeadsToTheFestivalInsteadOfTheTill) {
    Player().GetUserModel().CurrentFestival = Festivals::Spring;
    Player().GetUserModel()._mEventStart = AppContext::UtcNow().ToBinary();
    Play(R"(resize 540 1170
            open SkinStoreCanvas tagIndex=1
            until Zeveradu_13/**/stateText "$8.99"
            swipe content_2/CollectionView 0 1000
            wait 1s
            tap Zeveradu_13/**/bottom
            expect-no SimulatedSheet/**/Buy
            expect AlertCanvas/**/text:OKAY
            tap AlertCanvas/**/LeftButton
            expect-no SkinStoreCanvas
            until HalloweenAlert)");
}

TEST_F(StorePages, AnOfferStandsStillWhileItIsBoughtAndLeavesWhenItRunsOut) {
    OpenOffer("15", 6);
    OpenOffer("3", 600);
    Look("RandomPackBar", "offer bar");
    Play("tap chestFirst");
    Look("RandomPackAlertCanvas", "offer");
    // The wait of 8 seconds outlasts the 6 that the first offer had, yet with the purchase sheet
    // up both the alert and the offer must stay. Cancelling lets the offer go. The other one moves
    // up to chestFirst with a little over nine of its ten minutes left.
    Play(R"(tap RandomPackAlertCanvas/**/btn
            wait 8s
            expect RandomPackAlertCanvas/**/time 00:00:0*
            expect chestSecond
            tap SimulatedSheet/**/Cancel
            until-no RandomPackAlertCanvas
            until-no chestSecond
            expect chestFirst/timeText 00:09:*)");

    // This offer ran out a second before it was added. Neither the bar nor a direct request to
    // open its alert may show it.
    OpenOffer("4", -1);
    UIManager::Instance().OpenUI(UIType::RandomPackAlertCanvas, {{"PackId", "4"}});
    Play(R"(expect-no chestSecond
            expect-no RandomPackAlertCanvas)");
}

// The game is left twice, for 4 minutes with the list open and for 2 hours with the purchase sheet
// up. The sheet must still be there to answer afterwards, and the purchase must still turn
// t02_starter into t02_hard.
TEST_F(StorePages, AVisitToThePhonesStoreDoesNotRestartTheGame) {
    Play(R"(open IAPCanvas prefab_iap IAPCanvas
            away 4m
            tap t02_starter/content
            away 2h
            expect-no WaitingIndicatorCanvas
            tap SimulatedSheet/**/Buy
            until t02_hard)");
}

TEST_F(StorePages, TheListPageSellsTheTreeUntilItIsOwned) {
    Play("open IAPCanvas prefab_iap IAPCanvas");
    Look("IAPCanvas", "list");
    Play(R"(expect t09_nbp/**/NameText "AMETHYST TREE"
            expect t02_starter/**/NameText "DOUBLE PINCH"
            tap t09_nbp/content
            tap SimulatedSheet/**/Buy
            until-no t09_nbp
            back
            expect-no IAPCanvas)");
    // The card's absence only shows that the list changed; this checks that the purchase reached
    // the skin's own state.
    EXPECT_TRUE(SkinsController::Instance().IsSkinActivity(SkinsRef::AmethystTree_01));
}

TEST_F(StorePages, TheLuckyPackAlertClosesWithItsLastPackAndWaitsWithNone) {
    // Packs are grouped by a number that returns in the node's name. Group 0 shows the sum of its
    // energy, 100 + 250 = 350, while group 2 holds one pack without an energy count and shows 1.
    AppContext::Instance().appModel().luckyPacksFromAppleWatch = {
        {0, {{.uuid = "a", .energyCount = 100}, {.uuid = "b", .energyCount = 250}}}, {2, {{.uuid = "c"}}}};
    Play(R"(open AppleWatchLuckyPackAlertCanvas prefab_alert AppleWatchLuckyPackAlertCanvas
            expect pack_0/count " +350"
            expect pack_2/count " +1")");
    const auto& background = UIManager::Instance()
                                 .GetOpenUI(UIType::AppleWatchLuckyPackAlertCanvas)
                                 ->Child<AlphaChannelSplitableImage>("root/bg_alert");
    EXPECT_EQ(background.SpriteRGB().Name(), "bg_soil_greenbelt_RGB.png");
    EXPECT_EQ(background.GetMaterial()->name, "world_greenbelt_sheets_Material_AlphaChannelSplit");
    EXPECT_EQ(background.GetColor(), Color::White());
    Look("AppleWatchLuckyPackAlertCanvas", "lucky");
    // The first tap empties group 0 only, so the alert stays for group 2; the second takes the
    // last pack and closes it.
    Play(R"(tap LeftButton
            expect pack_0/count " +0"
            tap LeftButton
            expect-no AppleWatchLuckyPackAlertCanvas)");

    // A group without packs leaves nothing to take, so the button does not close the alert and
    // only "back" does.
    AppContext::Instance().appModel().luckyPacksFromAppleWatch = {{1, {}}};
    Play(R"(open AppleWatchLuckyPackAlertCanvas prefab_alert AppleWatchLuckyPackAlertCanvas
            tap LeftButton
            expect AppleWatchLuckyPackAlertCanvas
            back
            expect-no AppleWatchLuckyPackAlertCanvas)");
}

} // namespace
} // namespace Tavrelo::Game
