#pragma once

#include <vector>

namespace Tavrelo::Game {

struct WorldConfig;

// What the world page shows: the worlds that the player has yet to unlock, in order.
std::vector<const WorldConfig*> LockedWorlds();

} // namespace Tavrelo::Game
