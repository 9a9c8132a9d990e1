/*
 * Plays the tutorials on the real screens, from the first start to the guides and the story. The
 * script command "tutorial" with a mode runs that tutorial to its end, and with "to" and a number
 * it stops at that step with the overlay still up, so a test can try wrong taps, restarts or
 * resizes there. The step reached is kept in the player's progress and survives a restart, which
 * lets a later command carry on from it. Most tests bring the player to the point where a tutorial
 * may begin, run it through Follow and then check the model for what it should have left behind.
 */
#include "device/Settings.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "support/ExpectedError.h"
#include "tasks/rules/TutorialGuideDatabase.h"
#include "tasks/views/TutorialGuidePage.h"
#include "tasks/views/TutorialPage.h"
#include "ui/alerts/GardenScreenTest.h"
#include "worlds/rules/VillagerSlotModel.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {
namespace {

class TutorialScreen : public GardenScreenTest {
protected:
    // A player at home who has been through every tutorial but this one.
    void Prepare(TutorialPageMode mode, int kinds) {
        // This must come before MoveTo. The grant finishes all tutorials, and MoveTo then puts the
        // wanted one back to its first step; the other way round it would be finished again.
        Play(fmt::format("grant kinds {}\ngrant tutorials", kinds));
        TutorialProgress::MoveTo(mode, 1);
    }

    // Runs the tutorial from wherever it stands to its end, and fails if the overlay is still
    // there afterwards.
    void Follow(TutorialPageMode mode) {
        // When the variable is set, the command also gets a place for pictures: folder out and
        // mode Lab give "shots out/Lab-". Otherwise that part stays empty.
        const char* folder = std::getenv("LUMFERN_SHOTS");
        Play(fmt::format("tutorial {} {}", mode, folder ? fmt::format("shots {}/{}-", folder, mode) : ""));
        Play("expect-no TutorialCanvas");
    }

    // Plants through the dish page until no space is left, so it has to start at home with the
    // dish button free. The number of free spaces is read once, before the first tap, and one
    // plant goes into each.
    void FillTheWorld() {
        Play("tap DishBarButton");
        for (int room = Player().GetCurrentWorldEmptySpaceCount(); room > 0; --room) {
            Play("tap choose_content/**/WhiteBoard");
        }
        Play("tap choose_content/**/BoostButton\ntap CloseUIButton");
    }
};

// The parameter is the step of the main tutorial at which the game is restarted.
class RestartedTutorial : public TutorialScreen, public testing::WithParamInterface<int> {};

TEST_P(RestartedTutorial, TheMainOneStillEndsWithTwoDiscoveries) {
    // Wherever the restart falls, the tutorial must pick up again, reach step 43 and leave the
    // player with the same 4 plants.
    Play(fmt::format("tutorial Main to {}\nrestart\ntutorial Main\nexpect-state mainSteps 43", GetParam()));
    EXPECT_EQ(Player().GetAllPossessedPlantsCount(false), 4);
}

// The upper end is not included, so the restarts happen at steps 1 to 42. Step 43 is the end of
// the tutorial and leaves nothing to resume.
INSTANTIATE_TEST_SUITE_P(AtStep, RestartedTutorial, testing::Range(1, 43), testing::PrintToStringParamName());

// The canvas grows upwards on a tall phone and sideways on a tablet, and the lit spot must follow its target.
class ShapedTutorial : public TutorialScreen, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ShapedTutorial, TheMainOneAnswersOnlyWhereItsTargetIsShown) {
    // The shape is set in the options before the first Play, so the whole tutorial runs in it. The
    // next test resizes a running game instead.
    std::tie(m_options.game.windowWidth, m_options.game.windowHeight) = GetParam();
    Play("tutorial Main\nexpect-state mainSteps 43");
    EXPECT_EQ(Player().GetAllPossessedPlantsCount(false), 4);
}

TEST_F(TutorialScreen, TheLitSpotStaysOnItsTargetWhenTheWindowChangesShape) {
    Play("tutorial Main to 4\nwait 1s");
    // The node is looked up once, but both rectangles are measured again after each resize,
    // because their places on the screen change with it.
    const Node& target = Phone().Require("DishBarButton/circle");
    for (const auto& [width, height] : {std::pair(540, 1170), std::pair(828, 1104), std::pair(540, 960)}) {
        Phone().Resize(width, height);
        const Rect lit = Screen::RectOf(Phone().Require("TutorialCanvas/shade"));
        const Rect shown = Screen::RectOf(target);
        // With both opposite corners inside the lit area, the whole target is inside.
        EXPECT_TRUE(lit.Contains(shown.Min()) && lit.Contains(shown.Max())) << width << "x" << height;
    }
}

// The hand rests on the middle of what it points at, mirrored only where its step says so, and only that
// area answers.
TEST_F(TutorialScreen, TheHandAndTheClickAreaLieOnTheirTarget) {
    m_options.game.language = "es";
    // The same 3 to 4 shape as the 828 by 1104 window, but smaller.
    std::tie(m_options.game.windowWidth, m_options.game.windowHeight) = std::pair(540, 720);
    Play("tutorial Main to 30\nwait 1s");
    const Rect target = Screen::RectOf(Phone().Require("PlantUnlockButton"));
    const Rect area = Screen::RectOf(Phone().Require("TutorialCanvas/button"));
    const Node& hand = Phone().Require("TutorialCanvas/AnimationView");
    EXPECT_NEAR(Screen::RectOf(hand).Center().x, target.Center().x, 1);
    EXPECT_NEAR(Screen::RectOf(hand).Center().y, target.Center().y, 1);
    // A mirrored hand would have a negative horizontal scale, and this step does not ask for one.
    EXPECT_GT(hand.LocalScale().x, 0);
    EXPECT_NEAR(area.width, target.width, 1);
    EXPECT_NEAR(area.height, target.height, 1);
    EXPECT_NEAR(area.Center().x, target.Center().x, 1);
}

// A 9 to 16 window, a taller one and a 3 to 4 one, so the canvas is tested both when it grows
// upwards and when it grows sideways.
INSTANTIATE_TEST_SUITE_P(OnScreen, ShapedTutorial,
                         testing::Values(std::pair(540, 960), std::pair(540, 1170), std::pair(828, 1104)));

TEST_F(TutorialScreen, OnlyTheLitSpotAnswers) {
    // Another dish, the close button and the back key are all tried at a step that points
    // elsewhere. The dish page must stay open, nothing may be planted and the step must still be
    // 5.
    Play(R"(tutorial Main to 5
            wait 1s
            tap-over choose_content/**/Cell_1
            tap-over CloseUIButton
            back
            expect-no choose_content/**/BoostButton
            expect DishCanvas
            expect-state mainSteps 5)");
}

// A tap beside the plant, on the lit margin around it, is not taken; one on the plant is.
TEST_F(TutorialScreen, OnlyTheTargetItselfAnswers) {
    // Both taps aim at the same plant, the first at a point beside it and the second at the plant
    // itself. The second before each check gives a wrongly taken tap time to show as a changed
    // step.
    Play(R"(tutorial Main to 36
            wait 1s
            tap-at PlantCellSlot_03/PlantCellContent 100 165
            wait 1s
            expect-state mainSteps 36
            tap-over PlantCellSlot_03/PlantCellContent
            wait 1s
            expect-state mainSteps 37)");
}

TEST_F(TutorialScreen, AFullWorldTeachesStoring) {
    // Storing can be taught when there is no room left, so the world is filled after the player is
    // prepared. The tutorial puts one plant away, which leaves exactly one free space.
    Prepare(TutorialPageMode::PlantStorage, 4);
    FillTheWorld();
    Follow(TutorialPageMode::PlantStorage);
    EXPECT_EQ(Player().GetCurrentWorldEmptySpaceCount(), 1);
}

TEST_F(TutorialScreen, AnotherPlantThanTheOnePointedAtMayBeStored) {
    Prepare(TutorialPageMode::PlantStorage, 4);
    FillTheWorld();
    // The player drags a plant of their own choice at the step that asks for storing, and the
    // overlay must accept it and go away.
    Play(R"(tutorial PlantStorage to 3
            wait 500ms
            drag PlantCellSlot_03 WarehouseBarButton
            until-no TutorialCanvas)");
}

TEST_F(TutorialScreen, AfterARestartTheHomeButtonsStayLockedUntilThePlantIsStored) {
    Prepare(TutorialPageMode::PlantStorage, 4);
    FillTheWorld();
    // The overlay has to come back by itself after the restart. While it is up, a tap on the dish
    // button must do nothing; once the tutorial is played to its end, the same button opens the
    // page.
    Play(R"(tutorial PlantStorage to 3
            restart
            until-home
            until TutorialCanvas
            wait 1s
            tap-over DishBarButton
            wait 1s
            expect-no DishCanvas
            tutorial PlantStorage
            tap DishBarButton
            until DishCanvas)");
}

// The taps that open a page over home, and that page.
struct CoveringPage {
    const char* taps;
    const char* page;
};

// Each parameter opens one page over home before the storing tutorial begins.
class CoveredTutorial : public TutorialScreen, public testing::WithParamInterface<CoveringPage> {};

TEST_P(CoveredTutorial, StoringIsTaughtAtHomeEvenWhenAPageCoveredIt) {
    const auto [taps, page] = GetParam();
    Prepare(TutorialPageMode::PlantStorage, 4);
    Play(fmt::format("{}\nuntil {}", taps, page));
    // The world is filled by command here, since FillTheWorld taps its way from home and a page is
    // in the way. Slot indices start at 0 and the command counts from 1, hence the + 1.
    for (const int slot : Player().GetEmptySlotIndices(*Player().GetUserModel().CurrentWorld())) {
        Play(fmt::format("plant {} 1", slot + 1));
    }
    ASSERT_TRUE(TutorialPage::OpenTutorial(TutorialPageMode::PlantStorage));
    Follow(TutorialPageMode::PlantStorage);
    // The tutorial must have closed the page on its way, because its targets lie on the home
    // screen beneath.
    Play(fmt::format("expect-no {}", page));
}

// Pages that once stayed over home while its tutorial pointed beneath them.
INSTANTIATE_TEST_SUITE_P(ByPage, CoveredTutorial,
                         testing::Values(CoveringPage{"tap ShopBarButton", "SkinStoreCanvas"},
                                         CoveringPage{"tap BookBarButton", "BookCanvas"},
                                         CoveringPage{"open AchievementCanvas", "AchievementCanvas"}),
                         [](const testing::TestParamInfo<CoveringPage>& info) {
                             // The canvas names hold letters only, which suits a test name; the
                             // taps contain spaces and could not be used.
                             return std::string(info.param.page);
                         });

// The locked-slot tip stays beside the plants when the tutorial begins. Its hint opens a guide, which must
// not end up beneath the overlay, where the overlay's walls would cover its close button and it would cover
// the plants.
TEST_F(TutorialScreen, AGuideOpenedByATipDuringStoringCanBeClosed) {
    Prepare(TutorialPageMode::PlantStorage, 4);
    const WorldModel& world = *Player().GetUserModel().CurrentWorld();
    // The lowest, whose tip stands well inside the grid on every screen.
    int locked = std::ssize(world.Plants) - 1;
    // Walks back from the last slot to the nearest locked one, so it relies on the world having at
    // least one.
    while (Player().IsSlotUnlocked(locked, world)) {
        --locked;
    }
    // Slot names count from 1 and have two digits: index 8 is PlantCellSlot_09. The tip must be
    // open before the tutorial starts, as the test is about a tip that was already there.
    Play(fmt::format("tap PlantCellSlot_{:02}\nexpect TipAlert", locked + 1));
    // Fills the unlocked slots, so that the storing tutorial has its full world.
    for (const int empty : Player().GetEmptySlotIndices(world)) {
        Play(fmt::format("plant {} 1", empty + 1));
    }
    ASSERT_TRUE(TutorialPage::OpenTutorial(TutorialPageMode::PlantStorage));
    // Opening and closing the guide must not count as an answer to the tutorial, so the step is
    // still 3 and Follow can finish it from there.
    Play(R"(tutorial PlantStorage to 3
            wait 500ms
            tap TipAlert/**/Hint/Button
            until TutorialGuideCanvas
            wait 1s
            tap TutorialGuideCanvas/**/CloseUIButton
            until-no TutorialGuideCanvas
            expect-state storageSteps 3)");
    Follow(TutorialPageMode::PlantStorage);
    EXPECT_EQ(Player().GetCurrentWorldEmptySpaceCount(), 1);
}

TEST_F(TutorialScreen, TheBoostIsTaughtAndTheBackKeyLeavesItsAlertAlone) {
    Prepare(TutorialPageMode::SpeedBoost, 12);
    // At step 4 the alert is what the tutorial points at. If the back key closed it, the step
    // would lose its target.
    Play(R"(restart
            tutorial SpeedBoost to 4
            wait 500ms
            back
            expect AlertCanvas)");
    Follow(TutorialPageMode::SpeedBoost);
    // Exactly one use shows that the boost was neither skipped nor spent twice.
    EXPECT_EQ(Player().GetUserModel().boostTimerUsedCount, 1);
}

TEST_F(TutorialScreen, TheFirstOrderIsGrownAndDelivered) {
    // Prepare is not used here, so the tutorial starts without being moved to its first step by
    // hand.
    Play("grant kinds 6");
    const CustomDouble energy = Player().GetPossessedCurrency(CurrencyType::Energy);
    Follow(TutorialPageMode::TaskOrder);
    EXPECT_GT(Player().GetPossessedCurrency(CurrencyType::Energy), energy);
}

TEST_F(TutorialScreen, TheFirstOrderWaitsUntilThereIsRoomToPlantIt) {
    Prepare(TutorialPageMode::TaskOrder, 6);
    Player().GetUserModel().SetTutorialFinished(TutorialPageMode::TaskOrder, true);
    FillTheWorld();
    // With a full world the overlay must stay away even two seconds after the start. Storing one
    // plant makes room, and after the second restart Follow can play the tutorial to its end.
    Play(R"(restart
            until-home
            wait 2s
            expect-no TutorialCanvas
            drag PlantCellSlot_03 WarehouseBarButton
            wait 1s
            restart)");
    Follow(TutorialPageMode::TaskOrder);
}

TEST_F(TutorialScreen, ALateFirstOrderLetsThePlayerAnswerItsVideoOffer) {
    Play("grant kinds 15\ngrant adticket 1");
    // Starts late in the tutorial, with the steps before this one taken as done.
    TutorialProgress::MoveTo(TutorialPageMode::TaskOrder, 9);
    // The player accepts the offer in the middle of the tutorial. Waiting for the rewards to land
    // keeps them from overlapping with the steps Follow plays next.
    Play(R"(restart
            tutorial TaskOrder to 10
            wait 6s
            seed 1
            tap TutorialCanvas/button
            until CurrencyBuffAlertCanvas
            tap buttonSure
            until-no RewardFlight
            wait 3s)");
    Follow(TutorialPageMode::TaskOrder);
    // One finished order shows that the offer neither lost the delivery nor counted it twice.
    EXPECT_EQ(Player().GetUserModel().FinishedTaskOrderModelsCount, 1);
}

TEST_F(TutorialScreen, TheLabsFreeBoxIsOpened) {
    Play("grant kinds 18");
    Follow(TutorialPageMode::Lab);
}

TEST_F(TutorialScreen, APlantThatFillsWithEnergyDoesNotCutTheVillagersTripShort) {
    Prepare(TutorialPageMode::Villager, 22);
    Play("tap world_left\nwait 1s\nplant 1 3\nwait 30s");
    ASSERT_TRUE(TutorialPage::OpenTutorial(TutorialPageMode::Villager));
    Play("tutorial Villager to 5\nwait 1s");
    // The energy arrives while the villager is still away. The trip lasts 10 seconds and the
    // checks come about 8 seconds into it, so a step other than 5 would mean that the energy ended
    // the wait.
    TutorialProgress::ForceFirstEnergy();
    Play(R"(wait 7s
            expect-state villagerSteps 5
            tutorial Villager to 7)");
}

TEST_F(TutorialScreen, OnlyTheVillagersTutorialTripIsFree) {
    Prepare(TutorialPageMode::Villager, 22);
    ASSERT_TRUE(TutorialPage::OpenTutorial(TutorialPageMode::Villager));
    Follow(TutorialPageMode::Villager);
    // The tutorial ends on the dish page, which has to be closed before the villagers can be
    // reached. The next trip must have a price, checked once in the text on the button and once in
    // the model.
    Play(R"(tap DishCanvas/**/CloseUIButton
            until-no DishCanvas
            tap ExploreBarButton
            until villager_content/**/Cell_1/**/ActionButton
            expect villager_content/**/Cell_1/**/ActionButton *K)");
    const auto& slot = Player().GetUserModel().villagerSlotModels.front();
    EXPECT_GT(slot->researchPrice[CurrencyType::Energy], 0);
}

TEST_F(TutorialScreen, TheVillagersTutorialTripLastsTenSeconds) {
    Prepare(TutorialPageMode::Villager, 22);
    ASSERT_TRUE(TutorialPage::OpenTutorial(TutorialPageMode::Villager));
    // The trip is drawn when it starts; the page's reload right after makes it the tutorial's short one.
    Play("tutorial Villager to 5");
    const auto& slot = Player().GetUserModel().villagerSlotModels.front();
    ASSERT_EQ(slot->slotStatus, VillagersSlotStatus::Researching);
    EXPECT_EQ(slot->NeedSeconds, 10);
    // Eight seconds in, the 10 second trip must still be running; three more make 11, and it must
    // be over. The margins leave room for the time the script itself takes.
    Play("wait 8s");
    EXPECT_EQ(slot->slotStatus, VillagersSlotStatus::Researching);
    Play("wait 3s");
    EXPECT_EQ(slot->slotStatus, VillagersSlotStatus::ReseachingCompleted);
}

TEST_F(TutorialScreen, AWitheredPlantIsExplainedAtHome) {
    Prepare(TutorialPageMode::BurstWoods, 8);
    Player().GetUserModel().hasMergeBurstWoods = true;
    // The dish page is opened first on purpose, so the tutorial has to bring the player home. The
    // last line checks that it is closed and that its button works again.
    Play("tap DishBarButton");
    ASSERT_TRUE(TutorialPage::OpenTutorial(TutorialPageMode::BurstWoods));
    Follow(TutorialPageMode::BurstWoods);
    Play("expect-no DishCanvas\ntap DishBarButton\nuntil DishCanvas");
}

TEST_F(TutorialScreen, TheSecondWorldIsReachedEvenWithoutItsBadgeAndPopup) {
    Play("grant kinds 19");
    // Takes away the badge, so the tutorial has to find its way to the new world without it.
    Player().GetUserModel().IsShowWorldUnlockBadge = false;
    Follow(TutorialPageMode::UnlockWorld);
    Play("expect DishCanvas\nexpect-state unlockedWorldsCount 1");
}

TEST_F(TutorialScreen, AMissingTargetEndsTheOverlayAndGivesTheButtonsBack) {
    Prepare(TutorialPageMode::SpeedBoost, 12);
    // Closing the alert removes the target of step 4 while the overlay is waiting on it.
    Play("restart\ntutorial SpeedBoost to 4\nclose AlertCanvas");
    // Set up before the wait below, during which the overlay gives up and reports the step it was
    // stuck on.
    const ExpectedError error("Step 4 of the tutorial SpeedBoost");
    Play(R"(until-no TutorialCanvas
            tap SettingBarButton
            until SettingCanvas)");
}

TEST_F(TutorialScreen, EveryGuideTurnsThroughItsPicturesAndOnlyItsButtonRunsTheAction) {
    Play("grant tutorials");
    int closings = 0;
    for (TutorialGuideType guide : EnumValues<TutorialGuideType>()) {
        // The action is passed to every guide and just counts its calls. One guide is closed with
        // its button and the rest with the back key, so a total of 1 shows that going back does
        // not run it.
        TutorialGuidePage::OpenTutorialGuidePage(guide, [&closings] { ++closings; });
        Play("wait 400ms");
        // The button is tapped once less than there are pictures: with 4 pictures, 3 taps reach
        // the last one, where the button must be gone. A guide with a single picture skips the
        // loop.
        for (int picture = 1; picture < TutorialGuideDatabase::Instance().PictureCount(guide); ++picture) {
            // A text that begins with "tutorial." would be a key shown in place of its words.
            Play("expect-no TutorialGuideCanvas tutorial.*\ntap right_btn");
        }
        Play("expect-no TutorialGuideCanvas tutorial.*\nexpect-no right_btn");
        Look("TutorialGuideCanvas", fmt::format("guide-{}", guide));
        Play(guide == TutorialGuideType::Lab ? "tap TutorialGuideCanvas/**/CloseUIButton" : "back");
        Play("expect-no TutorialGuideCanvas");
    }
    EXPECT_EQ(closings, 1);
}

TEST_F(TutorialScreen, TapsHurryTheStoryToItsCloseButton) {
    Play("grant tutorials");
    // The first start already sets this flag, so it is cleared here to see that closing the story
    // sets it again.
    Player().GetUserModel().HasShowedStory = false;
    // Three taps are not enough to bring up the close button; the fourth is.
    Play(R"(open StoryCanvas
            tap Story
            tap Story
            tap Story
            expect-no Story/CloseUIButtonPanel
            tap Story
            expect Story/CloseUIButtonPanel
            tap Story/**/CloseUIButton
            expect-no StoryCanvas
            expect-state HasShowedStory true)");
}

// A new player's first start ends the story at once, without its page, and no later start ends it again.
TEST_F(TutorialScreen, TheStoryEndsOnceAtTheFirstStart) {
    const auto endings = [] {
        // The log is read afresh on each call, and a log that does not exist yet counts as no
        // endings.
        const std::string journal = Files::Read(Device::DataFolder() / "analytics.log").value_or("");
        return std::ranges::count_if(Split(journal, '\n'), [](std::string_view line) {
            return line.ends_with(" story_ends:story_page_finished:story_ends");
        });
    };
    Play("until-home\nexpect-no StoryCanvas\nexpect-state HasShowedStory true");
    EXPECT_EQ(endings(), 1);
    // The extra second gives a repeated ending time to reach the log before it is counted again.
    Play("restart\nuntil-home\nwait 1s\nexpect-no StoryCanvas");
    EXPECT_EQ(endings(), 1);
}

} // namespace
} // namespace Tavrelo::Game
