#pragma once

#include "framework/Namespaces.h"
#include "framework/UIType.h"

#include <vector>

namespace Tavrelo::Game {

// The alerts and celebrations on the screen. A popup that the player did not ask for waits until there is
// none.
std::vector<UIType> OpenPopups();

} // namespace Tavrelo::Game
