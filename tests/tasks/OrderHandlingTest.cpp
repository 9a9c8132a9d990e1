/*
 * Follows an order from its submission to its end, and a waiting order to its early opening.
 * OrderSubmission asks the player where it must, plays a video if told to, and hands over to a
 * present step that the fixture keeps instead of running, so a test picks the moment at which the
 * showing ends. OrderWait covers the skips, by rubies or by video.
 */
#include "device/SimulatedSheets.h"
#include "lab/rules/LabSlotModel.h"
#include "support/AnalyticsLog.h"
#include "support/PlayerTest.h"
#include "tasks/rules/OrderSubmission.h"
#include "tasks/rules/OrderWait.h"
#include "tasks/rules/TaskOrderController.h"

namespace Tavrelo::Game {
namespace {

class OrderHandlingTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Grants::Kinds(15);
        SetPossessed(CurrencyType::Ruby, 1000);
    }

    static std::shared_ptr<TaskOrderModel> At(int place) {
        return Model().UnFinishedTaskOrderModels_v2.at(place - 1);
    }
    // The place must hold an open order, or SubmitAndWait gives null and the next line fails. The
    // wait is overwritten after it has begun, so its length is the test's own.
    static std::shared_ptr<TaskOrderModel> Waiting(int place, double seconds) {
        const auto order = User().GetTaskOrderController().SubmitAndWait(At(place), true, true);
        order->WaitingNeedSeconds = seconds;
        return order;
    }

    void Submit(int place, bool isVideo = false) {
        const auto present = [this](bool bringsFlask, Action complete) {
            isFlaskShown = bringsFlask;
            finishShowing = std::move(complete);
        };
        std::make_shared<OrderSubmission>(At(place), isVideo, isVideo, present)->Begin();
    }

    Action finishShowing;
    bool isFlaskShown = false;
};

TEST_F(OrderHandlingTest, AFlaskWithoutASlotIsOnlyGivenUpWhenThePlayerAgrees) {
    const auto flask = [] { return std::make_shared<LabIngrediantModel>("lab_ingrediant_02"); };
    // Three flasks fill the lab, so the order's own flask finds no slot.
    User().StartLabResearch({flask(), flask(), flask()});
    At(3)->IngrediantModels = {flask()};
    const AnalyticsLog& log = AnalyticsLog::Install();

    Submit(3);
    PressAlert("LeftAction");
    EXPECT_FALSE(finishShowing);

    Submit(3);
    PressAlert("RightAction");
    ASSERT_TRUE(finishShowing);
    EXPECT_FALSE(isFlaskShown);
    EXPECT_TRUE(At(3)->IsOpen());

    finishShowing();
    // Ending the showing twice must not finish the order twice.
    finishShowing();
    EXPECT_TRUE(At(3)->IsWaiting());
    EXPECT_EQ(log.Events("order_3_finished").size(), 1u);
    EXPECT_EQ(log.Events("flask_discard").size(), 2u);
}

TEST_F(OrderHandlingTest, AVideoFinishesAnOrderOnlyWhenWatchedToItsEnd) {
    PassTime(3);
    Submit(3, true);
    PassTime(1);
    ASSERT_TRUE(Device::SimulatedSheets::Instance().Choose("Skip"));
    // Time enough for a whole video passes, yet a skipped one leads nowhere.
    PassTime(6);
    EXPECT_FALSE(finishShowing);

    Submit(3, true);
    PassTime(6);
    finishShowing();
    EXPECT_TRUE(At(3)->IsWaiting());
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 1000);
}

TEST_F(OrderHandlingTest, TheOfferPaysFourTimesTheEnergy) {
    SetPossessed(CurrencyType::AdTicket, 1);
    SetPossessed(CurrencyType::Energy, 0);
    At(1)->Price = CurrencyPriceModel(100, 0, 0);
    // Not before every process has caught up after the login, the generator's next pass last.
    PassTime(UserContext::GENERATE_CURRENCY_FREQUENCY_SECONDS + 1);
    // The offer comes four times in five.
    for (int attempt = 0; attempt < 20 && !IsOpen(UIType::CurrencyBuffAlertCanvas); ++attempt) {
        // The order stays open until its showing ends, so it can be submitted again and again.
        // Twenty misses in a row have a chance of 0.2^20, about 1 in 10^14.
        Submit(1);
    }
    Press(UIType::CurrencyBuffAlertCanvas, "SureAction");
    // Accepting pays nothing yet; the 4 * 100 energy comes when the showing ends.
    EXPECT_EQ(Possessed(CurrencyType::Energy), 0);

    finishShowing();
    EXPECT_EQ(Possessed(CurrencyType::Energy), 400);
    EXPECT_EQ(Possessed(CurrencyType::AdTicket), 0);
}

TEST_F(OrderHandlingTest, SkippingAWaitCostsRubiesUnlessItRanOutBehindTheConfirmation) {
    const auto order = Waiting(1, 3600);
    const MessageLog ended(MessageType::View_Task_WaitingOrderEnd);
    const MessageLog steps({MessageType::View_Task_WaitingOrderEnd, MessageType::Model_CurrencyChanged});
    OrderWait::SkipForRubies(order);
    EXPECT_TRUE(At(1)->IsOpen());
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 1000 - 18);
    EXPECT_EQ(ended.Count(), 1);
    // The list redraws the opened order before the rubies go.
    EXPECT_EQ(steps.Types().front(), MessageType::View_Task_WaitingOrderEnd);

    OrderWait::SkipForRubies(Waiting(4, 80000));
    EXPECT_TRUE(At(4)->IsWaiting());
    // The wait runs out 10 seconds before the answer, so agreeing must cost nothing.
    PassTime(80010);
    const double rubies = Possessed(CurrencyType::Ruby);
    PressAlert("RightAction");
    EXPECT_EQ(Possessed(CurrencyType::Ruby), rubies);
}

TEST_F(OrderHandlingTest, TheVideoPlaceOpensThreeTimesADay) {
    SetPossessed(CurrencyType::AdTicket, 5);
    for (int time = 1; time <= 4; ++time) {
        OrderWait::SkipByDailyVideo(Waiting(2, 84600));
        // Three openings use three of the five tickets; the fourth try takes none and leaves the
        // order waiting.
        EXPECT_EQ(At(2)->IsOpen(), time <= 3);
    }
    EXPECT_EQ(Possessed(CurrencyType::AdTicket), 2);
    EXPECT_EQ(Toasts().size(), 1u);
}

} // namespace
} // namespace Tavrelo::Game
