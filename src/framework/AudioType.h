#pragma once

#include "engine/core/Enum.h"

namespace Tavrelo::Framework {

// The first three are music, the rest are sounds.
LUMFERN_ENUM(AudioType, BgmAfterClear, BgmBeforeClear, BoosterTimer, CleaningCompletedPop, LevelUp, Cleaning,
             ClickPlant, PlantDown, PlantUp, SellPlant, SwitchWorld, SynthesisComplete, Growth, OpenBox,
             SubmitOrder, UnlockWorld, CompleteUnlock, CompleteConsume, ClickedButton, Zavirovav);

LUMFERN_ENUM(VolumeType, Mute, Low, Medium, High);

} // namespace Tavrelo::Framework
