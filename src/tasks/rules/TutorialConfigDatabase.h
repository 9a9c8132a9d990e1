#pragma once

#include "tasks/rules/TutorialPageMode.h"
#include "tasks/rules/TutorialStepConfig.h"

#include <map>
#include <vector>

namespace Tavrelo::Game {

// The steps of every tutorial, and which tutorial is running. Steps are numbered from 1.
class TutorialConfigDatabase {
public:
    TutorialConfigDatabase();
    static TutorialConfigDatabase& Instance();

    // The tutorial that was opened last.
    TutorialPageMode GetMode() const { return m_mode; }
    void SetMode(TutorialPageMode mode) { m_mode = mode; }

    // Null outside the list. Without a mode, these ask about the running one.
    const TutorialStepConfig* GetConfigByStep(int step) const;
    const TutorialStepConfig* GetConfigByStep(int step, TutorialPageMode optionMode) const;
    int GetTotalSteps() const;
    int GetTotalSteps(TutorialPageMode optionMode) const;

    // The step at which the player stands in the running tutorial; null once it is over.
    const TutorialStepConfig* GetCurrentRunningStep() const;
    // Throws when there is no such step.
    TutorialStepOperation GetCurrentRunningStepsOperation() const;

    // The dialog's vertical anchored position.
    int GetDailogLocation(TutorialDescLocation location) const;

private:
    TutorialPageMode m_mode = TutorialPageMode::Main;
    std::map<TutorialPageMode, std::vector<TutorialStepConfig>> m_steps;
};

} // namespace Tavrelo::Game
