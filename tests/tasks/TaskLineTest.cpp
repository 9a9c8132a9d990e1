/*
 * Drives the task-line controller without a screen: messages raise the counters kept per guide
 * type in the user model, and controller calls claim tasks or move lines on. Each test starts with
 * an initialised controller and then brings the player to the wanted state. Progress lives in the
 * counters and not in the lines, so the expected values are what remains once a finished task's
 * requirement has been taken off.
 */
#include "support/PlayerTest.h"
#include "tasks/rules/TutorialTaskController.h"
#include "tasks/rules/TutorialTaskDatabase.h"

namespace Tavrelo::Game {
namespace {

using Line = TutorialTaskOrder;
using Guide = TutorialGuideType;

class TaskLineTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Lines().InitTutorialTaskController();
    }

    static TutorialTaskController& Lines() { return TutorialTaskController::Instance(); }
    // Hands out a reference into the model, so a test can set a counter as well as read it.
    static int& Counter(Guide type) { return Model().TutorialTaskProgress()[ToString(type)]; }
    static void FinishOrder() {
        Send(MessageType::TutorialTask_FinishedOrder, {{"Type", ToInt(Guide::CompleteOrder)}});
    }
};

TEST_F(TaskLineTest, ProgressCountsAfterTheMainTutorialWhileHomeIsShown) {
    // One order comes before the main tutorial is done and one while the controller is released,
    // so the counter must still be 0.
    FinishOrder();
    Grants::FinishTutorials();
    Lines().ReleaseTutorialTaskController();
    FinishOrder();
    EXPECT_EQ(Counter(Guide::CompleteOrder), 0);

    // A second call in a row must change nothing. If messages were then handled twice, the single
    // order below would count as 2 and the 300 energy as 600.
    Lines().InitTutorialTaskController();
    Lines().InitTutorialTaskController();
    FinishOrder();
    Send(MessageType::TutorialTask_ConverStepsFromPhone,
         {{"Type", ToInt(Guide::ConvertPhonesSteps)}, {"Energy", 300}});
    EXPECT_EQ(Counter(Guide::CompleteOrder), 1);
    EXPECT_EQ(Counter(Guide::ConvertPhonesSteps), 300);
}

TEST_F(TaskLineTest, WhatATaskDoesNotUseCarriesOverToTheNext) {
    Grants::FinishTutorials();
    for (int order = 0; order < 3; ++order) {
        FinishOrder();
    }
    EXPECT_TRUE(Lines().HasTaskFinishedOnLineTop());

    // The first task of this line takes 2 of the 3 orders and leaves 1. The second call finds 1 of
    // the 4 now required and must neither move the line nor lower the counter.
    Lines().ProgressLineUpdate(Line::Two);
    Lines().ProgressLineUpdate(Line::Two);
    EXPECT_EQ(Counter(Guide::CompleteOrder), 1);
    EXPECT_EQ(TutorialTaskDatabase::Instance().GetCurrentTask(Line::Two)->require, 4);
    EXPECT_FALSE(Lines().HasTaskFinishedOnLineTop());
}

TEST_F(TaskLineTest, ALineShowsAsNewOnceWithTheProgressMadeBefore) {
    Grants::Kinds(6);
    // Counted while no line shows it. Nothing is finished at 6 kinds, but at 12 the line appears
    // with its task already done.
    Counter(Guide::PlayRubyADs) = 1;
    Lines().RefreshNewTaskLine();
    EXPECT_EQ(Model().hasLine4Display, TutorialTaskController::LINE_HIDDEN);
    EXPECT_FALSE(Lines().HasTaskFinishedOnLineTop());

    Grants::Kinds(12);
    Model().hasLine7Display = TutorialTaskController::LINE_SEEN;
    Lines().RefreshNewTaskLine();
    EXPECT_THAT((std::array{Model().hasLine4Display, Model().hasLine5Display, Model().hasLine6Display,
                            Model().hasLine7Display, Model().hasLine8Display}),
                testing::ElementsAre(1, 0, 0, 2, 1));
    EXPECT_TRUE(Lines().HasTaskFinishedOnLineTop());
}

TEST_F(TaskLineTest, CountingStopsWhenEveryLineIsClaimed) {
    Grants::FinishTutorials();
    for (Guide type : EnumValues<Guide>()) {
        Counter(type) = 250;
    }
    // A line holds three tasks, and 250 covers them all, so each round finishes one task per line
    // and AllClear turns true after the third.
    for (int claim = 0; claim < 3; ++claim) {
        EXPECT_FALSE(Lines().AllClear());
        for (Line line : EnumValues<Line>()) {
            Lines().ProgressLineUpdate(line);
        }
    }
    EXPECT_TRUE(Lines().AllClear());
    // With all lines claimed this order is ignored: the counter stays at 250 - 12 = 238 and does
    // not become 239.
    FinishOrder();
    EXPECT_EQ(Counter(Guide::CompleteOrder), 250 - 2 - 4 - 6);
}

// The claim pays and tells the list, which moves the line on; an unfinished task neither pays nor tells.
TEST_F(TaskLineTest, AClaimPaysOnlyForAFinishedTaskAndLeavesTheListToMoveOn) {
    Grants::FinishTutorials();
    SetPossessed(CurrencyType::Ruby, 0);
    Counter(Guide::CompleteOrder) = 3;
    const MessageLog sent({MessageType::Model_CurrencyChanged, MessageType::TutorialTask_Claim,
                           MessageType::TutorialTask_UpdateTask});
    // The claim pays 1 ruby but leaves the counter at 3, because taking off the requirement
    // belongs to ProgressLineUpdate.
    Lines().ClaimReward(Line::Two);
    EXPECT_THAT(sent.Types(), testing::ElementsAre(MessageType::Model_CurrencyChanged, testing::_, testing::_,
                                                   MessageType::TutorialTask_Claim));
    EXPECT_THAT(sent.Types(), testing::Not(testing::Contains(MessageType::TutorialTask_UpdateTask)));
    EXPECT_EQ(sent.Last().Get<int>("Line"), ToInt(Line::Two));
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 1);
    EXPECT_EQ(Counter(Guide::CompleteOrder), 3);

    // Moving on takes 2 and leaves 1 of the 4 needed, so the second claim fails. UpdateTask being
    // the last message shows that no further claim was announced.
    Lines().ProgressLineUpdate(Line::Two);
    Lines().ClaimReward(Line::Two);
    EXPECT_EQ(sent.Types().back(), MessageType::TutorialTask_UpdateTask);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 1);
    EXPECT_EQ(Counter(Guide::CompleteOrder), 1);
}

} // namespace
} // namespace Tavrelo::Game
