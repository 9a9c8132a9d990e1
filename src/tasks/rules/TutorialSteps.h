#pragma once

#include "tasks/rules/TutorialPageMode.h"
#include "tasks/rules/TutorialStepConfig.h"

#include <map>
#include <vector>

namespace Tavrelo::Game {

// The scripts of the nine tutorials. Saved games hold step numbers, so steps must keep their places.
std::map<TutorialPageMode, std::vector<TutorialStepConfig>> BuildTutorialSteps();

} // namespace Tavrelo::Game
