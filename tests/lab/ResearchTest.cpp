/*
 * Follows flasks through the lab's slots. Research() hands a flask to the user, who puts it in an
 * idle slot; passing time turns it into a box, and acting on the slot opens the box and makes the
 * slot idle again. The free slot has a cycle of its own, between Free and FreeWaiting. Rubies,
 * videos and tickets shorten or unlock these steps, and the tests check that each is charged or
 * announced just once.
 */
#include "lab/rules/LabConfigDatabase.h"
#include "lab/rules/LabController.h"
#include "lab/rules/LabPowerupModel.h"
#include "lab/rules/LabSlotActions.h"
#include "lab/rules/LabSlotModel.h"
#include "support/AnalyticsLog.h"
#include "support/PlayerTest.h"

namespace Tavrelo::Game {
namespace {

using Status = LabResearchSlotStatus;

class ResearchTest : public PlayerTest {
protected:
    // The slot is looked up in the current model at each call, so it can be used again after
    // Reload(). An index past the last slot throws.
    static const std::shared_ptr<LabSlotModel>& Slot(int index) {
        return Model().labResearchSlots_v2.at(index);
    }
    static LabSlotModel& FreeSlot() { return *Model().freeLabResearchSlots; }

    // The caller does not choose the slot: the tests count on flasks filling slots 0, 1 and 2 in
    // turn. The level is also the last digit of the flask's id, from 1 to 4.
    static void Research(int level) {
        User().StartLabResearch(
            {std::make_shared<LabIngrediantModel>(fmt::format("lab_ingrediant_0{}", level))});
    }
};

TEST_F(ResearchTest, AFlaskBecomesABoxWhenItsTimeIsUp) {
    const MessageLog completed(MessageType::Lab_IngrediantResearchCompleted);
    Research(1);
    // A flask of level 1 takes 300 seconds: 298 falls just short, and 6 more pass the end.
    PassTime(298);
    EXPECT_EQ(Slot(0)->slotStatus, Status::Researching);
    EXPECT_FALSE(Model().showCHECKOnLabIcon);

    PassTime(6);
    EXPECT_EQ(Slot(0)->slotStatus, Status::ResearchCompleted);
    ASSERT_TRUE(Slot(0)->boxModel);
    EXPECT_TRUE(Model().showCHECKOnLabIcon);
    ASSERT_EQ(completed.Count(), 1);
    // Compares pointers, so the message must carry the slot itself and not a copy.
    EXPECT_EQ(completed[0].Get<std::shared_ptr<LabSlotModel>>("slot"), Slot(0));
}

TEST_F(ResearchTest, ResearchGoesOnWhileTheGameIsClosed) {
    Research(2);
    Research(3);
    // The hour away is all that level 2 needs, while level 3 has 21600 - 3600 = 18000 seconds
    // left. The tolerance covers the two seconds played afterwards.
    Reload(3600);
    PassTime(2);
    EXPECT_EQ(Slot(0)->slotStatus, Status::ResearchCompleted);
    EXPECT_NEAR(Slot(1)->ingrediantModel->remainSeconds(), 18000, 2);
    // The bit for research must be clear even though slot 1 is still researching; other bits are
    // left out of the check.
    EXPECT_EQ(User().CurrenctWaitingFlag() & ToInt(BoostTimerAffectedFlag::LabReasearch), 0);
}

TEST_F(ResearchTest, TheSpeedBoostHurriesResearch) {
    // Until the generator's first mark after the login is cleared, a boost stands still.
    PassTime(UserContext::GENERATE_CURRENCY_FREQUENCY_SECONDS + 1);
    Research(1);
    User().SendBoostTimer(150);
    // Finishing 300 seconds of research in 19 takes a speed of almost 16 times the normal one, so
    // the flask cannot be done without the boost.
    PassTime(19);
    EXPECT_EQ(Slot(0)->slotStatus, Status::ResearchCompleted);
}

TEST_F(ResearchTest, AFourthFlaskIsLost) {
    for (int level : {1, 2, 3, 4}) {
        Research(level);
    }
    EXPECT_EQ(Model().labResearchSlots_v2.size(), 3u);
    // The last slot keeps its own flask: the fourth neither replaces it nor adds a slot.
    EXPECT_EQ(Slot(2)->ingrediantModel->configId, "lab_ingrediant_03");
    EXPECT_EQ(User().GetFirstIdleLabResearchSlot(), nullptr);
}

TEST_F(ResearchTest, FinishingEarlyCostsRubiesOnce) {
    const AnalyticsLog& analytics = AnalyticsLog::Install();
    Research(2);
    // One ruby short of the price of 18, so nothing may change.
    SetPossessed(CurrencyType::Ruby, 17);
    User().BoostLabResearchForSlot(Slot(0), false);
    EXPECT_EQ(Slot(0)->slotStatus, Status::Researching);

    SetPossessed(CurrencyType::Ruby, 40);
    User().BoostLabResearchForSlot(Slot(0), false);
    const auto box = Slot(0)->boxModel;
    ASSERT_TRUE(box);
    // Neither a finished slot nor an idle one may be charged: 40 - 18 leaves 22. The box must also
    // stay the same object, not a newly made one.
    User().BoostLabResearchForSlot(Slot(0), false);
    User().BoostLabResearchForSlot(Slot(1), false);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 22);
    EXPECT_EQ(Slot(0)->boxModel, box);
    EXPECT_THAT(analytics.Events("lab_research"),
                testing::ElementsAre("lab_research_accelerated:spent_rubies:18"));

    // Lands in slot 1, because the box not yet opened still holds slot 0.
    Research(4);
    User().BoostLabResearchForSlot(Slot(1), true);
    EXPECT_EQ(Slot(1)->slotStatus, Status::ResearchCompleted);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 22);
    EXPECT_EQ(analytics.Events("lab_research").size(), 1u) << "a video is not a purchase";
}

TEST_F(ResearchTest, TheFreeSlotWaitsSixHoursWhateverThePowerups) {
    EXPECT_EQ(FreeSlot().slotStatus, Status::Free);
    EXPECT_EQ(FreeSlot().boxModel->level, 2);

    const MessageLog completed(MessageType::Lab_FreeIngrediantResearchCompleted);
    // This power-up shortens the research of flasks, so the full six hours below show that the
    // free slot's wait ignores it.
    User().MakePowerupEarnQuantity(User().GetPowerupModelForConfigId("lab_powerup_18"), 100);
    User().GenerateFreeWaitingLabResearchSlot();
    // Six hours are 21600 seconds: the first check comes 2 seconds before the end, the second 3
    // seconds after it.
    PassTime(21598);
    EXPECT_EQ(FreeSlot().slotStatus, Status::FreeWaiting);
    EXPECT_FALSE(FreeSlot().boxModel);
    PassTime(5);
    EXPECT_EQ(FreeSlot().slotStatus, Status::Free);
    EXPECT_TRUE(FreeSlot().boxModel);
    EXPECT_EQ(completed.Count(), 1);
}

TEST_F(ResearchTest, AnOldSavesFreeFlaskIsUpgraded) {
    // Puts the flask and the box back to level 1, as an old save holds them; loading has to raise
    // both.
    FreeSlot().ingrediantModel->configId = "lab_ingrediant_01";
    FreeSlot().boxModel->level = 1;
    Reload();
    EXPECT_EQ(FreeSlot().ingrediantModel->configId, "lab_ingrediant_02");
    EXPECT_EQ(FreeSlot().boxModel->level, 2);
}

TEST_F(ResearchTest, AFreeSlotReadyToOpenThatLostItsBoxGetsANewOne) {
    FreeSlot().boxModel = nullptr;
    Reload();
    ASSERT_NE(FreeSlot().boxModel, nullptr);
    EXPECT_EQ(FreeSlot().boxModel->level, 2);
}

TEST_F(ResearchTest, ABoughtFlaskIsABoxAtOnceAndTakesNoSlot) {
    const AnalyticsLog& analytics = AnalyticsLog::Install();
    const MessageLog bought(MessageType::Lab_BuyIngrediantSuccess);
    SetPossessed(CurrencyType::Ruby, 250);
    User().BuyLabResearchIngrediant(
        *AppContext::Instance().labConfigDatabase().GetLabIngrediantConfigByLevel(3));
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 50);
    EXPECT_EQ(bought.Last().Get<std::shared_ptr<LabBoxModel>>("BoxModel")->level, 3);
    // Slot 0 is still the first idle one, so the purchase went past the slots.
    EXPECT_EQ(User().GetFirstIdleLabResearchSlot(), Slot(0));
    EXPECT_THAT(analytics.Events("lab_flask"), testing::ElementsAre("lab_flask_purchased:spent_rubies:200"));
}

TEST_F(ResearchTest, OnlyTheFirstResearchNearItsEndOffersAVideo) {
    SetPossessed(CurrencyType::AdTicket, 1);
    // Slot 0 gets an hour of research, slots 1 and 2 five minutes each. Both short ones are near
    // their end, but only the earlier may offer the video.
    for (const int level : {2, 1, 1}) {
        Research(level);
    }
    LabSlotActions::ChooseVideoSlot();
    EXPECT_FALSE(Slot(0)->isVideoButtonState);
    EXPECT_TRUE(Slot(1)->isVideoButtonState);
    EXPECT_FALSE(Slot(2)->isVideoButtonState);
}

TEST_F(ResearchTest, OpeningAResearchedBoxPaysOnceAndFreesItsSlot) {
    const MessageLog opened(MessageType::Model_OpenLabBox);
    Research(1);
    PassTime(305);
    LabSlotActions::Act(Slot(0));
    // The second call finds the slot already idle and must not pay again.
    LabSlotActions::Act(Slot(0));
    EXPECT_EQ(opened.Count(), 1);
    EXPECT_EQ(Slot(0)->slotStatus, Status::Idle);
    EXPECT_FALSE(Slot(0)->ingrediantModel);
    EXPECT_EQ(Toasts().size(), 1u);

    // The page receives the power-ups as they were before the box paid out, so it can count up
    // from there. All 31 are listed, and none is owned yet.
    const auto before =
        ParamsOf(UIType::LabOpenBoxCanvas).Get<std::vector<LabPowerupModel>>("OriginalPowerUpList");
    EXPECT_EQ(before.size(), 31u);
    EXPECT_TRUE(std::ranges::none_of(before, &LabPowerupModel::IsOwned));
}

TEST_F(ResearchTest, TheFreeBoxNeedsAVideoAndAWaitOnceTheTutorialIsOver) {
    const MessageLog opened(MessageType::Model_OpenLabBox);
    // During the tutorial the box opens without a video, and the slot stays Free instead of
    // starting its wait.
    LabSlotActions::Act(LabSlotActions::SupplySlots().front());
    EXPECT_EQ(opened.Count(), 1);
    EXPECT_EQ(FreeSlot().slotStatus, Status::Free);

    Grants::FinishTutorials();
    const auto slot = LabSlotActions::SupplySlots().front();
    LabSlotActions::Act(slot);
    EXPECT_EQ(opened.Count(), 1) << "no video has loaded yet";

    // A ticket takes the place of the video, so the same call now opens the box and starts the
    // wait.
    SetPossessed(CurrencyType::AdTicket, 1);
    LabSlotActions::Act(slot);
    EXPECT_EQ(opened.Count(), 2);
    EXPECT_EQ(FreeSlot().slotStatus, Status::FreeWaiting);
}

} // namespace
} // namespace Tavrelo::Game
