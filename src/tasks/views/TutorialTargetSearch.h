#pragma once

#include "engine/scene/Node.h"
#include "tasks/rules/TutorialStepConfig.h"

#include <optional>

namespace Tavrelo::Game {

// What a click step lights up, and the view whose method a tap on it invokes.
struct TutorialTarget {
    Ref<Node> highlight;
    Ref<Component> view;
};

// None while either of the two is not on the screen.
std::optional<TutorialTarget> FindTutorialTarget(const TutorialStepConfig& step);

} // namespace Tavrelo::Game
