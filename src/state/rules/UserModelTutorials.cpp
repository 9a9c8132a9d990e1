/*
 * Keeps the finished flag and step of each tutorial in separate members, and reaches them by mode
 * through one table of member pointers. The four accessors look up the mode there, then read or
 * write that member of this model. A mode without a row counts as finished at step 0, and writes
 * to it are dropped. The two progress maps are made on first use, with a zero for each name of
 * their enum.
 */
#include "state/rules/UserModel.h"
#include "tasks/rules/TutorialGuideType.h"
#include "tasks/rules/TutorialTaskOrder.h"

#include <algorithm>

namespace Tavrelo::Game {
namespace {

// A player who has come this far is past the main tutorial, whatever its flag says.
constexpr int KINDS_BEYOND_MAIN_TUTORIAL = 5;

// Pointers to members are bound to no object, so one constant table serves every UserModel.
struct TutorialFields {
    TutorialPageMode mode;
    bool UserData::*finished;
    int UserData::*step;
};

constexpr TutorialFields TUTORIAL_FIELDS[] = {
    {TutorialPageMode::Main, &UserData::hasTutorialFinishedFlag, &UserData::mainSteps},
    {TutorialPageMode::StepCollection, &UserData::hasStepCollectionTutorialFinished,
     &UserData::collectionSteps},
    {TutorialPageMode::PlantStorage, &UserData::hasWarehouseTutorialFinished, &UserData::storageSteps},
    {TutorialPageMode::SpeedBoost, &UserData::hasSpeedBoostTutorialFinished, &UserData::speedBoostSteps},
    {TutorialPageMode::TaskOrder, &UserData::hasTaskOrderFinished, &UserData::taskOrderSteps},
    {TutorialPageMode::UnlockWorld, &UserData::hasUnlockedWorldTutorialFinished, &UserData::worldSteps},
    {TutorialPageMode::BurstWoods, &UserData::hasBurstWoodsTutorialFinished, &UserData::burstWoodsSteps},
    {TutorialPageMode::Lab, &UserData::hasLabTutorialFinished, &UserData::labSteps},
    {TutorialPageMode::Villager, &UserData::hasVillagerTutorialFinished, &UserData::villagerSteps},
};

const TutorialFields* FieldsOfTutorial(TutorialPageMode mode) {
    const auto* found = std::ranges::find(TUTORIAL_FIELDS, mode, &TutorialFields::mode);
    return found == std::end(TUTORIAL_FIELDS) ? nullptr : found;
}

// Fills the map only while the optional is empty. A map that is already there is returned as it
// is, so a name it lacks is not added.
template <typename Key>
OrderedMap<std::string, int>& ProgressByName(std::optional<OrderedMap<std::string, int>>& progress) {
    if (!progress) {
        progress.emplace();
        for (const Key key : EnumValues<Key>()) {
            (*progress)[ToString(key)] = 0;
        }
    }
    return *progress;
}

} // namespace

// For Main with its flag unset, 4 discovered kinds give false and 5 give true, and the flag itself
// stays unset. The other modes go by their flag alone.
bool UserModel::HasTutorialFinished(TutorialPageMode mode) {
    const TutorialFields* fields = FieldsOfTutorial(mode);
    if (!fields || this->*fields->finished) {
        return true;
    }
    return mode == TutorialPageMode::Main && PlantsCountDiscovered() >= KINDS_BEYOND_MAIN_TUTORIAL;
}

void UserModel::SetTutorialFinished(TutorialPageMode mode, bool finished) {
    if (const TutorialFields* fields = FieldsOfTutorial(mode)) {
        this->*fields->finished = finished;
    }
}

int UserModel::GetTutorialStep(TutorialPageMode mode) const {
    const TutorialFields* fields = FieldsOfTutorial(mode);
    return fields ? this->*fields->step : 0;
}

void UserModel::SetTutorialStep(TutorialPageMode mode, int step) {
    if (const TutorialFields* fields = FieldsOfTutorial(mode)) {
        this->*fields->step = step;
    }
}

OrderedMap<std::string, int>& UserModel::TutorialLineProgress() {
    return ProgressByName<TutorialTaskOrder>(tutorialLineProgress);
}

OrderedMap<std::string, int>& UserModel::TutorialTaskProgress() {
    return ProgressByName<TutorialGuideType>(tutorialTaskProgress);
}

} // namespace Tavrelo::Game
