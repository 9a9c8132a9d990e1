#pragma once

#include "engine/core/Enum.h"

namespace Tavrelo::Game {

// The timed processes that a speed boost hastens, as the bits of a stored set.
enum class BoostTimerAffectedFlag : int {
    None = 0,
    PlantGrowth = 1,
    PlantSynthesis = 2,
    LabReasearch = 4,
    WaingOrder = 8,
    FreeLabWaiting = 16,
    CurrencyGenerator = 32,
    SkinsEffective = 64,
    VillagerResearch = 128,
};

LUMFERN_FLAGS(BoostTimerAffectedFlag);

} // namespace Tavrelo::Game
