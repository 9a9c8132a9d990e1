#pragma once

#include "state/rules/UserContext.h"
#include "state/rules/UserModel.h"

namespace Tavrelo::Game {

// Whether a player is logged in.
bool HasPlayer();

// The logged-in player's context. Throws when there is none.
UserContext& Player();

} // namespace Tavrelo::Game
