/*
 * Lists the festivals, with None for when there is none.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Tavrelo::Game {

LUMFERN_ENUM(Festivals, None, Halloween, Christmas, Easter, Spring, Summer);

} // namespace Tavrelo::Game
