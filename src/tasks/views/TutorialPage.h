#pragma once

#include "tasks/rules/TutorialPageMode.h"

namespace Tavrelo::Game {

// The overlay that plays a tutorial on top of the running game.
class TutorialPage {
public:
    // False when the tutorial is not due. Of several calls in a row, the first that is due wins.
    static bool OpenTutorial(TutorialPageMode mode);
};

} // namespace Tavrelo::Game
