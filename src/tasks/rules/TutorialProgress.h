#pragma once

#include "tasks/rules/TutorialPageMode.h"

namespace Tavrelo::Game {

// When each tutorial may begin, and where one that was left half-way resumes.
class TutorialProgress {
public:
    // For a player who has found a second world alone, this also marks that tutorial as finished.
    static bool MayBegin(TutorialPageMode mode);
    // Moves every saved step to one from which its tutorial can be played on.
    static void Rollback();
    // Stores the step, and whether it lies past the tutorial's end.
    static void MoveTo(TutorialPageMode mode, int step);

    // Fills the main tutorial's first discovery with just enough energy to be collected, if it has grown.
    static void ForceFirstEnergy();

    // The player has opened the boost's alert unprompted, so its tutorial stays away until the next launch.
    static bool& BoostBeforeTutorial();
};

} // namespace Tavrelo::Game
