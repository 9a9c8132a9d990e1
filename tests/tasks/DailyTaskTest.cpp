/*
 * Checks the seven daily tasks: which events advance them, when they are renewed, and what
 * claiming pays. Events arrive as messages or by a direct call to the controller, and the results
 * are read from the tasks in the model. The last task is fed by the others, as it counts how many
 * of them are finished.
 */
#include "support/PlayerTest.h"
#include "tasks/rules/TaskDailyController.h"
#include "tasks/rules/TaskDailyModel.h"
#include "tasks/rules/TaskOrderModel.h"
#include "tasks/rules/TutorialConfigDatabase.h"
#include "worlds/rules/SeedBagModel.h"

namespace Tavrelo::Game {
namespace {

class DailyTaskTest : public PlayerTest {
protected:
    static TaskDailyController& Daily() { return User().GetTaskDailyController(); }
    // Relies on the list of tasks following the order of the enum; at() throws if a task is
    // missing.
    static TaskDailyModel& Task(TaskDailyType type) { return *Model().TaskDailyModels().at(ToInt(type)); }

    static std::vector<int> Progress() {
        std::vector<int> progress;
        for (const auto& task : Model().TaskDailyModels()) {
            progress.push_back(task->currentQuantity);
        }
        return progress;
    }

    static void CompleteOrder(TaskOrderType type) {
        Send(MessageType::Model_Complete_Order, {{"TaskOrder", std::make_shared<TaskOrderModel>(type)}});
    }
};

TEST_F(DailyTaskTest, EventsCountTowardsTheirTasksFromThe38thKindOn) {
    Grants::Kinds(37);
    Send(MessageType::ShareGame_ClickShareButton);
    // The share sent with 37 kinds is not made up for once the 38th is there.
    Grants::Kinds(38);
    EXPECT_THAT(Progress(), testing::Each(0));

    for (TaskOrderType type : {TaskOrderType::Normal, TaskOrderType::Advertise_Normal,
                               TaskOrderType::High_Normal, TaskOrderType::WitheredPlantOrder}) {
        CompleteOrder(type);
    }
    Send(MessageType::ShareGame_ClickShareButton);
    Send(MessageType::Villager_BeginResearch);
    Send(MessageType::Model_Social_TaskOrder_DonateSuccessed);
    Send(MessageType::Model_BuyTheSeedPiece);
    EXPECT_THAT(Progress(), testing::ElementsAre(1, 1, 2, 1, 1, 1, 1));
    EXPECT_EQ(Daily().GetCompleteDailyCount(), 1);
}

TEST_F(DailyTaskTest, FinishingTheSixClaimedOrNotFinishesTheSeventh) {
    Grants::Kinds(38);
    const MessageLog finished(MessageType::Model_TaskDaily_Updated);
    for (TaskDailyType type : EnumValues<TaskDailyType>()) {
        // 25 events overshoot the highest target, 20, so this also shows that a quantity stops at
        // its target.
        for (int event = 0; event < 25 && type != TaskDailyType::TaskComplete; ++event) {
            Daily().OnCompleteTaskDaily(type);
        }
        // One task is marked as claimed and the rest are not, and all six have to count.
        Task(TaskDailyType::ShareGame).isReceiveAward = true;
    }
    EXPECT_THAT(Progress(), testing::ElementsAre(1, 20, 20, 15, 20, 12, 6));
    EXPECT_EQ(finished.Count(), 6);
    EXPECT_EQ(Daily().GetCompleteDailyCount(), 6);
}

TEST_F(DailyTaskTest, MondayBringsFreshTasksAndABagForEachWorld) {
    Grants::Kinds(38);
    Send(MessageType::Villager_BeginResearch);
    Grants::Kinds(40);
    // A test begins on a Wednesday, so this reload lands on Thursday and the one after it on
    // Monday. The kinds added in between leave the two bags as they are until Monday, which brings
    // three.
    Reload(86400);
    EXPECT_EQ(Task(TaskDailyType::SendResident).currentQuantity, 1);
    EXPECT_EQ(Task(TaskDailyType::TaskComplete).rewardSeedBags.size(), 2u);

    Reload(4 * 86400);
    EXPECT_THAT(Progress(), testing::Each(0));
    const TaskDailyModel& last = Task(TaskDailyType::TaskComplete);
    EXPECT_THAT(last.seedbagsWorldIDs, testing::ElementsAre("world_greenbelt", "world_desert", "world_sea"));
    EXPECT_EQ(last.rewardSeedBags.at(2)->level, 4);
}

TEST_F(DailyTaskTest, The38thKindAloneBringsTheNotice) {
    Grants::Kinds(37);
    Model().ShowNEWOnTaskIcon = false;
    World().AddPossessedPlantConfigId(Kind(19, 2).ConfigId);
    EXPECT_TRUE(Model().ShowNEWOnTaskIcon);
    EXPECT_FALSE(IsAlertOpen());

    // The mark on the icon comes with the kind itself, but the alert waits until the page for the
    // new plant is closed.
    Send(MessageType::View_Plant_CollectedNewTypePlant_Closed);
    Model().SetTutorialFinished(TutorialPageMode::Villager, false);
    PressAlert("LeftAction");
    EXPECT_FALSE(IsAlertOpen());
    EXPECT_EQ(TutorialConfigDatabase::Instance().GetMode(), TutorialPageMode::Villager);

    Grants::Kinds(39);
    Send(MessageType::Model_Plant_CollectedNewTypePlant);
    Send(MessageType::View_Plant_CollectedNewTypePlant_Closed);
    EXPECT_FALSE(IsAlertOpen());
}

TEST_F(DailyTaskTest, ATaskPaysOnceAndOnlyAtItsTarget) {
    Grants::Kinds(38);
    SetPossessed(CurrencyType::Ruby, 0);
    // One below the target of 20, so the single order further down reaches it.
    Task(TaskDailyType::EnergyTask).currentQuantity = 19;
    Daily().ClaimReward(TaskDailyType::EnergyTask);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 0);

    CompleteOrder(TaskOrderType::Normal);
    Daily().ClaimReward(TaskDailyType::EnergyTask);
    Daily().ClaimReward(TaskDailyType::EnergyTask);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 10);
}

TEST_F(DailyTaskTest, TheSeventhTaskOpensOneBagForEachClaim) {
    Grants::Kinds(39);
    TaskDailyModel& task = Task(TaskDailyType::TaskComplete);
    // Leaves the task with three bags for the kinds held now, one for each claim below.
    task.ResetState();
    task.currentQuantity = 6;
    for (const size_t bagsLeft : {2, 1, 0}) {
        EXPECT_FALSE(task.isReceiveAward);
        Daily().ClaimReward(TaskDailyType::TaskComplete);
        EXPECT_EQ(task.rewardSeedBags.size(), bagsLeft);
        EXPECT_TRUE(IsOpen(UIType::SeedsPackageCanvas));
        // Closed each round, so that finding the page open again proves that the next claim opened
        // it.
        Close(UIType::SeedsPackageCanvas);
    }
    EXPECT_TRUE(task.isReceiveAward);
}

} // namespace
} // namespace Tavrelo::Game
