#pragma once

#include "state/rules/CurrencyRate.h"
#include "state/rules/PlantEnums.h"

#include <string>

namespace Tavrelo::Game {

// The formulas and fixed tables from which the rows of the plant table are computed.
class PlantFormulas {
public:
    // Normal kinds. A "current" rate includes the lab's factor for that world.
    static int GetPlantBaseOrderPrice(int plantLevel, int worldLevel);
    static int GetNormalPlantBaseGrowTime(int plantLevel, int worldLevel, PlantType plantType);
    static CurrencyRate GetPlantCurrencyBaseRate(int plantOrder, int plantLevel, int worldLevel);
    static CurrencyRate GetPlantCurrencyCurrentRate(int plantOrder, int plantLevel, int worldLevel,
                                                    const std::string& worldId);
    // Despite its name, this includes the lab's factor.
    static CurrencyRate GetNormalPlantCurrencyBaseRate(int plantOrder, int plantLevel, int worldLevel,
                                                       const std::string& worldId);
    static double GetNormalPlantMaxStoredActiveSeconds(int plantLevel);

    // Variation kinds
    static int GetVariationPlantLevelByOrder(int plantOrder);
    static float GetVariationPlantCurrencyRateCollectLevelFactor(int collectLevel);
    static CurrencyRate GetVariationPlantCurrencyBaseRate(int collectLevel, int plantOrder, int worldLevel);
    static CurrencyRate GetVariationPlantCurrencyCurrentRate(int collectLevel, int plantOrder, int worldLevel,
                                                             const std::string& worldId);
    static double GetVariationPlantMaxStoredActiveSeconds(int plantOrder);

    // Chips that raise a variation kind's collect level. The _Old scheme serves to convert old saves.
    static int GetVariationPlantNeededChipsCount(int plantOrder, int collectLevel, int worldLevel);
    static int GetVariationPlantMaxCollectLevel(int plantOrder, int worldLevel);
    static int GetVariationPlantNeededTotalChipsCount(int plantOrder, int worldLevel);
    static int GetVariationPlantNeededToMaxChipsCount(int plantOrder, int collectLevel, int worldLevel);
    static int GetVariationPlantNeededChipsCount_Old(int plantOrder, int worldLevel);
    static float GetVariationPlantChipsCollectedPercent_Old(int collectedCount, int plantOrder,
                                                            int worldLevel);

    // Difficulty curves over the plant levels of all worlds
    static float GetPriceDifficultFactor(int plantLevel, int worldLevel);
    static float GetPriceOrderDifficultFactor(int plantLevel, int worldLevel);
    static int GetPlantBaseSoldPrice(int plantLevel, int worldLevel);
    static float GetTimeDifficultFactor(int plantLevel, int worldLevel);
};

} // namespace Tavrelo::Game
