#pragma once

#include "engine/core/Enum.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// The base on which a plant stands. The last three are also the rarities of super plants and their chips.
LUMFERN_ENUM(PlantCellSlotBaseStyle, None, Normal, Golden, Variation_Common, Variation_Rare, Variation_Epic);

} // namespace Tavrelo::Game
