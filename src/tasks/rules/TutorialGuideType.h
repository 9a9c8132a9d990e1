#pragma once

#include "engine/core/Enum.h"

namespace Tavrelo::Game {

// A picture guide, and the kind of action that a beginner task counts. The names are stored keys.
LUMFERN_ENUM(TutorialGuideType, UnlockPlants, CompleteOrder, ConnectPhonesPedometer, ConvertPhonesSteps,
             PlayRubyADs, UnlockDustyWorld, Recycle, Lab, FriendOrder, WorldOrder, Villager,
             Task_BuyPlantPatch, Task_SendResident, Task_ShareGame, Task_SocialTask);

} // namespace Tavrelo::Game
