/*
 * Follows the random offers through their life. Spending and playing build up vitality, enough of
 * it lets an offer be drawn into ChestList, a free screen shows it, and it leaves the list when it
 * is bought or its three hours are full. The draws of a day are counted and spaced, so the fixture
 * starts just after midnight and the tests move the clock by exact steps. Purchases go through
 * RandomPackController, which remembers the pack until the store has answered.
 */
#include "engine/core/Clock.h"
#include "framework/UIManager.h"
#include "store/StoreTest.h"
#include "store/rules/RandomPackConfigDatabase.h"
#include "store/rules/RandomPackController.h"
#include "store/rules/RandomPackModel.h"

namespace Tavrelo::Game {

namespace {

constexpr double HOUR = 3600;

class RandomOffers : public WorldStoreTest {
protected:
    // The base fixture has to be set up first, since the grant and the reload work on its
    // logged-in player.
    void SetUp() override {
        WorldStoreTest::SetUp();
        Grants::Kinds(30);
        // From just after midnight, so that only the tests that mean to change the day do.
        Reload((TimeSpan::FromHours(24.1) - AppContext::UtcNow().TimeOfDay()).TotalSeconds());
    }

    static RandomPackModel& Offers() { return *Model().randomPackModel; }

    // Puts an offer straight into the list, opened now. No draw takes place, so DrawCount and
    // Vitality stay as they are.
    static void OpenOffer(const std::string& packId) {
        Offers().ChestList.push_back(
            std::make_shared<RandomPackItemModel>(RandomPackItemModel{packId, AppContext::UtcNow(), 1}));
    }
};

TEST_F(RandomOffers, ActivityDrawsAnOfferThatPopsUpOnceTheScreenIsFree) {
    // Ten rubies and 500 energy together bring 15 vitality. The 26 below raise it to 41, which
    // does not yet draw an offer; the synthesis message does.
    User().SpendCurrency(CurrencyType::Ruby, 10);
    User().SpendCurrency(CurrencyType::Energy, 500);
    EXPECT_EQ(Offers().Vitality, 15);
    User().EarnRandomPackVitality(26);
    EXPECT_TRUE(Offers().ChestList.empty());

    UIManager::Instance().OpenUI(UIType::LabCanvas);
    // The open alert holds back the pop-up but not the draw: the offer is in the list at once, and
    // its canvas appears when the alert closes. The open lab canvas does not stand in its way.
    UIManager::Instance().OpenUI(UIType::AlertCanvas);
    Send(MessageType::Model_Synthesis_Plant);
    ASSERT_EQ(Offers().ChestList.size(), 1);
    const std::string packId = Offers().ChestList[0]->packId;
    // The first draw of a day comes from the packs up to 7; the next test finds the second from 8
    // upwards.
    EXPECT_LE(std::stoi(packId), 7);
    EXPECT_FALSE(IsOpen(UIType::RandomPackAlertCanvas));
    Close(UIType::AlertCanvas);
    EXPECT_EQ(ParamsOf(UIType::RandomPackAlertCanvas).Get<std::string>("PackId"), packId);

    CrashAndReload();
    EXPECT_TRUE(Offers().ContainChest(packId));
}

TEST_F(RandomOffers, DrawsAreSpacedAndLimitedAndStartAgainEachDay) {
    // Each call adds 900 vitality, which is plenty, so only the spacing, the number of open offers
    // and the daily limit can prevent a draw.
    const auto drawsAfter = [](double seconds) {
        PassTime(seconds);
        User().EarnRandomPackVitality(900);
        return Offers().DrawCount;
    };
    EXPECT_EQ(drawsAfter(0), 1);
    // After exactly 300 seconds nothing is drawn; the one second more in the next step makes the
    // difference.
    EXPECT_EQ(drawsAfter(300), 1);
    EXPECT_EQ(drawsAfter(1), 2);
    EXPECT_GE(std::stoi(Offers().ChestList[1]->packId), 8);
    EXPECT_EQ(drawsAfter(301), 2) << "two are open";
    // Three hours close the earlier offers and make room again. The fifth draw is the day's last,
    // so the next step leaves the count at 5.
    EXPECT_EQ(drawsAfter(3 * HOUR), 3);
    EXPECT_EQ(drawsAfter(3 * HOUR), 4);
    EXPECT_EQ(drawsAfter(3 * HOUR), 5);
    EXPECT_EQ(drawsAfter(3 * HOUR), 5);
    // The steps so far add up to a little over 12 hours since midnight, so 12 more reach the next
    // day, and its first draw makes the count 1.
    EXPECT_EQ(drawsAfter(12 * HOUR), 1);
    // The new day dropped the old total before the 900 were added, and the draw took nothing from
    // them.
    EXPECT_EQ(Offers().Vitality, 900);
}

// The day of draws is the phone's local date: any other date than the one checked begins a new one.
TEST_F(RandomOffers, EveryOtherDateStartsTheDrawsAgain) {
    for (const int days : {-1, 1}) {
        Offers().DrawCount = 5;
        Offers().Vitality = 900;
        // The check time is set to today, so the shift of the clock is the one reason for a new
        // day.
        Offers().CheckTime = AppContext::UtcNow();
        Clock::ShiftWallClock(TimeSpan::FromDays(days));
        User().CheckRandomPackRefresh();
        EXPECT_EQ(Offers().DrawCount, 0) << days;
        EXPECT_EQ(Offers().Vitality, 0) << days;
        // Shifting back gives the next round, and the tests after this one, the clock they expect.
        Clock::ShiftWallClock(TimeSpan::FromDays(-days));
    }
}

TEST_F(RandomOffers, AnOfferClosesWhenItsThirdHourIsFull) {
    // The edge belongs to the closed side: at 10799 seconds the offer is open, at 10800 it is
    // gone.
    for (const auto& [age, isOpen] : {std::pair{3 * HOUR - 1, true}, {3 * HOUR, false}}) {
        Offers().ChestList = {std::make_shared<RandomPackItemModel>(
            RandomPackItemModel{"5", AppContext::UtcNow().AddSeconds(-age), 1})};
        User().CheckRandomPackRefresh();
        EXPECT_EQ(Offers().ContainChest("5"), isOpen) << age;
    }
}

TEST_F(RandomOffers, ADrawNeverRepeatsTheOpenOffer) {
    // Draws are random, so one round would prove little. Clearing the list and the count each time
    // keeps the limits from stopping a draw.
    for (int round = 0; round < 60; ++round) {
        Offers().ChestList.clear();
        Offers().DrawCount = 0;
        OpenOffer("4");
        EXPECT_NE(User().DrawRandomPack(), "4");
    }
}

TEST_F(RandomOffers, AnOfferThatExpiresDuringItsPurchaseIsStillDelivered) {
    OpenOffer("2");
    const double rubies = Possessed(CurrencyType::Ruby);
    // The purchase begins while the offer is open. It then expires before the answer, so the
    // delivery has to come from the pack the controller remembers and not from the list.
    ASSERT_TRUE(User().GetRandomPackController().BeginPurchase("2"));
    PassTime(3 * HOUR);
    User().CheckRandomPackRefresh();
    ASSERT_TRUE(Offers().ChestList.empty());

    AnswerStore("Buy");
    EXPECT_EQ(Possessed(CurrencyType::Ruby), rubies + 100);
    EXPECT_TRUE(IsOpen(UIType::GetRewardsCanvas));
    // The offer is no longer open, so a new purchase of it is refused.
    EXPECT_FALSE(User().GetRandomPackController().BeginPurchase("2"));
}

TEST_F(RandomOffers, ACancelledPurchaseLeavesTheOfferAndAPaidOneClosesIt) {
    OpenOffer("3");
    RandomPackController& controller = User().GetRandomPackController();
    controller.BeginPurchase("3");
    EXPECT_EQ(controller.PendingPackId(), "3");
    AnswerStore("Cancel");
    EXPECT_EQ(controller.PendingPackId(), "");
    EXPECT_TRUE(Offers().ContainChest("3"));

    // The list of purchases is filled to its limit of 10. The next one must push out an old entry
    // and stand at the back, not make the list longer.
    Offers().PurchasedList.assign(10, "1");
    controller.BeginPurchase("3");
    AnswerStore("Buy");
    EXPECT_FALSE(Offers().ContainChest("3"));
    EXPECT_EQ(Possessed(CurrencyType::AdTicket), 30);
    EXPECT_EQ(Offers().PurchasedList.size(), 10);
    EXPECT_EQ(Offers().PurchasedList.back(), "3");
}

using OffersBeforeTheyOpen = WorldStoreTest;

// Without the fixture's grant of kinds the offers have not opened yet. Earning vitality still runs
// the expiry check, so the offer that is three hours old goes while the 1000 are dropped.
TEST_F(OffersBeforeTheyOpen, VitalityIsDroppedButALeftoverOfferStillExpires) {
    RandomPackModel& offers = *Model().randomPackModel;
    offers.ChestList.push_back(std::make_shared<RandomPackItemModel>(
        RandomPackItemModel{"1", AppContext::UtcNow().AddHours(-3), 1}));
    User().EarnRandomPackVitality(1000);
    EXPECT_EQ(offers.Vitality, 0);
    EXPECT_TRUE(offers.ChestList.empty());
}

using ChinaOffers = PlayerTest;

// The same kinds that open the offers in the other edition, and plenty of vitality, draw nothing
// here.
TEST_F(ChinaOffers, NoneIsEverDrawn) {
    Grants::Kinds(30);
    User().EarnRandomPackVitality(1000);
    EXPECT_TRUE(Model().randomPackModel->ChestList.empty());
}

// Equal weights do not mean equal chances. With weights 2 and 2 the first entry wins on three of
// the four draw values, so 3000 of 4000 rounds are expected and not 2000.
TEST(RandomPackTable, TheWeightedPickFavoursTheFirstByOneDrawValue) {
    const RandomPackConfig first{.weight = 2};
    const RandomPackConfig second{.weight = 2};
    int firstWins = 0;
    for (int round = 0; round < 4000; ++round) {
        firstWins += RandomPackConfigDatabase::GetRandomPackByWeight({&first, &second}) == &first;
    }
    EXPECT_NEAR(firstWins, 3000, 120);
}

} // namespace

} // namespace Tavrelo::Game
