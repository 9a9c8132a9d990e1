/*
 * Holds the step lists, which are built once in the constructor, and looks steps up by mode and
 * number. The running step joins two pieces of state: the mode kept here and the step number saved
 * for that mode in the user model. SetMode therefore has to come before any question about the
 * running tutorial.
 */
#include "tasks/rules/TutorialConfigDatabase.h"

#include "engine/core/Statics.h"
#include "state/rules/Player.h"
#include "tasks/rules/TutorialSteps.h"

#include <limits>

namespace Tavrelo::Game {

TutorialConfigDatabase::TutorialConfigDatabase() : m_steps(BuildTutorialSteps()) {}

TutorialConfigDatabase& TutorialConfigDatabase::Instance() {
    return Static<TutorialConfigDatabase>();
}

const TutorialStepConfig* TutorialConfigDatabase::GetConfigByStep(int step) const {
    return GetConfigByStep(step, m_mode);
}

const TutorialStepConfig* TutorialConfigDatabase::GetConfigByStep(int step,
                                                                  TutorialPageMode optionMode) const {
    // A mode without a list has a total of 0, so it returns here too and the lookup below cannot
    // throw. Step 1 is at index 0.
    if (step < 1 || step > GetTotalSteps(optionMode)) {
        return nullptr;
    }
    return &m_steps.at(optionMode)[step - 1];
}

int TutorialConfigDatabase::GetTotalSteps() const {
    return GetTotalSteps(m_mode);
}

int TutorialConfigDatabase::GetTotalSteps(TutorialPageMode optionMode) const {
    const auto found = m_steps.find(optionMode);
    return found == m_steps.end() ? 0 : static_cast<int>(found->second.size());
}

const TutorialStepConfig* TutorialConfigDatabase::GetCurrentRunningStep() const {
    return GetConfigByStep(Player().GetUserModel().GetTutorialStep(m_mode));
}

TutorialStepOperation TutorialConfigDatabase::GetCurrentRunningStepsOperation() const {
    const TutorialStepConfig* step = GetCurrentRunningStep();
    if (!step) {
        throw std::logic_error(fmt::format("The tutorial {} is not at a step", ToString(m_mode)));
    }
    return step->gOperation;
}

int TutorialConfigDatabase::GetDailogLocation(TutorialDescLocation location) const {
    // The entries follow the order of TutorialDescLocation: LowMiddle is index 2 and gives -450. A
    // new location needs an entry at the same position.
    static constexpr std::array LOCATIONS{std::numeric_limits<int>::min(), 0, -450, -750, 575};
    return LOCATIONS.at(static_cast<size_t>(location));
}

} // namespace Tavrelo::Game
