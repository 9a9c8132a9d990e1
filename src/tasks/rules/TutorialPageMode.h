#pragma once

#include "engine/core/Enum.h"

namespace Tavrelo::Game {

// The nine tutorials: the main one on first play, and one for each feature as it is first reached.
LUMFERN_ENUM(TutorialPageMode, Main, StepCollection, PlantStorage, SpeedBoost, TaskOrder, UnlockWorld,
             BurstWoods, Lab, Villager);

} // namespace Tavrelo::Game
