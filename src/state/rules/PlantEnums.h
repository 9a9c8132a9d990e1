#pragma once

#include "engine/core/Enum.h"

namespace Tavrelo::Game {

LUMFERN_ENUM(PlantType, NormalPlant = 1, WitheredPlant, GoldenPlant, VariationPlant);

// Plants are only ever Normal, Synthesising or Locked; the other two keep the stored numbers in place.
LUMFERN_ENUM(EnumPlantState, Normal, Synthesising, Variating, Locked, Variation_Normal);

LUMFERN_ENUM(EnumPlantEmotionType, Smile, Surprise, Happy);

LUMFERN_ENUM(PlantTimerType, None, Growth, Synthesis);

LUMFERN_ENUM(SuperPlantRarity, Common, Rare, Epic);

LUMFERN_ENUM(PlantStoredCurrencyState, None, Empty, HasCurrency_NoNeedShowBubble, HasCurrency_NeedShowBubble,
             HasCurrency_Fully);

} // namespace Tavrelo::Game
