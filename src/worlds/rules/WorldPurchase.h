#pragma once

#include "engine/core/Params.h"

namespace Tavrelo::Game {

struct WorldConfig;

// The dialogs by which the player gets a new world.
namespace WorldPurchase {

// Asks for the price, with rubies or a video for what is missing. Nothing is asked or taken for a world that
// the player has. The callback runs once the world is unlocked and saved.
void ShowUnlockAlert(const WorldConfig& world, Action success);
// Explains that the collection is too small.
void ShowOutOfReachAlert();

} // namespace WorldPurchase

} // namespace Tavrelo::Game
