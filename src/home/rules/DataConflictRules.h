#pragma once

#include "engine/core/Params.h"

namespace Tavrelo::Game {

// Signing in has found a garden in the cloud other than the one on this phone; the player keeps one.
class DataConflictRules {
public:
    // What the player is shown of each: "CloudTime", "LocalTime", and so on.
    static Params DescribeBothGardens();

    // Adopts the cloud's garden and restarts the game on it.
    static void OnUseCloudData();
    // Asks the server to bind the account to this phone's garden.
    static void OnUseLocalData();
};

} // namespace Tavrelo::Game
