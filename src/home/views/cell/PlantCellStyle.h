#pragma once

#include "engine/core/Enum.h"

namespace Tavrelo::Game {

// The look of a plant's cell. Those that end in TouchUpInside have their buttons open.
LUMFERN_ENUM(PlantCellStyle, None, Normal, NormalTouchUpInside = 3, Dragging, DraggingHovering, Synthesising,
             SynthesisingTouchUpInside, Locked = 9, LockedTouchUpInside, CurrencyGenerator_NotFully = 13,
             CurrencyGenerator_Fully);

// Which edge of the grid a cell stands at; its fans open away from it.
LUMFERN_ENUM(EnumPositionSideType, MiddleSide, LeftSide, RightSide);

} // namespace Tavrelo::Game
