#pragma once

#include "engine/core/DateTime.h"

namespace Tavrelo::Game {

// Moves a countdown's checkpoint to the trusted time now, and gives the real seconds by which it moved.
double AdvanceCheckPoint(DateTime& checkPoint);

} // namespace Tavrelo::Game
