#pragma once

#include "engine/core/Enum.h"

namespace Tavrelo::Game {

// The "Type" of a Model_Task_Updated message: which badge of the home page is out of date.
LUMFERN_ENUM(TaskMesageType, Achievement, TaskOrder, SocialOrder);

} // namespace Tavrelo::Game
