/*
 * Expands a short table of picture runs into one list of names for each guide. The first name in a
 * list is the bundle and the pictures follow, so a picture's number is also its index. The other
 * methods rely on this layout.
 */
#include "tasks/rules/TutorialGuideDatabase.h"

#include "engine/core/Statics.h"

namespace Tavrelo::Game {
namespace {

// A run of numbered pictures. A guide may have several.
struct GuidePictures {
    TutorialGuideType guide;
    int sheet;
    const char* subject;
    int count;
};

// Runs of one guide are joined in the order written here: UnlockPlants gets 5 + 2 + 2 = 9
// pictures. They should name the same sheet, as only the first run's sheet is used.
constexpr GuidePictures GUIDE_PICTURES[] = {
    {TutorialGuideType::UnlockPlants, 1, "plant", 5},
    {TutorialGuideType::UnlockPlants, 1, "merge", 2},
    {TutorialGuideType::UnlockPlants, 1, "clean", 2},
    {TutorialGuideType::CompleteOrder, 2, "order", 6},
    {TutorialGuideType::ConnectPhonesPedometer, 3, "connect", 3},
    {TutorialGuideType::ConvertPhonesSteps, 2, "sync", 2},
    {TutorialGuideType::PlayRubyADs, 3, "ads", 2},
    {TutorialGuideType::UnlockDustyWorld, 3, "world", 2},
    {TutorialGuideType::Recycle, 5, "recycle", 5},
    {TutorialGuideType::WorldOrder, 5, "worldorder", 3},
    {TutorialGuideType::Lab, 4, "lab", 4},
    {TutorialGuideType::FriendOrder, 4, "friends", 3},
    {TutorialGuideType::Villager, 6, "quest", 7},
    {TutorialGuideType::Task_ShareGame, 8, "task_share", 4},
    {TutorialGuideType::Task_SocialTask, 7, "task_friends", 3},
    {TutorialGuideType::Task_BuyPlantPatch, 8, "task_shop", 3},
    {TutorialGuideType::Task_SendResident, 7, "task_quest", 4},
};

} // namespace

TutorialGuideDatabase::TutorialGuideDatabase() {
    for (const GuidePictures& run : GUIDE_PICTURES) {
        std::vector<std::string>& frames = m_frames[run.guide];
        // An empty list means that this is the guide's first run, so the bundle name is added once
        // only.
        if (frames.empty()) {
            frames.push_back(fmt::format("ui_tutorialguide_sheets{}", run.sheet));
        }
        for (int number = 1; number <= run.count; ++number) {
            // The number has two digits and starts again with each run: tutorial_plant_05 is
            // followed by tutorial_merge_01.
            frames.push_back(fmt::format("tutorial_{}_{:02}", run.subject, number));
        }
    }
}

const TutorialGuideDatabase& TutorialGuideDatabase::Instance() {
    return Static<TutorialGuideDatabase>();
}

const std::vector<std::string>& TutorialGuideDatabase::GetAnimationFrames(TutorialGuideType type) const {
    // Throws for a guide that has no row in the table, so a new guide type needs one.
    return m_frames.at(type);
}

int TutorialGuideDatabase::PictureCount(TutorialGuideType type) const {
    return static_cast<int>(GetAnimationFrames(type).size()) - 1;
}

void TutorialGuideDatabase::ConstraintInRange(TutorialGuideType type, int& number) const {
    // Only the upper end is limited: for CompleteOrder, 9 becomes 6, while 0 stays 0.
    number = std::min(number, PictureCount(type));
}

} // namespace Tavrelo::Game
