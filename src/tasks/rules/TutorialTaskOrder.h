#pragma once

#include "engine/core/Enum.h"

namespace Tavrelo::Game {

// The beginner task lines. The names are stored keys.
LUMFERN_ENUM(TutorialTaskOrder, One, Two, Three, Four, Five, Six, Seven, Eight);

} // namespace Tavrelo::Game
