#pragma once

#include "engine/core/Enum.h"

namespace Tavrelo::Game {

// What a rewarded video pays for. It decides which daily counter the video raises.
LUMFERN_ENUM(AdVideoType, None, Ruby, FinishOrder, StepBonus, AdOrder, SpeedUp_Order, SpeedUp_Synthesis,
             SpeedUp_Growth, SpeedUp_Lab, RevealPlants, TaskEnergyBonus4x, BuyMissingResources_World,
             BuyMissingResources_Plant, BuyMissingResources_Upgrade, BuyMissingResources_Explore);

} // namespace Tavrelo::Game
