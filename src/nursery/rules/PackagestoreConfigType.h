#pragma once

#include "engine/core/Enum.h"

namespace Tavrelo::Game {

// The seed store's table sets: two for the three mixed pieces (A), two for the piece of each world (B).
LUMFERN_ENUM(PackagestoreConfigType, A1, A2, B1, B2);

} // namespace Tavrelo::Game
