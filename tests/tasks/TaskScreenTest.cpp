/*
 * Plays the order, task, achievement and lab pages by script and compares what they show with the
 * player's model. A test first grants kinds, finished tutorials and rubies, then often writes the
 * rare state straight into the model before it opens the page, so that the page is built from it.
 * Script steps run in order, and their waits give animations and page changes time to end before
 * the next tap. Several tests go back to the model afterwards, because a page can look right while
 * the reward or the stored state is wrong.
 */
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "lab/rules/LabIngrediantModel.h"
#include "lab/rules/LabPowerupModel.h"
#include "lab/rules/LabSlotModel.h"
#include "tasks/rules/TaskDailyModel.h"
#include "tasks/rules/TaskOrderController.h"
#include "tasks/rules/TaskOrderModel.h"
#include "tasks/rules/TutorialGuideType.h"
#include "tasks/rules/TutorialTaskController.h"
#include "tasks/views/board/TutorialTaskPage.h"
#include "tasks/views/orders/TaskHeaderView.h"
#include "ui/alerts/GardenScreenTest.h"

namespace Tavrelo::Game {
namespace {

// The states of the order, task and lab pages that take a player days to reach.
class TaskScreen : public GardenScreenTest {
protected:
    // The number of kinds decides what is open to the player: 12 show the task lines without the
    // daily tab, for instance, and 38 open the daily tasks. The script ends without opening a
    // page, so each test finds its own way in.
    void Begin(int kinds) {
        Play(fmt::format("grant kinds {}\ngrant tutorials\ngrant ruby 900\nwait 1s", kinds));
    }

    static UserModel& Model() { return Player().GetUserModel(); }
    // Places count from 1, like the Cell_1 names on the page, while the list counts from 0. A
    // place beyond the list throws instead of reading past its end.
    static TaskOrderModel& Order(int place) { return *Model().UnFinishedTaskOrderModels_v2.at(place - 1); }
    // The id has a fixed 0 before the level, so this works for levels of one digit: 3 gives
    // lab_ingrediant_03.
    static std::shared_ptr<LabIngrediantModel> Flask(int level) {
        return std::make_shared<LabIngrediantModel>(fmt::format("lab_ingrediant_0{}", level));
    }
};

TEST_F(TaskScreen, AFullLabWarnsBeforeAFlaskIsLost) {
    Begin(19);
    // The lab is filled with level 3 flasks while the order pays a level 1 flask, so the check at
    // the end can tell from the ids whether a slot was overwritten.
    Player().StartLabResearch({Flask(3), Flask(3), Flask(3)});
    Order(3).IngrediantModels = {Flask(1)};
    Play(R"(tap TaskBarButton
            swipe order_content 0 700
            wait 1s
            tap Cell_3/**/finishNowButton
            until AlertCanvas)");
    Look("AlertCanvas", "orders-lab-full");
    // The left button backs out: no reward flies and the order can still be finished. The right
    // button goes through with it, which is seen when the place starts its waiting time.
    Play(R"(tap AlertCanvas/**/LeftButton
            expect-no RewardFlight
            tap Cell_3/**/finishNowButton
            tap AlertCanvas/**/RightButton
            until Cell_3/**/timeText)");
    for (const auto& slot : Model().labResearchSlots_v2) {
        EXPECT_EQ(slot->ingrediantModel->configId, "lab_ingrediant_03");
    }
}

TEST_F(TaskScreen, AWaitingOrderKeepsItsSecretsUntilItIsRevealed) {
    Begin(12);
    // Finishing the order makes its place wait. A tap on the rewards must then open no tip, since
    // that would give the hidden content away. After the ad ticket is used, the progress reads 0
    // of 1 and no question mark is left among the rewards. The star in the progress pattern covers
    // the colour tag in front of the number.
    Play(R"(tap TaskBarButton
            tap Cell_1/**/finishNowButton
            until Cell_1/**/timeText
            grant adticket 1
            tap Cell_1/content/left/rewards
            expect-no TapAlert
            tap Cell_1/**/WhiteBoard
            tap TaskDishUnknownAlertCanvas/**/btn_AdTicket
            until Cell_1/**/progress "*0</color>/1"
            expect-no Cell_1/**/rewards "+[?]")");
    Look("TaskCanvas", "orders-revealed");
}

TEST_F(TaskScreen, TheBonusTipMovesFromOrderToOrder) {
    Begin(12);
    // The second tap lands while the first tip is still open. It has to move the tip to the other
    // order at once, so the text goes from energy to gems without a tap in between to close it.
    Play(R"(tap TaskBarButton
            swipe order_content 0 500
            wait 1s
            tap Cell_2/content/left/rewards
            until TapAlert/**/DescText "*energy*"
            wait 300ms
            tap-over Cell_3/content/left/rewards
            until TapAlert/**/DescText "*gems*")");
    Look("TaskCanvas", "orders-tip");
    // Any other touch only puts the tip away.
    Play(R"(tap-over Cell_3/**/finishNowButton
            wait 300ms
            expect-no TapAlert/root
            expect-no RewardFlight
            expect Cell_3/**/finishNowButton)");
}

TEST_F(TaskScreen, TheLastPlaceAsksForWitheredPlantsAndCannotBeBought) {
    Begin(26);
    // The list is longer than the screen, and the pause after each swipe lets it come to rest
    // before the next one or the check.
    Play(R"(tap TaskBarButton
            wait 500ms
            repeat 3 swipe order_content 0 700; wait 1s
            expect Cell_6/**/rewards +7
            expect-no Cell_6/**/finishNowButton)");
    Look("TaskCanvas", "orders-withered");
    // The board of this place leads to the book, and going back must return to the orders and not
    // to home.
    Play("tap Cell_6/**/WhiteBoard\nuntil BookCanvas\nwait 500ms\nback\nuntil-no BookCanvas\nexpect "
         "TaskCanvas");
}

TEST_F(TaskScreen, TheWeeksLastTaskOpensOneSeedBagForEachWorld) {
    Begin(38);
    // Every task is reset first, so that none counts as claimed, and then gets 20, enough to make
    // its row ready to submit.
    for (const auto& task : Model().TaskDailyModels()) {
        task->ResetState();
        task->currentQuantity = 20;
    }
    const auto last = Model().TaskDailyModels().back();
    const size_t worlds = Model().Worlds().size();
    // The six rounds claim the rows above the last one, swiping on after each, and the final swipe
    // brings the last row into view.
    Play(R"(tap tutorialtask_button
            tap TutorialTaskCanvas/**/item_2
            repeat 6 tap daily_content/**/submit_button; swipe daily_content 0 200; wait 1s
            swipe daily_content 0 600
            wait 1s)");
    Look("TutorialTaskCanvas", "tasks-seed-bags");
    // The last row gives one bag per claim and stays claimable until there has been one for each
    // world. With two worlds the flag is still false before the second claim and true after it,
    // when the button goes away.
    for (size_t bag = 0; bag < worlds; ++bag) {
        EXPECT_FALSE(last->isReceiveAward);
        Play("tap daily_content/**/submit_button\nwait 6s");
        // Stops the test here, because the next script closes this canvas and needs it open.
        ASSERT_TRUE(UIManager::Instance().HasOpenUI(UIType::SeedsPackageCanvas));
        Play("close SeedsPackageCanvas\nwait 500ms");
    }
    EXPECT_TRUE(last->isReceiveAward);
    Play("expect-no daily_content/**/submit_button");
}

TEST_F(TaskScreen, TheWeeksRowsCountInTheirTextsAndMarkWhatIsStillMissing) {
    Begin(38);
    const auto& tasks = Model().TaskDailyModels();
    // Three cases side by side: the first row is left untouched at 0 of 1, the second is one short
    // at 19 of 20, and the third is full and already paid, so it shows the word Claimed instead of
    // numbers.
    tasks.at(1)->currentQuantity = 19;
    tasks.at(2)->currentQuantity = 20;
    tasks.at(2)->isReceiveAward = true;
    Play("tap tutorialtask_button\ntap TutorialTaskCanvas/**/item_2\nwait 1s");
    const std::vector<std::pair<std::string, std::string>> rows{
        {"Share a plant with someone", "<color=#E17032FF>0</color>/1"},
        {"Send villagers on 20 trips", "<color=#E17032FF>19</color>/20"},
        {"Deliver 20 orders that pay energy", "<color=#83ca4c>Claimed</color>"},
    };
    for (const auto& [description, progress] : rows) {
        // Names the row in a failure message, as the checks are the same for all three.
        SCOPED_TRACE(description);
        // The row is found by its description, and the quotes keep the spaces in it together. None
        // of the rows may offer a submit button: two are unfinished and one is already paid.
        Play(fmt::format("expect \"row:{0}/**/progress_text\" \"{1}\"\n"
                         "expect-no \"row:{0}/**/submit_button\"",
                         description, progress));
    }
}

TEST_F(TaskScreen, AnOrderThatOpensWhileAVideoPlaysIsDrawnOnceTheVideoIsDismissed) {
    Begin(12);
    Play("tap TaskBarButton\ntap Cell_1/**/finishNowButton\nuntil Cell_1/**/timeText");
    // Copied before the replacement, so that the message below can still name the order that was
    // waiting.
    const auto waiting = Model().UnFinishedTaskOrderModels_v2.at(0);
    // From here until the dismissal the page must hold back its redraw. Both messages in between
    // ask for one, yet the old waiting time has to stay on screen.
    Send(MessageType::View_Ads_Started);
    Player().GetTaskOrderController().ReplaceWaitingOrder(waiting);
    Send(MessageType::View_Task_WaitingOrderEnd, {{"TaskOrder", waiting}});
    Send(MessageType::AD_VideoAvailabilityChanged);
    Play("wait 500ms\nexpect Cell_1/**/timeText");
    // The dismissal must make up for the redraw held back, and the new order appears with its
    // submit button.
    Send(MessageType::View_Ads_Dismissed);
    Play("wait 500ms\nexpect-no Cell_1/**/timeText\nexpect Cell_1/**/submitButton");
}

TEST_F(TaskScreen, AnAchievementEndsWithItsLastLevel) {
    Begin(6);
    // Enough plants for the last level, so ten taps in a row can claim one level after another.
    // Together they pay 60 rubies, after which a check mark takes the place of the button.
    Model().PlantsCountGeneratedFromDish = 720;
    const CustomDouble rubies = Player().GetPossessedCurrency(CurrencyType::Ruby);
    Play(R"(tap tutorialtask_button
            expect-no TutorialTaskCanvas/**/item_2
            tap TutorialTaskCanvas/**/item_3
            repeat 10 tap achievement_content/**/Cell_1/**/rewardButton
            wait 2s
            expect achievement_content/**/Cell_1/**/checkImage
            expect-no achievement_content/**/Cell_1/**/rewardButton)");
    EXPECT_EQ(Player().GetPossessedCurrency(CurrencyType::Ruby), rubies + 60);
    Look("TutorialTaskCanvas", "tasks-achievement-complete");
}

TEST_F(TaskScreen, TheTaskButtonBeatsUntilItsPageIsOpened) {
    Begin(6);
    Model().hasOpendTutorialTaskPage = true;
    Model().TutorialLineProgress()["Two"] = 3;
    Model().TutorialLineProgress()["Three"] = 2;
    // The restart builds the home screen anew from the values just written to the model.
    Play("restart\nuntil-home");
    // The button swells and shrinks, so a single reading could fall between two beats. Forty
    // samples 50 ms apart cover about two seconds, and the largest is kept. A resting button gives
    // exactly 1.
    const auto largestScale = [this] {
        float largest = 0;
        for (int sample = 0; sample < 40; ++sample) {
            Play("wait 50ms");
            largest = std::max(largest, Phone().Require("tutorialtask_button").LocalScale().x);
        }
        return largest;
    };
    EXPECT_GT(largestScale(), 1.1f);
    Play("tap tutorialtask_button\nuntil task_content\nwait 300ms\nexpect-no task_content/**/desc");
    Play("back");
    EXPECT_FLOAT_EQ(largestScale(), 1);
}

// Opening the page sees the lines that were new, and those its list shows for the first time; a line that is
// not yet visible (five, without energy spent) stays unshown, and a second opening changes nothing.
TEST_F(TaskScreen, OpeningTheTaskPageSeesItsNewLines) {
    Begin(12);
    Model().hasLine4Display = TutorialTaskController::LINE_NEW;
    Model().hasLine7Display = TutorialTaskController::LINE_HIDDEN;
    for (int opening = 0; opening < 2; ++opening) {
        TutorialTaskPage::OpenTutorialTaskPage();
        Play("until task_content/**/desc\nback\nuntil-home");
        EXPECT_THAT((std::array{Model().hasLine4Display, Model().hasLine5Display, Model().hasLine6Display,
                                Model().hasLine7Display, Model().hasLine8Display}),
                    testing::ElementsAre(2, 0, 0, 2, 2));
    }
    Play("expect-no tutorialtask_button/new");
}

// The page opens on the task lines while one is left after the main tutorial, then on the daily tasks once
// 38 kinds open them, and otherwise on the achievements; a tab with nothing behind it is not shown.
TEST_F(TaskScreen, ThePageOpensOnTheFirstTabThatHasSomethingToShow) {
    // Opens the page and leaves it open, so the caller must go back home before the next use. The
    // hidden tabs are read one character at a time: "12" means item_1 and item_2, not a twelfth
    // item.
    const auto opensOn = [this](std::string_view content, std::string_view hiddenTabs) {
        TutorialTaskPage::OpenTutorialTaskPage();
        Play(fmt::format("until TutorialTaskCanvas/**/{}\nwait 300ms", content));
        for (const std::string_view other : {"task_content", "daily_content", "achievement_content"}) {
            if (other != content) {
                Play(fmt::format("expect-no TutorialTaskCanvas/**/{}", other));
            }
        }
        for (const char tab : hiddenTabs) {
            Play(fmt::format("expect-no TutorialTaskCanvas/**/TabBar/item_{}", tab));
        }
    };
    Begin(12);
    opensOn("task_content", "2");
    Play("back\nuntil-home");

    // Three rounds with 250 in each counter clear all the lines. The daily tasks are still closed
    // at 12 kinds, so the achievements are the one tab left.
    for (const TutorialGuideType type : EnumValues<TutorialGuideType>()) {
        Model().TutorialTaskProgress()[ToString(type)] = 250;
    }
    for (int claim = 0; claim < 3; ++claim) {
        for (const TutorialTaskOrder line : EnumValues<TutorialTaskOrder>()) {
            TutorialTaskController::Instance().ProgressLineUpdate(line);
        }
    }
    // The next two openings mean nothing while a task line is left, so the test stops here in that
    // case.
    ASSERT_TRUE(TutorialTaskController::Instance().AllClear());
    opensOn("achievement_content", "12");
    Look("TutorialTaskCanvas", "tasks-achievements-first");
    Play("back\nuntil-home\ngrant kinds 38\nrestart\nuntil-home");
    opensOn("daily_content", "1");
}

TEST_F(TaskScreen, TheLargestFlaskFitsItsPageAndAFinishedPowerupSaysMax) {
    Begin(19);
    Player().GetPowerupModelForConfigId("lab_powerup_01")->powerupLevel = 10;
    Play(R"(tap LabBarButton
            tap LabSlotView[6]/**/bottom
            until AlertCanvas
            tap AlertCanvas/**/RightButton
            until LabOpenBoxCanvas/**/currencyBar
            expect LabOpenBoxCanvas/**/colume2)");
    Look("LabOpenBoxCanvas", "lab-largest-box");
    Play("tap LabOpenBoxCanvas/root\nuntil PowerupUpgradeDailog");
    // The number of presses needed is not fixed, so the loop goes on until the canvas is gone. The
    // limit of 40, about 8 seconds, lets a page that never closes fail at the check below instead
    // of hanging the test.
    for (int press = 0; press < 40 && UIManager::Instance().HasOpenUI(UIType::PowerupUpgradeCanvas);
         ++press) {
        Play("back\nwait 200ms");
    }
    Play(R"(expect-no PowerupUpgradeDailog
            tap LabCanvas/**/item_2
            until "row:Cosy Cloche/**/LabPowerupView[1]/**/progressText" MAX
            tap "row:Cosy Cloche/**/LabPowerupView[1]/**/content/icon"
            until TapAlert/**/LevelText "*-68%*")");
    Look("LabCanvas", "lab-max");
}

TEST_F(TaskScreen, AHeadersPlateFitsItsTitle) {
    Play("until-home\nshow prefab_task/TaskHeaderView");
    auto& header = Phone().Require("TaskHeaderView").Require<TaskHeaderView>();
    header.UpdateContents("Orders");
    const float narrow = header.Child("Image").Width();
    header.UpdateContents("Orders from far away");
    // A plate that ignored its title would fail here: at a constant 200 it would have to be wider
    // than 2 * (200 - 80) = 240.
    EXPECT_GT(header.Child("Image").Width(), 2 * (narrow - 80));
}

} // namespace
} // namespace Tavrelo::Game
