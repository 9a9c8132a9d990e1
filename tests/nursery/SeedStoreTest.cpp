/*
 * Plays the seed store through a simulated game: the refresh countdown, the counter that picks the
 * price tables, the drawn pieces, and purchases with energy and rubies. The tests set up kinds,
 * wallet and clock through inherited helpers, act through the store or the user, then read the
 * outcome from the model, the wallet, an alert or a message log. The first visit draws the stock
 * and leaves the counter at 60, so many tests begin with it. Several tests crash and reload the
 * game, so that what they check next has come through a save.
 */
#include "support/GardenTest.h"

#include "engine/core/FieldTable.h"
#include "nursery/rules/PackagestoreController.h"
#include "nursery/rules/PackagestoreProduceDatabase.h"
#include "nursery/rules/PackagestoreSeedsPieceModel.h"
#include "nursery/rules/PackagestoreSeedspieceDatabase.h"

namespace Tavrelo::Game {
namespace {

class SeedStore : public GardenTest {
protected:
    using Piece = PackagestoreController::Piece;

    static PackagestoreController& Store() { return PackagestoreController::Instance(); }

    // The first visit draws the stock, so the kinds have to be granted before it. The counter then
    // stands at 60, the number from which the sums in the tests below start.
    static void OpenStore() {
        Grants::Kinds(22);
        Store().CheckRefreshInTheFirstTime();
    }

    // Builds a piece that is in no stock, so that a test can fix its count and price instead of
    // depending on a draw. The pointer is shared: a purchase changes the very object the test
    // holds, and count and isBuyable can be read from it afterwards.
    static Piece Offer(int plantOrder, int count, CurrencyType currency, int price) {
        auto piece = std::make_shared<PackagestoreSeedsPieceModel>();
        piece->plantConfigID = Kind(plantOrder).ConfigId;
        piece->isBuyable = true;
        piece->count = count;
        piece->currencyType = currency;
        piece->price = price;
        return piece;
    }

    // Handed to successive purchases of one test, so that the answer to the first question carries
    // over to the next call. Each test gets a new fixture and so starts with false.
    bool hasAsked = false;
};

TEST_F(SeedStore, TheCountdownRunsFromTheFirstVisitAndRestocks) {
    // Three seconds before the first visit must not eat into the eight hours.
    PassTime(3);
    EXPECT_EQ(Model().FreeRefreshTime.TotalHours(), 8);

    OpenStore();
    // The second visit must not count as a refresh, or the counter would already have left 60.
    Store().CheckRefreshInTheFirstTime();
    EXPECT_EQ(Model().RefreshAdditionalStep, 60);
    const auto firstStock = *Model().SeedPiecesGroupA;

    const MessageLog refreshed(MessageType::View_PackageStore_RefreshContens);
    // Shortens the wait instead of playing eight hours: after 2.5 seconds half a second is left
    // and nothing may happen, and at 4.5 seconds exactly one refresh has come, which takes the
    // counter from 60 to 65.
    Model().FreeRefreshTime = TimeSpan::FromSeconds(3);
    PassTime(2.5);
    EXPECT_EQ(refreshed.Count(), 0);
    PassTime(2);
    EXPECT_EQ(refreshed.Count(), 1);
    EXPECT_EQ(Model().RefreshAdditionalStep, 65);
    EXPECT_NE(*Model().SeedPiecesGroupA, firstStock);
}

TEST_F(SeedStore, AStartCatchesUpWholeCyclesAndKeepsTheirRhythm) {
    ASSERT_TRUE(Clock::SetTimeZone("Asia/Shanghai"));
    OpenStore();
    // Kept as text because a reload builds new piece objects, so that comparing pointers would
    // report a change even for the same stock.
    const std::string firstStock = ToJsonText(Model().SeedPiecesGroupB);
    const auto returnAfterMinutes = [](int minutes) {
        Clock::Advance(TimeSpan::FromMinutes(minutes));
        CrashAndReload();
    };

    // 479 minutes is one minute short of a cycle, so the same stock comes back with 60 seconds to
    // go.
    returnAfterMinutes(8 * 60 - 1);
    EXPECT_NEAR(Model().FreeRefreshTime.TotalSeconds(), 60, 1);
    EXPECT_EQ(ToJsonText(Model().SeedPiecesGroupB), firstStock);

    // Together with the first absence this makes 1020 minutes, or 17 hours: two whole cycles and
    // one hour of the third. The counter therefore rises twice, 60 to 65 to 70, and 7 hours remain
    // rather than a new 8.
    returnAfterMinutes(9 * 60 + 1);
    EXPECT_NEAR(Model().FreeRefreshTime.TotalHours(), 7, 0.01);
    EXPECT_EQ(Model().RefreshAdditionalStep, 70);
    EXPECT_EQ(Model().PackagestoreConfigB, PackagestoreConfigType::B2);
    EXPECT_NE(ToJsonText(Model().SeedPiecesGroupB), firstStock);

    // The total is now 40 hours, five cycles, so three more refreshes fall due: 70 to 75, to 80,
    // and then back to 0, which selects A1 again.
    returnAfterMinutes(23 * 60);
    EXPECT_EQ(Model().RefreshAdditionalStep, 0);
    EXPECT_EQ(Model().PackagestoreConfigA, PackagestoreConfigType::A1);
}

TEST_F(SeedStore, AClockSetBackBeforeTheCycleLengthensTheWait) {
    OpenStore();
    // With the clock an hour before the start of the cycle, the wait becomes 8 + 1 = 9 hours. No
    // cycle has ended, so the counter stays.
    Clock::ShiftWallClock(-TimeSpan::FromHours(1));
    CrashAndReload();
    EXPECT_NEAR(Model().FreeRefreshTime.TotalHours(), 9, 0.01);
    EXPECT_EQ(Model().RefreshAdditionalStep, 60);
}

// A cycle lasts eight real hours through a night that changes to summer time or back, and through a flight,
// whether the game restarts after it or runs on.
TEST_F(SeedStore, ACycleLastsEightHoursWhateverTheZoneDoes) {
    // The opening time is in UTC, since it is set against Clock::UtcNow(). The hours are real time
    // passed, whatever the local clocks show, and stay below eight so that no refresh is due.
    struct Night {
        const char* from;
        DateTime opened;
        const char* to;
        double hours;
        bool restarts;
    };
    // Local time would give wrong answers here. In the March night 7.5 real hours move Berlin's
    // clocks by 8.5, which would look like a finished cycle; in October they move by only 6.5. The
    // flight to Kiritimati adds 6 hours to the 3 that pass, and the one to Los Angeles takes 21
    // away.
    const Night nights[] = {
        {"Europe/Berlin", {2025, 3, 29, 22}, "Europe/Berlin", 7.5, true},
        {"Europe/Berlin", {2025, 10, 25, 22}, "Europe/Berlin", 7.5, true},
        {"Asia/Shanghai", {2025, 3, 17, 6}, "Pacific/Kiritimati", 3, false},
        {"Pacific/Kiritimati", {2025, 3, 17, 6}, "America/Los_Angeles", 3, false},
        {"Pacific/Kiritimati", {2025, 3, 17, 6}, "America/Los_Angeles", 3, true},
    };
    for (const Night& night : nights) {
        ASSERT_TRUE(Clock::SetTimeZone(night.from));
        Clock::ShiftWallClock(night.opened - Clock::UtcNow());
        // Forgets the cycle of the row before, whose start has no relation to the date the clock
        // has just been moved to.
        Model().FreeRefreshRecordsTime = {};
        OpenStore();
        User().RestartPackagestoreFreeFreshTime();
        // Read after the store is opened and the countdown restarted, because the counter carries
        // over from row to row and only a change during the absence matters.
        const int steps = Model().RefreshAdditionalStep;
        ASSERT_TRUE(Clock::SetTimeZone(night.to));
        Clock::Advance(TimeSpan::FromHours(night.hours));
        if (night.restarts) {
            CrashAndReload();
        } else {
            User().RestartPackagestoreFreeFreshTime();
        }
        EXPECT_EQ(Model().RefreshAdditionalStep, steps) << night.from << " to " << night.to;
        EXPECT_NEAR(Model().FreeRefreshTime.TotalHours(), 8 - night.hours, 0.01)
            << night.from << " to " << night.to;
    }
}

TEST_F(SeedStore, TheTablesMapOrdersWorldsAndVersatileKinds) {
    const auto& table = PackagestoreSeedspieceDatabase::Instance();
    // The pairs sit at the edges of the ranges: 12 is the last order of row 0 and 13 the first of
    // row 1, 16 the last of row 1 and 17 the first of row 2.
    const std::pair<int, int> rows[] = {{1, 0},  {12, 0}, {13, 1}, {16, 1}, {17, 2}, {18, 2},
                                        {19, 3}, {20, 3}, {22, 5}, {23, 6}, {24, 7}, {25, 8}};
    for (const auto [order, row] : rows) {
        EXPECT_EQ(table.PickPlantDataIndexByOrder(order), row) << order;
    }
    EXPECT_EQ(table.GetPlantsCountNeededToShowPieceByOrder(1), 24);
    EXPECT_EQ(table.GetPlantsCountNeededToShowPieceByOrder(10), 177);
    EXPECT_EQ(PackagestoreSeedsPieceModel::TransVerstileTypeToLevel(PlantCellSlotBaseStyle::Variation_Rare),
              23);
    EXPECT_EQ(PackagestoreSeedsPieceModel::TransVerstileTypeToLevel(PlantCellSlotBaseStyle::Normal), 25);

    const struct {
        int world;
        int small;
        int big;
    } packages[] = {{1, 100, 130}, {2, 120, 150}, {7, 140, 180}};
    for (const auto& line : packages) {
        // The small package comes first and the big one second, an order that the package test
        // below relies on when it takes element 1.
        const auto [small, big] =
            PackagestoreProduceDatabase::Instance().GetLineProductsByWorldOrder(line.world);
        EXPECT_EQ(small.price[CurrencyType::Ruby], line.small);
        EXPECT_EQ(big.price[CurrencyType::Ruby], line.big);
        EXPECT_EQ(std::tuple(small.level, small.recommended, big.level, big.recommended),
                  std::tuple(4, false, 5, true));
    }
}

// The counter moves by 5 for a free refresh and 10 for a paid one, and the new pair serves the draw.
TEST_F(SeedStore, TheCounterPicksTheTableSet) {
    OpenStore();
    SetWallet(0, 100, 0);
    // A refresh moves the counter first and then chooses: 65 + 10 = 75 gives the second pair,
    // while 60 + 5 = 65 still gives the first. From 80 a free refresh does not reach 85 but starts
    // over at 0.
    const struct {
        int counter;
        bool paid;
        int after;
        PackagestoreConfigType a;
        PackagestoreConfigType b;
    } refreshes[] = {
        {80, false, 0, PackagestoreConfigType::A1, PackagestoreConfigType::B1},
        {65, true, 75, PackagestoreConfigType::A2, PackagestoreConfigType::B2},
        {60, false, 65, PackagestoreConfigType::A1, PackagestoreConfigType::B1},
    };
    for (const auto& refresh : refreshes) {
        Model().RefreshAdditionalStep = refresh.counter;
        Store().RefreshAllPiecesOfSeeds(refresh.paid, false);
        EXPECT_EQ(Model().RefreshAdditionalStep, refresh.after) << refresh.counter;
        EXPECT_EQ(Model().PackagestoreConfigA, refresh.a) << refresh.counter;
        EXPECT_EQ(Model().PackagestoreConfigB, refresh.b) << refresh.counter;
    }
}

TEST_F(SeedStore, DrawsAreDistinctUsefulAndWithinTheTables) {
    OpenStore();
    CompleteSuperPlant(1);
    const auto& table = PackagestoreSeedspieceDatabase::Instance();
    std::set<int> orders;
    for (int draw = 0; draw < 200; ++draw) {
        // Repeated goods would collapse in the set, so a size of 3 means that the pieces of this
        // draw all differ in kind or order.
        std::set<std::pair<std::string, int>> goods;
        for (const Piece& piece : Store().GetPieces()) {
            goods.emplace(piece->plantConfigID, piece->plantOrder);
            orders.insert(piece->plantOrder);
            const PriceRange range = table.GetPriceRangeOfPieceByPlantOrder(
                piece->plantOrder, piece->currencyType, PackagestoreConfigType::A1);
            // The bounds for energy prices are scaled by 3900 before the comparison. The extra 1
            // on the upper bound leaves room for a price rounded up: a maximum of 2.5 rubies still
            // admits 3.
            const double unit = piece->currencyType == CurrencyType::Energy ? 3900 : 1;
            EXPECT_GE(piece->price, range.minimum * unit);
            EXPECT_LT(piece->price, range.maximum * unit + 1);
            EXPECT_GE(piece->count, 1);
            EXPECT_LE(piece->count,
                      table.GetPiecesMaxCountByPlantOrder(piece->plantOrder, PackagestoreConfigType::A1));
            EXPECT_TRUE(piece->isBuyable);
            // The plant completed above has no more use for chips and must not be offered.
            EXPECT_NE(piece->plantConfigID, "plant_greenbelt_01");
        }
        EXPECT_EQ(goods.size(), 3u);
    }
    // The set is sorted, so this compares the whole list: 200 draws have to bring up each of these
    // orders and no others, with 17, 18 and 21 missing.
    EXPECT_THAT(orders,
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20, 22, 23, 24));
}

TEST_F(SeedStore, ACompleteCollectionLeavesOnlyVersatileChipsAndOtherWorldsOnSale) {
    CompleteSuperPlants(1);
    for (int draw = 0; draw < 30; ++draw) {
        for (const Piece& piece : Store().GetPieces()) {
            // In a finished world, plant pieces are still shown but closed, and versatile chips
            // remain open for sale.
            EXPECT_EQ(piece->isBuyable, piece->isVersatile);
        }
    }
    const std::vector<Piece> pieces = Store().GetWorldsPieces();
    ASSERT_EQ(pieces.size(), 10u);
    EXPECT_FALSE(pieces[0]->isBuyable);
    EXPECT_TRUE(pieces[9]->isBuyable);
    EXPECT_TRUE(pieces[9]->plantConfigID.starts_with("plant_witch"));
    EXPECT_EQ(pieces[9]->currencyType, CurrencyType::Ruby);
}

TEST_F(SeedStore, ANewKindFillsAGapInTheStockButRestocksNothing) {
    Grants::Kinds(36);
    Store().CheckRefreshInTheFirstTime();
    // Refers to the model's own vector, so the single piece put in here is what the store works
    // on, and the piece it appends shows up here too.
    std::vector<Piece>& stock = *Model().SeedPiecesGroupB;
    const Piece soldOut = Offer(1, 0, CurrencyType::Ruby, 5);
    stock = {soldOut};
    World(2).AddLockedPlantConfigId(Kind(19, 2).ConfigId);
    Store().RefreshPieceInStoreWhenUnlockWorld(1);
    ASSERT_EQ(stock.size(), 2u);
    // The sold-out piece must be the same object in the same place: the gap is filled by adding a
    // piece behind it, not by replacing it.
    EXPECT_EQ(stock[0], soldOut);
    EXPECT_TRUE(stock[1]->plantConfigID.starts_with("plant_desert"));
}

TEST_F(SeedStore, APaidRefreshAsksOnceAndNeverOverdraws) {
    OpenStore();
    SetWallet(0, 120, 0);
    // The first call only opens the question, so all 120 rubies are still there until the alert is
    // confirmed.
    User().PaiedToRefreshStorePieces(hasAsked);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 120);
    PressAlert("RightAction");
    EXPECT_EQ(Model().RefreshAdditionalStep, 70);

    User().PaiedToRefreshStorePieces(hasAsked);
    EXPECT_FALSE(IsAlertOpen());
    // The two refreshes so far have cost 100 rubies. With 20 left, the third call brings up an
    // alert instead of a draw, and the reload finds 20 rubies and the counter at 80.
    User().PaiedToRefreshStorePieces(hasAsked);
    EXPECT_TRUE(IsAlertOpen());
    CrashAndReload();
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 20);
    EXPECT_EQ(Model().RefreshAdditionalStep, 80);
}

TEST_F(SeedStore, APieceSellsUntilItIsGoneOrItsPlantComplete) {
    const MessageLog bought(MessageType::Model_BuyTheSeedPiece);
    const Piece piece = Offer(2, 2, CurrencyType::Energy, 100);
    SetWallet(99, 0, 0);
    User().BuySeedsPiece(piece, hasAsked);
    EXPECT_EQ(Toasts().back(), Tr("dish.plantstore.notenough"));

    SetWallet(1000, 0, 0);
    // Three taps on a piece with a count of 2 sell twice: 1000 - 2 * 100 = 800 energy, and the
    // third tap takes nothing.
    for (int tap = 0; tap < 3; ++tap) {
        User().BuySeedsPiece(piece, hasAsked);
    }
    EXPECT_EQ(bought.Count(), 2);
    EXPECT_EQ(Possessed(CurrencyType::Energy), 800);
    EXPECT_EQ(World(1).GetVariationPlant(2)->variationChipsCollectedCount, 2);

    const Piece last = Offer(19, 5, CurrencyType::Energy, 1);
    // The same plant for another currency, standing in the stock. It is never bought itself, but
    // has to close as soon as the plant is complete.
    const Piece twin = Offer(19, 5, CurrencyType::Ruby, 1);
    Model().SeedPiecesGroupB = {{twin}};
    // One chip short: the purchase adds the fiftieth, which closes the offer although 4 of its 5
    // are unsold and opens the upgrade screen.
    User().CollectVariationChips(World(1), SuperKind(19), 49);
    User().BuySeedsPiece(last, hasAsked);
    EXPECT_EQ(last->count, 4);
    EXPECT_FALSE(last->isBuyable);
    EXPECT_FALSE(twin->isBuyable);
    EXPECT_TRUE(IsOpen(UIType::SuperplantUpgradeCanvas));
}

TEST_F(SeedStore, VersatileChipsAskFromThirtyRubiesOn) {
    const MessageLog bought(MessageType::Model_BuyTheSeedPiece);
    const Piece piece = Offer(1, 2, CurrencyType::Ruby, 29);
    piece->isVersatile = true;
    piece->versatileType = PlantCellSlotBaseStyle::Variation_Epic;
    SetWallet(0, 100, 0);
    // At 29 rubies the piece sells at once. At 30 the next call only asks, which is why the log
    // still stands at 1.
    User().BuyVerastileChips(piece, hasAsked);
    piece->price = 30;
    User().BuyVerastileChips(piece, hasAsked);
    EXPECT_EQ(bought.Count(), 1);

    PressAlert("RightAction");
    User().BuyVerastileChips(piece, hasAsked);
    EXPECT_EQ(bought.Count(), 2);
    // The confirmation and the tap after it sell one piece between them, at the new price: 100 -
    // 29 - 30 = 41.
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 41);
    EXPECT_EQ(User().GetVersatileChipsCount(PlantCellSlotBaseStyle::Variation_Epic), 2);
}

TEST_F(SeedStore, APackageIsOpenedAndSavedBeforeItIsShown) {
    Grants::Kinds(21);
    SetWallet(0, 150, 0);
    bool isFirstOpen = true;
    // Element 1 is the big package of the second world, priced at 150 rubies, so the wallet covers
    // it exactly. The call clears isFirstOpen while the alert is still waiting for its answer.
    User().OpenSeedbagInPackstore(isFirstOpen,
                                  PackagestoreProduceDatabase::Instance().GetLineProductsByWorldOrder(2)[1]);
    EXPECT_FALSE(isFirstOpen);
    PressAlert("RightAction");

    const Params shown = ParamsOf(UIType::SeedsPackageCanvas);
    EXPECT_EQ(shown.Get<std::string>("WorldID"), "world_desert");
    EXPECT_EQ(CountEvents("shop_draw_with_rubies:value:150"), 1);
    // Reloads while the package screen has only just been shown, so the payment and the contents
    // must have been saved by then and not when the screen closes.
    CrashAndReload();
    EXPECT_LT(Possessed(CurrencyType::Ruby), 150);
    EXPECT_GE(Possessed(CurrencyType::Purplegem), 20);
    EXPECT_TRUE(User().IsVariationClipsCollectedBefore(SuperKind(17, 2), World(2)));
}

} // namespace
} // namespace Tavrelo::Game
