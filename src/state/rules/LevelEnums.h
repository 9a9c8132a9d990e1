#pragma once

#include "engine/core/Enum.h"

namespace Tavrelo::Game {

// What the player did to earn experience.
LUMFERN_ENUM(UserActionType, None, SynthesisComplete, DiscoverNewPlant, DragPlantFromDish,
             DishUpgradeComplete, WarehouseUpgradeComplete, EnergyUpgradeComplete, UnlockWorld, CompleteOrder,
             StepConvert, CollectPlantEnergy);

LUMFERN_ENUM(ExpFromType, None, UnlockPlant);

// What the discovery popup celebrates.
LUMFERN_ENUM(CollectPopupType, UnlockPlant, CompleteWorld, LevelUp);

} // namespace Tavrelo::Game
