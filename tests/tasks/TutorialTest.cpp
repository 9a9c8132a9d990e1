/*
 * Checks the tutorial tables, the conditions under which a tutorial may begin, and the choice of
 * the step at which an interrupted one resumes. The tables are read through Steps(), a shared
 * instance that holds one selected mode, while the saved step numbers and finished flags are kept
 * in Model(). The tests set that state, call TutorialProgress, TutorialPage or the tables
 * themselves, and compare the answer with literal values. Step numbers are written out in several
 * tests, so a step inserted in a table shifts the expectations of all that follow it there.
 */
#include "energy/rules/EnergyModel.h"
#include "framework/UIManager.h"
#include "support/PlayerTest.h"
#include "tasks/rules/TutorialConfigDatabase.h"
#include "tasks/rules/TutorialProgress.h"
#include "tasks/views/TutorialPage.h"

#include <limits>

namespace Tavrelo::Game {
namespace {

using Mode = TutorialPageMode;
using Operation = TutorialStepOperation;

class TutorialTest : public PlayerTest {
protected:
    // Returns the shared instance, so a mode chosen with SetMode stays chosen for later calls that
    // name no mode.
    static TutorialConfigDatabase& Steps() { return TutorialConfigDatabase::Instance(); }

    // Clears the finished flag before asking, because MayBegin can set it, as the UnlockWorld case
    // further down shows. A false answer therefore comes from the number of kinds or the other
    // state of the player, and not from a flag left by an earlier call. The grant comes first,
    // since the answer depends on it.
    static bool IsDueAt(int kinds, Mode mode) {
        Grants::Kinds(kinds);
        Model().SetTutorialFinished(mode, false);
        return TutorialProgress::MayBegin(mode);
    }
};

TEST_F(TutorialTest, SavedStepNumbersKeepTheirMeaning) {
    std::vector<int> lengths;
    for (Mode mode : EnumValues<Mode>()) {
        lengths.push_back(Steps().GetTotalSteps(mode));
    }
    // The numbers follow the order of the Mode values, so a reordered enum fails here as well as a
    // changed table. A saved game holds a bare step number per mode, and a table that grows or
    // shrinks gives the saved numbers another meaning.
    EXPECT_THAT(lengths, testing::ElementsAre(42, 7, 4, 6, 13, 9, 4, 9, 10));
    // Nine modes have the values 0 to 8, so 9 is the first value outside the enum. It yields an
    // empty table and not an error.
    EXPECT_EQ(Steps().GetTotalSteps(Mode{9}), 0);
    // Steps count from 1, so in the main table of 42 both 0 and 43 are outside and give null.
    // Callers must test the pointer before they use a number that may be out of range.
    EXPECT_EQ(Steps().GetConfigByStep(0), nullptr);
    EXPECT_EQ(Steps().GetConfigByStep(43), nullptr);

    Model().SetTutorialStep(Mode::Main, 21);
    EXPECT_EQ(Steps().GetCurrentRunningStep()->gScriptTargetObjectName, "plant_greenbelt_05");
    // Step 21 has the place Top in the rows of the last test, which ties Top to 575.
    EXPECT_EQ(Steps().GetDailogLocation(Steps().GetCurrentRunningStep()->gDescLocation), 575);
    // The running step is found from two things: the mode selected in Steps() and the number saved
    // for that mode. Both have to be set, or the lookup would still read the main table.
    Steps().SetMode(Mode::PlantStorage);
    Model().SetTutorialStep(Mode::PlantStorage, 3);
    EXPECT_EQ(Steps().GetCurrentRunningStepsOperation(), Operation::Drag);
}

TEST_F(TutorialTest, EveryTutorialGivesTheHomeButtonsBackAndEveryClickHasATarget) {
    for (Mode mode : EnumValues<Mode>()) {
        // Follows the button state through the table. It starts as true, so the first step must be
        // the one that switches the buttons off, or the check in the else branch fails. For the
        // same reason no ordinary step can follow the one that switches them back on.
        bool buttonsWork = true;
        for (int number = 1; number <= Steps().GetTotalSteps(mode); ++number) {
            SCOPED_TRACE(fmt::format("{} {}", mode, number));
            const TutorialStepConfig& step = *Steps().GetConfigByStep(number, mode);
            if (step.gOperation == Operation::ChangeHomepageButtonsState) {
                buttonsWork = step.gHomepageButtonsState;
            } else {
                EXPECT_FALSE(buttonsWork);
            }
            if (step.gOperation == Operation::Click) {
                // A click step is described by these four strings together, and one left empty
                // fails the test with the mode and number from the trace.
                EXPECT_THAT((std::array{step.gScriptTargetObjectName, step.gClassTypeName, step.gActionName,
                                        step.gSizeTargetObjectPath}),
                            testing::Each(testing::Ne("")));
            }
        }
        // Reached with false if a table ends without switching the buttons on, which would leave
        // the home page dead after the tutorial.
        EXPECT_TRUE(buttonsWork) << ToString(mode);
    }
}

TEST_F(TutorialTest, AnInterruptedTutorialResumesWhereItCanBePlayed) {
    // Entry n is the step at which a player who left at step n resumes. Rollback follows the
    // method of the step it stands on until it reaches one that stays: main step 6 goes back to 5
    // and then to 4, while main step 33 goes forward through 34 to 35. The main row has 43 entries
    // for 42 steps, the last being the number saved after the end.
    const std::pair<Mode, std::vector<int>> resumeSteps[] = {
        {Mode::Main, {1,  2,  3,  4,  4,  4,  4,  4,  4,  11, 11, 13, 13, 13, 13, 17, 17, 18, 19, 20, 20, 20,
                      20, 20, 20, 27, 27, 29, 29, 29, 29, 35, 35, 35, 35, 36, 37, 37, 40, 40, 41, 42, 43}},
        {Mode::StepCollection, {1, 2, 7, 7, 7, 7, 7}},
        {Mode::SpeedBoost, {1, 2, 3, 3, 6, 6}},
        {Mode::TaskOrder, {1, 2, 3, 3, 3, 3, 9, 9, 9, 9, 13, 13, 13}},
        {Mode::UnlockWorld, {1, 2, 3, 3, 3, 7, 7, 8, 9}},
        {Mode::Lab, {1, 2, 3, 3, 3, 9, 9, 9, 9}},
        {Mode::Villager, {1, 2, 9, 9, 9, 9, 9, 9, 9, 10}},
    };
    // The first drag's plants stand where it begins, and the kind that it leads to is still locked.
    Plant(1);
    // Takes kind 2 off the list of possessed kinds while its plant stays in the world. With the
    // kind unlocked the drag at step 11 would count as done and resume at 17, as the next test
    // shows.
    std::erase(World().PossessedPlantConfigIds, Plant(2)->ConfigId);
    for (const auto& [mode, expected] : resumeSteps) {
        std::vector<int> resumed;
        for (int left = 1; left <= std::ssize(expected); ++left) {
            // The number is saved afresh for each case, because Rollback overwrites it with the
            // one it chose.
            Model().SetTutorialStep(mode, left);
            TutorialProgress::Rollback();
            resumed.push_back(Model().GetTutorialStep(mode));
        }
        EXPECT_EQ(resumed, expected) << ToString(mode);
        // Only the main row runs on to 43, past its last step, and that number counts as finished.
        // The others stop at or before their last step.
        EXPECT_EQ(Model().HasTutorialFinished(mode), mode == Mode::Main);
    }
}

// A step reaches the file with the next full save, which may come after the merge or the unlock that it led
// to.
TEST_F(TutorialTest, AStepSavedAfterWhatItDidResumesPastIt) {
    const PlantPtr dragged = Plant(1);
    const PlantPtr merged = Plant(2);
    std::erase(World().PossessedPlantConfigIds, merged->ConfigId);
    const auto resumeFrom = [](int step) {
        Model().SetTutorialStep(Mode::Main, step);
        TutorialProgress::Rollback();
        return Model().GetTutorialStep(Mode::Main);
    };

    // The plant to drag still stands and the merged kind is locked, so both drag steps, 11 and 27,
    // can be played as they are.
    EXPECT_EQ(resumeFrom(11), 11);
    EXPECT_EQ(resumeFrom(27), 27);
    // Without the plant the drag cannot be repeated, so 11 moves on to 13 and 27 to 29. Step 14
    // rolls back to 13 as usual, since the kind is still locked.
    World().RemovePlantFromThisWorld(dragged);
    EXPECT_EQ(resumeFrom(11), 13);
    EXPECT_EQ(resumeFrom(27), 29);
    EXPECT_EQ(resumeFrom(14), 13);
    // With the kind unlocked, the steps that lead up to the unlock are behind the player too: 11
    // and 15 both go to 17, and 27 goes to 35.
    World().PossessedPlantConfigIds.push_back(merged->ConfigId);
    EXPECT_EQ(resumeFrom(11), 17);
    EXPECT_EQ(resumeFrom(15), 17);
    EXPECT_EQ(resumeFrom(27), 35);
}

TEST_F(TutorialTest, TheFirstTutorialThatIsDueWins) {
    // The condition of BurstWoods is met from here on, so the first refusal is due to the
    // unfinished main tutorial alone.
    Model().hasMergeBurstWoods = true;
    EXPECT_FALSE(TutorialPage::OpenTutorial(Mode::BurstWoods));
    Model().SetTutorialFinished(Mode::Main, true);
    EXPECT_FALSE(TutorialPage::OpenTutorial(Mode::Main));
    EXPECT_TRUE(TutorialPage::OpenTutorial(Mode::BurstWoods));

    // Six kinds make TaskOrder due, yet it is refused while the BurstWoods page is open. The
    // selected mode must survive the refusal, because the open page still reads its steps by it.
    Grants::Kinds(6);
    EXPECT_FALSE(TutorialPage::OpenTutorial(Mode::TaskOrder));
    EXPECT_EQ(Steps().GetMode(), Mode::BurstWoods);
    // Closing the page is all that changes before the second, successful attempt.
    Close(UIType::TutorialCanvas);
    EXPECT_TRUE(TutorialPage::OpenTutorial(Mode::TaskOrder));
}

TEST_F(TutorialTest, EachFeaturesTutorialWaitsForItsKinds) {
    const std::pair<Mode, int> thresholds[] = {{Mode::TaskOrder, 6},
                                               {Mode::SpeedBoost, 12},
                                               {Mode::Lab, 18},
                                               {Mode::UnlockWorld, 19},
                                               {Mode::Villager, 22}};
    for (const auto& [mode, kinds] : thresholds) {
        // Both sides of the limit are tried: TaskOrder is refused with 5 kinds and allowed with 6.
        EXPECT_FALSE(IsDueAt(kinds - 1, mode)) << ToString(mode);
        EXPECT_TRUE(IsDueAt(kinds, mode)) << ToString(mode);
    }

    // What the player has found alone is not taught.
    EXPECT_FALSE(IsDueAt(22, Mode::UnlockWorld));
    // IsDueAt has just cleared this flag, so MayBegin itself set it again. Asking whether a
    // tutorial may begin is thus not free of side effects: at 22 kinds UnlockWorld, due at 19, is
    // marked as finished instead of being offered.
    EXPECT_TRUE(Model().HasTutorialFinished(Mode::UnlockWorld));
    TutorialProgress::BoostBeforeTutorial() = true;
    EXPECT_FALSE(IsDueAt(22, Mode::SpeedBoost));
}

TEST_F(TutorialTest, StepsAndStorageAreTaughtWhenTheyCanBeUsed) {
    Model().SetTutorialFinished(Mode::Main, true);
    // The canvas is opened before the step total is varied, so that the total is the only thing
    // that differs between the two answers: 249 is one too few and 250 is enough.
    UIManager::Instance().OpenUI(UIType::StepsCollectionCanvas);
    Model().GetEnergyModel().TotalSteps = 249;
    EXPECT_FALSE(TutorialProgress::MayBegin(Mode::StepCollection));
    Model().GetEnergyModel().TotalSteps = 250;
    EXPECT_TRUE(TutorialProgress::MayBegin(Mode::StepCollection));

    // Ends because planting uses up a free space on each pass. Storage is refused while even one
    // space is left, and becomes due when the count reaches 0.
    while (User().GetCurrentWorldEmptySpaceCount() > 0) {
        EXPECT_FALSE(TutorialProgress::MayBegin(Mode::PlantStorage));
        Plant(1);
    }
    EXPECT_TRUE(TutorialProgress::MayBegin(Mode::PlantStorage));
}

} // namespace
// The fields that a step takes from another by copy, and those set again after it, as the tables give them.
TEST_F(TutorialTest, StepsHoldTheirPlacesTimesAndMilestones) {
    // One expected table row. The mode and step find the configuration, and the other members are
    // compared with its fields one by one.
    struct Row {
        Mode mode;
        int step;
        Operation op;
        TutorialDescLocation place;
        std::string dialog;
        float secs;
        bool mirrored;
        TutorialStepRollbackMethod back;
        bool reload;
    };
    using L = TutorialDescLocation;
    using R = TutorialStepRollbackMethod;
    const Row rows[] = {
        {Mode::Main, 5, Operation::Click, L::LowMiddle, "tutorial.view.desc.num4", 0, false, R::GobackOneStep,
         false},
        {Mode::Main, 6, Operation::WaitForTips, L::LowMiddle, "tutorial.view.desc.num5", 2, false,
         R::GobackOneStep, false},
        {Mode::Main, 15, Operation::Click, L::None, "tutorial.view.desc.num10", 0, false, R::GobackOneStep,
         false},
        {Mode::Main, 21, Operation::Click, L::Top, "tutorial.view.desc.num14", 0, false, R::GobackOneStep,
         false},
        {Mode::Main, 22, Operation::WaitForTips, L::Top, "tutorial.view.desc.num14", 2, false,
         R::GobackOneStep, false},
        {Mode::Main, 26, Operation::Click, L::Top, "tutorial.view.desc.num15", 0, false, R::GoforwardOneStep,
         true},
        {Mode::Main, 33, Operation::Wait, L::LowMiddle, "tutorial.view.desc.num19", 0, false,
         R::GoforwardOneStep, false},
        {Mode::Main, 39, Operation::Click, L::Bottom, "tutorial.view.desc.num24", 0, false,
         R::GoforwardOneStep, false},
        {Mode::UnlockWorld, 3, Operation::Click, L::Bottom, "tutorial.view.desc.num41", 0, true, R::None,
         false},
        {Mode::UnlockWorld, 4, Operation::Click, L::Bottom, "tutorial.view.desc.num41", 0.3f, false,
         R::GobackOneStep, false},
        {Mode::UnlockWorld, 5, Operation::Click, L::Bottom, "tutorial.view.desc.num41", 0.5f, false,
         R::GobackOneStep, false},
        {Mode::UnlockWorld, 6, Operation::Wait, L::None, "", 0, false, R::GoforwardOneStep, false},
        {Mode::Lab, 5, Operation::Click, L::LowMiddle, "", 0, false, R::GobackOneStep, false},
        {Mode::Lab, 6, Operation::WaitFlask, L::None, "", 0, false, R::GoforwardOneStep, false},
        {Mode::Villager, 7, Operation::Wait, L::LowMiddle, "", 0, false, R::GoforwardOneStep, false},
        {Mode::Villager, 9, Operation::ClickDailog, L::LowMiddle, "tutorial.view.desc.villager.num6", 0,
         false, R::None, false},
        {Mode::PlantStorage, 3, Operation::Drag, L::Middle, "tutorial.view.desc.num39", 0, false, R::None,
         false},
        {Mode::BurstWoods, 3, Operation::ClickDailog, L::Bottom, "tutorial.view.desc.num43", 0, false,
         R::None, false},
        {Mode::SpeedBoost, 5, Operation::ClickDailog, L::Bottom, "tutorial.view.desc.num40", 0, false,
         R::GoforwardOneStep, true},
        {Mode::StepCollection, 2, Operation::CheckAndClosePages, L::None, "", 0, false, R::None, false},
    };
    for (const Row& r : rows) {
        const TutorialStepConfig& s = *Steps().GetConfigByStep(r.step, r.mode);
        SCOPED_TRACE(fmt::format("{} {}", r.mode, r.step));
        EXPECT_EQ(s.gOperation, r.op);
        EXPECT_EQ(s.gDescLocation, r.place);
        EXPECT_EQ(s.gDailogStr, r.dialog);
        // Compared exactly, which holds because the table values are float literals too: 0.3 as a
        // double would differ from 0.3f.
        EXPECT_EQ(s.gSecends, r.secs);
        EXPECT_EQ(s.gIsPointerNeedsInvert, r.mirrored);
        EXPECT_EQ(s.gRollbackMethod, r.back);
        EXPECT_EQ(s.gNeedReloadDailog, r.reload);
    }
    const TutorialStepConfig& m11 = *Steps().GetConfigByStep(11, Mode::Main);
    EXPECT_EQ(m11.gDragFrom, "PlantCellSlot_01");
    EXPECT_EQ(m11.gDragTo, "PlantCellSlot_02");
    // A step without a place gets the smallest int, a value that no real position uses, so callers
    // can tell it from a coordinate such as -750.
    EXPECT_EQ(Steps().GetDailogLocation(TutorialDescLocation::None), std::numeric_limits<int>::min());
    EXPECT_EQ(Steps().GetDailogLocation(TutorialDescLocation::Bottom), -750);
    EXPECT_EQ(Steps().GetDailogLocation(TutorialDescLocation::LowMiddle), -450);
    const std::pair<int, std::string> tracks[] = {{9, "Plant first 2 plants"},
                                                  {19, "Merge the first set of plants and unlock new plant"},
                                                  {25, "Plant another plant"},
                                                  {31, "Merge the second set of plants and unlock new plant"},
                                                  {36, "First time to collection energy from plants"},
                                                  {39, "Device connect"}};
    for (auto& [n, d] : tracks) {
        const auto& t = Steps().GetConfigByStep(n, Mode::Main)->gTracker;
        // Stops the test if a tracker is absent, since the next line dereferences it. The two
        // checks after the loop rely on this as well, because step 39 is among the rows.
        ASSERT_TRUE(t.has_value()) << n;
        EXPECT_EQ(t->desc, d);
    }
    EXPECT_TRUE(Steps().GetConfigByStep(39, Mode::Main)->gTracker->isFinal);
    EXPECT_EQ(Steps().GetConfigByStep(39, Mode::Main)->gTracker->index, 34);
}

} // namespace Tavrelo::Game
