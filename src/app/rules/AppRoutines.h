#pragma once

#include <functional>

#include "engine/scene/Routine.h"

namespace Tavrelo::Game {

// Runs the action after the wait, as a routine of AppContext: it is dropped if the player's context ends
// first.
void RunOnAppAfter(Wait wait, std::function<void()> action);

} // namespace Tavrelo::Game
