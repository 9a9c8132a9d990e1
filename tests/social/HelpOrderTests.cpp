/*
 * Checks help orders from both sides: the player's own order, which friends fill, and friends'
 * orders, which the player fills with grown plants for rubies. Orders travel as JSON text in the
 * "socialOrder" field of a friend entry, and FetchOrders brings them in and refreshes the six
 * slots that show them. Much depends on time, so tests move the clock with PassTime or a reload
 * and check just before and just after a wait ends. The built-in friend "0" takes part without a
 * server entry of its own. A player starts with 20 rubies, the base of the fixed sums below.
 */
#include "social/SocialTest.h"
#include "social/rules/SocialTaskOrderController.h"
#include "social/rules/SocialTaskOrderDatabase.h"
#include "social/rules/SocialTaskOrderSlotModel.h"
#include "social/rules/SystemFriendModel.h"

namespace Tavrelo::Game {

namespace {

using testing::ElementsAre;

// Helpers build orders, wrap them as friend entries and set the replies; the tests then differ
// mainly in which sub-orders are already donated and how much time passes.
class HelpOrders : public SocialTest {
protected:
    static SocialTaskOrderController& Controller() { return User().GetSocialTaskOrderController(); }
    // Returns a reference, so a test can put an order in place as well as read it.
    static SocialOrderPtr& Own() { return Model().UnFinishedFriendOrderModels; }
    // The friend must already be known, since the result of FindFriend is used without a check.
    static SocialOrderPtr OrderOf(const std::string& id) {
        return User().FindFriend(id)->friendData.UnFinishedFriendOrderModels;
    }

    // Asks for the first world's kinds 1 to `plants`, for two rubies each.
    static SocialTaskOrderModel Order(int plants = 2, int donated = 0) {
        SocialTaskOrderModel order{.SubOrders = std::vector<SocialSubOrderPtr>(), .Price = {0, 5, 5}};
        // Opens the order without a waiting time; a test that needs a waiting one calls
        // StartWaiting afterwards.
        order.OpenAtOnce();
        for (int kind = 1; kind <= plants; ++kind) {
            SocialTaskSubOrder subOrder{.PlantConfigId = Kind(kind).ConfigId,
                                        .Price = {CurrencyType::Ruby, 2}};
            // A sub-order is done once it has a donor. Order(2, 1) is therefore half finished,
            // Order(2, 2) is complete, and Order() is untouched.
            if (kind <= donated) {
                subOrder.MemberDonated = {"Ann", "", "a"};
            }
            order.SubOrders->push_back(std::make_shared<SocialTaskSubOrder>(subOrder));
        }
        return order;
    }

    static Json Asking(const std::string& id, const SocialTaskOrderModel& order) {
        return With(Entry(id), "socialOrder", ToJsonText(order));
    }

    // The slots are refilled by the explicit update at the end, after the reply has been handled,
    // so Slots() can be read straight away.
    void FetchOrders(Json::Items entries) {
        Answer("getFriendsOrders", Json::Object({{"friends", Json::Array(std::move(entries))}}));
        App().RequestGetFriendsOrderByGameId();
        RunFrames(2);
        User().UpdateAllSocialTaskOrder();
    }

    // The reply carries the order as the server now sees it. With an error code the same order
    // comes back with a refusal, so the game can still learn who donated.
    void AnswerDonation(const SocialTaskOrderModel& order, int errorCode = 0) {
        Answer("donateForSocialOrder", Json::Object({{"order", ToJsonText(order)}}), errorCode);
    }

    // An unused slot gives an empty string, so the result shows the position of each friend and
    // the free places.
    static std::vector<std::string> Slots() {
        std::vector<std::string> ids;
        std::ranges::transform(Model().SocialTaskOrderSlotModels(), std::back_inserter(ids),
                               &SocialTaskOrderSlotModel::uuid);
        return ids;
    }
};

// More known kinds widen the order: 2 give two sub-orders, 5 give three, 21 bring in a plant of
// the second world level and 40 one of each level. The gems rise from 5 to 10 once a second level
// appears.
TEST_F(HelpOrders, AnOrderAsksForDifferentKindsAcrossTheWorlds) {
    struct Case {
        int kinds;
        std::vector<int> worldLevels;
        int gems;
    };
    for (const Case& test :
         {Case{2, {1, 1}, 5}, Case{5, {1, 1, 1}, 5}, Case{21, {1, 1, 2}, 10}, Case{40, {1, 2, 3}, 10}}) {
        Grants::Kinds(test.kinds);
        // Repeated so that a rule which only some generated orders break is still noticed.
        for (int round = 0; round < 20; ++round) {
            const SocialOrderPtr order = Controller().GenerateSocialTaskOrder();
            std::vector<int> worldLevels;
            std::set<std::string> kinds;
            for (const SocialSubOrderPtr& subOrder : order->AllSubOrders()) {
                worldLevels.push_back(App().GetPlantConfigForConfigId(subOrder->PlantConfigId)->WorldLevel);
                kinds.insert(subOrder->PlantConfigId);
                ASSERT_EQ(subOrder->Price.enabledCurrencyTypes().size(), 1);
                ASSERT_TRUE(subOrder->Price.HasAnyCurrencyGreaterOrEqualTo(1));
            }
            ASSERT_EQ(worldLevels, test.worldLevels) << test.kinds;
            // The set drops repeats, so equal sizes prove that no kind is asked for twice.
            ASSERT_EQ(kinds.size(), worldLevels.size());
            ASSERT_EQ(order->Price[CurrencyType::Purplegem], test.gems);
        }
    }
}

// A missing own entry and an own entry without an order are different cases. The first says
// nothing about the player, so nothing is made; the second leads to a new order that is posted.
TEST_F(HelpOrders, APlayerWithoutAnOrderPostsOne) {
    Answer("updateSocialOrder", {});
    FetchOrders({Entry("a")});
    EXPECT_FALSE(Own());
    FetchOrders({Entry(USER_ID)});
    ASSERT_TRUE(Own());
    EXPECT_EQ(Own()->OrderType, SocialTaskOrderType::Normal);

    // Feeds the posted text back as the server would. It must read as the same open order and not
    // cause a second post.
    FetchOrders({With(Entry(USER_ID), "socialOrder", sent["updateSocialOrder"].at(0).at("socialOrder"))});
    EXPECT_EQ(Own()->OrderType, SocialTaskOrderType::Normal);
    EXPECT_EQ(sent["updateSocialOrder"].size(), 1);
}

// Each entry but "energetic" and "fine" breaks one rule. An order needs one to three sub-orders,
// known plants, something left to donate and readable JSON.
TEST_F(HelpOrders, OrdersThatCannotBeShownAreSkipped) {
    const SocialTaskOrderModel unknownPlant = Order();
    // The model is const but its sub-orders are held by pointer, so they can still be changed.
    // Order() makes new ones on each call, so no other order is affected.
    unknownPlant.AllSubOrders()[0]->PlantConfigId = "from_a_later_version";
    const auto pricedAt = [](CurrencyPriceModel price) {
        SocialTaskOrderModel order = Order();
        // Only the second sub-order gets the price, so one bad price must be enough to drop the
        // whole order. Refused are a negative price, 5 rubies, two currencies at once and tickets,
        // while 250000 energy is accepted.
        order.AllSubOrders()[1]->Price = price;
        return order;
    };
    FetchOrders({Asking("many", Order(4)), Asking("unknown", unknownPlant), Asking("empty", Order(0)),
                 Asking("done", Order(2, 2)), With(Entry("hole"), "socialOrder", R"({"SubOrders": [null]})"),
                 With(Entry("broken"), "socialOrder", "{"),
                 Asking("taking", pricedAt({CurrencyType::Ruby, -500})),
                 Asking("lavish", pricedAt({CurrencyType::Ruby, 5})), Asking("both", pricedAt({1000, 1, 0})),
                 Asking("tickets", pricedAt({CurrencyType::AdTicket, 3})),
                 Asking("energetic", pricedAt({CurrencyType::Energy, 250000})), Asking("fine", Order(3))});
    EXPECT_THAT(Slots(), ElementsAre("energetic", "fine", "0", "", "", ""));
}

// Seven friends with open orders compete for six slots, and "late" is still waiting. At first "a"
// to "f" are shown, and the built-in friend and "g" are left over.
TEST_F(HelpOrders, FriendsRotateThroughSixSlots) {
    SocialTaskOrderModel waiting = Order();
    waiting.StartWaiting();
    Json::Items entries{Asking("late", waiting)};
    for (const char* id : {"a", "b", "c", "d", "e", "f", "g"}) {
        entries.push_back(Asking(id, Order()));
    }
    PlantGrown(1);
    FetchOrders(entries);
    EXPECT_EQ(Controller().GetDonateableOrderCount(), 6);

    // Refreshing the second slot sends "b" to the end of the waiting list and brings in "g". The
    // new order cannot take a donation until the slot's own wait is over, so the count falls from
    // 6 to 5.
    User().RefreshSocialTaskSlot(*Model().SocialTaskOrderSlotModels()[1]);
    User().UpdateAllSocialTaskOrder();
    EXPECT_THAT(Slots(), ElementsAre("a", "g", "c", "d", "e", "f"));
    EXPECT_THAT(Model().SocialWaitingOrderList(), ElementsAre("0", "b"));
    EXPECT_EQ(Controller().GetDonateableOrderCount(), 5);

    const MessageLog ended({MessageType::View_Social_TaskOrder_RefreshSlotEndWaiting,
                            MessageType::View_Social_TaskOrder_SocialOrderEndWaiting});
    Controller().StartWaitingTimer();
    // By now the slot's wait has ended, and the count is back at 6.
    PassTime(1803);
    EXPECT_EQ(ended.Count(), 1);
    EXPECT_EQ(Controller().GetDonateableOrderCount(), 6);
    // Together with the 1803 seconds above this makes 21603, just past the six hours that the
    // order of "late" waits.
    PassTime(19800);
    EXPECT_EQ(ended.Count(), 2);
    EXPECT_EQ(OrderOf("late")->OrderType, SocialTaskOrderType::Friend);
}

// The plant and the pay change together and are saved at once: after a crash 20 rubies have become
// 22 and one of the two plants is left.
TEST_F(HelpOrders, ADonationTakesOnePlantAndPaysWithoutAView) {
    PlantGrown(1);
    PlantGrown(1);
    FetchOrders({Asking("a", Order())});
    AnswerDonation(Order(2, 1));
    App().RequestDonateSocialTaskOrder("a", OrderOf("a")->AllSubOrders()[0]);
    RunFrames();

    EXPECT_THAT(sent["donateForSocialOrder"],
                ElementsAre(Form{{"friendId", "a"}, {"plantConfigId", Kind(1).ConfigId}}));
    EXPECT_TRUE(OrderOf("a")->AllSubOrders()[0]->MemberDonated);
    CrashAndReload();
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 22);
    EXPECT_EQ(World().GetPlantsCount(), 1);
}

// Error 4002 means that another player was first. The reply still marks the sub-order as donated,
// but the player keeps the plant and gets no rubies.
TEST_F(HelpOrders, ADonationThatComesSecondKeepsThePlant) {
    PlantGrown(1);
    FetchOrders({Asking("a", Order())});
    const MessageLog beaten(MessageType::Model_Social_TaskOrder_DonateByElse);
    AnswerDonation(Order(2, 1), 4002);
    App().RequestDonateSocialTaskOrder("a", OrderOf("a")->AllSubOrders()[0]);
    RunFrames();

    EXPECT_EQ(beaten.Count(), 1);
    EXPECT_TRUE(OrderOf("a")->AllSubOrders()[0]->MemberDonated);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 20);
    EXPECT_EQ(World().GetPlantsCount(), 1);
}

TEST_F(HelpOrders, AFinishedOrderPaysOnceAndTheNextOneWaits) {
    Answer("updateSocialOrder", {});
    FetchOrders({Asking(USER_ID, Order(2, 1))});
    // The order is only half donated, so this must send nothing. The fetch below runs frames, so a
    // request sent by mistake would show up in the count.
    App().RequestSubmitSocialTaskOrder();
    FetchOrders({Asking(USER_ID, Order(2, 2))});
    Model().HasSocialOrderFinishMessage = true;
    App().RequestSubmitSocialTaskOrder();
    // A second submission before the first is answered is dropped, so one request goes out and the
    // reward of 5 is paid once: 20 becomes 25.
    App().RequestSubmitSocialTaskOrder();
    RunFrames();
    CrashAndReload();

    EXPECT_EQ(sent["updateSocialOrder"].size(), 1);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 25);
    EXPECT_FALSE(Model().HasSocialOrderFinishMessage);
    Controller().StartWaitingTimer();
    // The next order waits six hours, 21600 seconds. At 21590 it is still closed, and 12 seconds
    // later it is open.
    PassTime(21590);
    EXPECT_EQ(Own()->OrderType, SocialTaskOrderType::Waiting);
    PassTime(12);
    EXPECT_EQ(Own()->OrderType, SocialTaskOrderType::Normal);
}

// The wait belongs to an order that follows a finished one. Here the replaced order had a donation
// missing, so the new one drops the wait it came with and no reward is paid.
TEST_F(HelpOrders, AnOrderThatReplacesAnUnfinishedOneOpensAtOnceAndPaysNothing) {
    Own() = std::make_shared<SocialTaskOrderModel>(Order(2, 1));
    const double rubies = Possessed(CurrencyType::Ruby);
    const auto next = std::make_shared<SocialTaskOrderModel>(Order());
    next->StartWaiting();
    User().UpdateUnfinishSocialTaskOrder(next);
    EXPECT_EQ(Own(), next);
    EXPECT_EQ(Own()->OrderType, SocialTaskOrderType::Normal);
    EXPECT_EQ(Own()->WaitingRemainSeconds(), 0);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), rubies);
}

// The submission is still open at the reload. The mark that blocks a second one must not survive,
// and the reward must come from the second attempt alone.
TEST_F(HelpOrders, ASubmissionCutShortByARestartDoesNotBlockTheNext) {
    FetchOrders({Asking(USER_ID, Order(2, 2))});
    App().RequestSubmitSocialTaskOrder();
    Reload();
    Answer("updateSocialOrder", {});
    App().RequestSubmitSocialTaskOrder();
    RunFrames();
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 25);
}

TEST_F(HelpOrders, ASubmissionIsTakenAgainOnlyOnceItsResultIsSent) {
    FetchOrders({Asking(USER_ID, Order(2, 2))});
    const Object receiver;
    // Submits again from inside the failure message. At that moment the first submission still
    // counts as open, so the call is dropped; otherwise each failure would start the next request
    // without end.
    Framework::Subscribe(MessageType::Model_Social_TaskOrder_SubmitFailed, &receiver,
                         [] { App().RequestSubmitSocialTaskOrder(); });
    App().RequestSubmitSocialTaskOrder();
    RunFrames();
    EXPECT_EQ(sent["updateSocialOrder"].size(), 1);
    App().RequestSubmitSocialTaskOrder();
    RunFrames();
    EXPECT_EQ(sent["updateSocialOrder"].size(), 2);
}

// This order is handled locally, so the server hears nothing of it.
TEST_F(HelpOrders, TheBuiltInFriendTakesEachPlantOnceAndAsksAgainLater) {
    Grants::Kinds(10);
    const SocialOrderPtr order = std::make_shared<SocialTaskOrderModel>(Order());
    User().FindFriend("0")->friendData.UnFinishedFriendOrderModels = order;
    const MessageLog donated(MessageType::Model_Social_TaskOrder_DonateSuccessed);
    const double rubies = Possessed(CurrencyType::Ruby);
    PlantGrown(1);
    PlantGrown(1);
    // The first donation goes through. The second names the same sub-order, which is done although
    // another plant is left, and the third asks for kind 2, of which none is grown.
    for (const int index : {0, 0, 1}) {
        User().DonateSystemFriendSubOrder(order->AllSubOrders()[index]);
    }
    EXPECT_EQ(donated.Count(), 1);

    PlantGrown(2);
    User().DonateSystemFriendSubOrder(order->AllSubOrders()[1]);
    // Two sub-orders at two rubies each. The finished order then waits, so no friend has a valid
    // order until six hours have passed.
    EXPECT_EQ(Possessed(CurrencyType::Ruby), rubies + 4);
    EXPECT_TRUE(User().GetValidSocialTaskOrderFriendModel().empty());
    CrashAndReload(21600);
    PassTime(3);
    EXPECT_EQ(User().GetValidSocialTaskOrderFriendModel().size(), 1);
    EXPECT_TRUE(sent["donateForSocialOrder"].empty());
}

// A donation that failed is asked for again at the next tick, a second later, until one succeeds.
TEST_F(HelpOrders, TheBuiltInFriendHelpsEveryEightHoursAndRetriesAFailureEverySecond) {
    FetchOrders({Asking(USER_ID, Order())});
    // Eight hours are 28800 seconds. Nothing is sent at 28790, and the first attempt falls within
    // the next 11 seconds.
    PassTime(28790);
    EXPECT_TRUE(sent["donateForSocialOrder"].empty());
    PassTime(11);
    EXPECT_EQ(sent["donateForSocialOrder"].size(), 1);
    PassTime(1);
    EXPECT_EQ(sent["donateForSocialOrder"].size(), 2);
    PassTime(10);
    // One attempt came by 28801 seconds and one more in each of the 11 seconds since, which makes
    // 12.
    EXPECT_EQ(sent["donateForSocialOrder"].size(), 12);

    sent.clear();
    AnswerDonation(Order(2, 1));
    // Ten minutes with a working reply give a single request, so a success ends the retries and
    // the long wait starts again.
    PassTime(600);
    EXPECT_THAT(sent["donateForSocialOrder"],
                ElementsAre(Form{{"friendId", USER_ID}, {"plantConfigId", Kind(1).ConfigId}}));
    EXPECT_EQ(User().GetUserFirstDonateableData()->PlantConfigId, Kind(2).ConfigId);
}

TEST_F(HelpOrders, ASaveMadeDuringTheBuiltInFriendsDonationDoesNotStopItForGood) {
    FetchOrders({Asking(USER_ID, Order(1))});
    // Puts the model into the state that a save made in the middle of a donation would hold. After
    // the reload the donation must still take place, and as the order has one sub-order, that
    // finishes it.
    Model().GetSystemFriendModel().IsDonateEnable = true;
    AnswerDonation(Order(1, 1));
    Reload(28800);
    PassTime(3);
    EXPECT_TRUE(User().IsSocialFriendOrderFinished());
}

// A donor is paid by the first row whose growth time is at least the plant's own.
TEST(HelpOrderRewards, EachGrowthTimeFallsToTheFirstRowThatCoversIt) {
    // The first element is written as a pair to give the list its type. The times lie on both
    // sides of a row's edge: 610 still belongs to its row and 611 moves on to the 2400 row. Past
    // the last row, at 1000000, there is no award.
    for (const auto& [seconds, row] :
         {std::pair{0, 610.0}, {610, 610.0}, {611, 2400.0}, {999999, 999999.0}}) {
        const FinishFriendsOrderAwardConfig* award = SocialTaskOrderDatabase::GetDonorAward(seconds);
        ASSERT_TRUE(award) << seconds;
        EXPECT_EQ(award->PlantSpendTime, row) << seconds;
    }
    EXPECT_FALSE(SocialTaskOrderDatabase::GetDonorAward(1000000));
}

} // namespace

} // namespace Tavrelo::Game
