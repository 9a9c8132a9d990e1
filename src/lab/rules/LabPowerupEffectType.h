#pragma once

#include "engine/core/Enum.h"

namespace Tavrelo::Game {

// What a power-up changes. Readers multiply their value by 1 + factor; the Reduce factors are negative.
LUMFERN_ENUM(LabPowerupEffectType, None, ReducePlantSynthesisingTime, ReduceWaitingTimeForNormalOrder,
             ReduceWaitingTimeForAdvanceOrder, ReduceTimeToGrowPlants, IncreaseCapacityOfStorage,
             IncreaseCapacityOfNursery, ReduceTimeToResearch, IncreasePlantEnergyRateWithWorld,
             IncreaseGemBonusForOrders, GetMoreGemsWhenConvertFromSteps,
             ReduceThePriceForUnlockingFoundPlants, GetMoreRubiesWhenWatchADVideo,
             IncreaseEnergyBonusForOrders, ConvertMoreEnergyFromSteps);

} // namespace Tavrelo::Game
