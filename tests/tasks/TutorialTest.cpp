#include "energy/rules/EnergyModel.h"
#include "framework/UIManager.h"
#include "support/PlayerTest.h"
#include "tasks/rules/TutorialConfigDatabase.h"
#include "tasks/rules/TutorialProgress.h"
#include "tasks/views/TutorialPage.h"

namespace Tavrelo::Game {
namespace {

using Mode = TutorialPageMode;
using Operation = TutorialStepOperation;

class TutorialTest : public PlayerTest {
protected:
    static TutorialConfigDatabase& Steps() { return TutorialConfigDatabase::Instance(); }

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
    EXPECT_THAT(lengths, testing::ElementsAre(42, 7, 4, 6, 13, 9, 4, 9, 10));
    EXPECT_EQ(Steps().GetTotalSteps(Mode{9}), 0);
    EXPECT_EQ(Steps().GetConfigByStep(0), nullptr);
    EXPECT_EQ(Steps().GetConfigByStep(43), nullptr);

    Model().SetTutorialStep(Mode::Main, 21);
    EXPECT_EQ(Steps().GetCurrentRunningStep()->gScriptTargetObjectName, "plant_greenbelt_05");
    EXPECT_EQ(Steps().GetDailogLocation(Steps().GetCurrentRunningStep()->gDescLocation), 575);
    Steps().SetMode(Mode::PlantStorage);
    Model().SetTutorialStep(Mode::PlantStorage, 3);
    EXPECT_EQ(Steps().GetCurrentRunningStepsOperation(), Operation::Drag);
}

TEST_F(TutorialTest, EveryTutorialGivesTheHomeButtonsBackAndEveryClickHasATarget) {
    for (Mode mode : EnumValues<Mode>()) {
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
                EXPECT_THAT((std::array{step.gScriptTargetObjectName, step.gClassTypeName, step.gActionName,
                                        step.gSizeTargetObjectPath}),
                            testing::Each(testing::Ne("")));
            }
        }
        EXPECT_TRUE(buttonsWork) << ToString(mode);
    }
}

TEST_F(TutorialTest, AnInterruptedTutorialResumesWhereItCanBePlayed) {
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
    std::erase(World().PossessedPlantConfigIds, Plant(2)->ConfigId);
    for (const auto& [mode, expected] : resumeSteps) {
        std::vector<int> resumed;
        for (int left = 1; left <= std::ssize(expected); ++left) {
            Model().SetTutorialStep(mode, left);
            TutorialProgress::Rollback();
            resumed.push_back(Model().GetTutorialStep(mode));
        }
        EXPECT_EQ(resumed, expected) << ToString(mode);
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

    EXPECT_EQ(resumeFrom(11), 11);
    EXPECT_EQ(resumeFrom(27), 27);
    World().RemovePlantFromThisWorld(dragged);
    EXPECT_EQ(resumeFrom(11), 13);
    EXPECT_EQ(resumeFrom(27), 29);
    EXPECT_EQ(resumeFrom(14), 13);
    World().PossessedPlantConfigIds.push_back(merged->ConfigId);
    EXPECT_EQ(resumeFrom(11), 17);
    EXPECT_EQ(resumeFrom(15), 17);
    EXPECT_EQ(resumeFrom(27), 35);
}

TEST_F(TutorialTest, TheFirstTutorialThatIsDueWins) {
    Model().hasMergeBurstWoods = true;
    EXPECT_FALSE(TutorialPage::OpenTutorial(Mode::BurstWoods));
    Model().SetTutorialFinished(Mode::Main, true);
    EXPECT_FALSE(TutorialPage::OpenTutorial(Mode::Main));
    EXPECT_TRUE(TutorialPage::OpenTutorial(Mode::BurstWoods));

    Grants::Kinds(6);
    EXPECT_FALSE(TutorialPage::OpenTutorial(Mode::TaskOrder));
    EXPECT_EQ(Steps().GetMode(), Mode::BurstWoods);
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
        EXPECT_FALSE(IsDueAt(kinds - 1, mode)) << ToString(mode);
        EXPECT_TRUE(IsDueAt(kinds, mode)) << ToString(mode);
    }

    // What the player has found alone is not taught.
    EXPECT_FALSE(IsDueAt(22, Mode::UnlockWorld));
    EXPECT_TRUE(Model().HasTutorialFinished(Mode::UnlockWorld));
    TutorialProgress::BoostBeforeTutorial() = true;
    EXPECT_FALSE(IsDueAt(22, Mode::SpeedBoost));
}

TEST_F(TutorialTest, StepsAndStorageAreTaughtWhenTheyCanBeUsed) {
    Model().SetTutorialFinished(Mode::Main, true);
    UIManager::Instance().OpenUI(UIType::StepsCollectionCanvas);
    Model().GetEnergyModel().TotalSteps = 249;
    EXPECT_FALSE(TutorialProgress::MayBegin(Mode::StepCollection));
    Model().GetEnergyModel().TotalSteps = 250;
    EXPECT_TRUE(TutorialProgress::MayBegin(Mode::StepCollection));

    while (User().GetCurrentWorldEmptySpaceCount() > 0) {
        EXPECT_FALSE(TutorialProgress::MayBegin(Mode::PlantStorage));
        Plant(1);
    }
    EXPECT_TRUE(TutorialProgress::MayBegin(Mode::PlantStorage));
}

} // namespace
} // namespace Tavrelo::Game
