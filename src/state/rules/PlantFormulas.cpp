/*
 * Computes prices, grow times, production rates and store times of plants from their order, their
 * level and the level of their world. Base rates depend on the arguments alone, while current
 * rates pass through WithLabFactor, which reads the player. Prices and difficulty factors follow
 * curves over one running level count that spans the worlds. Orders and levels count from 1, with
 * plant level 0 kept for the withered plant, so table lookups subtract 1 or treat 0 apart.
 */
#include "state/rules/PlantFormulas.h"

#include "state/rules/Player.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Tavrelo::Game {
namespace {

constexpr int WITHERED_ORDER = 20;
constexpr int WITHERED_GROW_SECONDS = 21600;

// Seconds of one growth stage by plant level.
struct GrowTimeRow {
    // A row applies from this world level until the next row's, so world 5 uses the row of 4. Rows
    // must stay in ascending order for the search to work.
    int firstWorldLevel;
    std::array<int, 7> seconds;
};

constexpr GrowTimeRow GROW_TIMES[] = {
    {1, {5, 10, 30, 90, 270, 450, 600}},           {2, {60, 90, 120, 180, 300, 600, 1800}},
    {3, {180, 420, 600, 1200, 1800, 2400, 4800}},  {4, {270, 630, 900, 1800, 2700, 3600, 7200}},
    {6, {300, 700, 1000, 2000, 3000, 4000, 8000}}, {8, {450, 1050, 1500, 3000, 4500, 6000, 12000}},
};

// How long a plant produces before its store is full: by level from 0, and for variation kinds by order.
constexpr std::array<double, 8> NORMAL_STORE_SECONDS{21600, 21600, 21600, 14400, 14400, 3600, 3600, 18000};
constexpr std::array<double, 20> VARIATION_STORE_SECONDS{23400, 23400, 23400, 21600, 21600, 21600, 19800,
                                                         19800, 19800, 18000, 18000, 18000, 10800, 10800,
                                                         21600, 21600, 28800, 28800, 86400, 86400};
constexpr double UNKNOWN_VARIATION_STORE_SECONDS = 3600;

// Orders 1 to 12 are common, 13 to 18 rare, and 19 and 20 epic. Common kinds yield energy; the
// others take their yield from GEM_YIELDS, whose first row must start right after this order.
constexpr int LAST_COMMON_ORDER = 12;
constexpr int LAST_RARE_ORDER = 18;
constexpr std::array<float, 7> Variation_Plant_Currency_rate_Factor_Map{1, 2, 3, 3.5f, 4, 4.5f, 5};

// What the rare and epic kinds yield at collect level 1, at level 2, and at any other level.
struct GemYieldRow {
    // The first order the row covers; it runs up to the next row's, so the row of 13 also serves
    // 14 to 16.
    int firstOrder;
    CurrencyType currency;
    std::array<Rate, 3> rates;
};

// Each rate is an amount and the seconds it takes: {1, 43200} is one ruby in twelve hours.
const GemYieldRow GEM_YIELDS[] = {
    {13, CurrencyType::Purplegem, {{{1, 3600}, {2, 3600}, {3, 3600}}}},
    {17, CurrencyType::Purplegem, {{{2, 3600}, {3, 3600}, {4, 3600}}}},
    {18, CurrencyType::Purplegem, {{{3, 3600}, {5, 3600}, {6, 3600}}}},
    {19, CurrencyType::Ruby, {{{1, 43200}, {1, 28800}, {1, 28800}}}},
    {20, CurrencyType::Ruby, {{{1, 28800}, {1, 21600}, {1, 21600}}}},
};

CurrencyRate RateOf(CurrencyType currency, Rate rate) {
    CurrencyRate result;
    result.Set(currency, rate);
    return result;
}

CurrencyRate WithLabFactor(CurrencyRate rate, const std::string& worldId) {
    const std::optional<Rate> energy = rate[CurrencyType::Energy];
    // Only energy is raised, so gem and ruby yields pass unchanged, as does the withered plant's
    // zero rate. Without a player the base rate is returned.
    if (energy && energy->rateValue > 0 && HasPlayer()) {
        const float factor = Player().GetPowerupEffectRewardFactorForType(
            LabPowerupEffectType::IncreasePlantEnergyRateWithWorld, worldId);
        // The factor is a share added on top: 0.2 turns 0.5 a second into 0.6.
        rate.Set(CurrencyType::Energy, Rate{(1 + factor) * energy->rateValue, energy->rateUnit});
    }
    return rate;
}

// The difficulty curves count six plant levels to a world.
int OverallLevel(int plantLevel, int worldLevel) {
    // Level 7 of one world and level 1 of the next share a number: both are 7 for worlds 1 and 2.
    return plantLevel + 6 * (worldLevel - 1);
}

} // namespace

int PlantFormulas::GetPlantBaseOrderPrice(int plantLevel, int worldLevel) {
    // The fraction is dropped: level 1 in world 2 is 6 steps up the curve, (0.03 * 6 + 1) * 6 + 1
    // = 8.08, and costs 8.
    return static_cast<int>(std::floor(GetPriceOrderDifficultFactor(plantLevel, worldLevel)));
}

int PlantFormulas::GetNormalPlantBaseGrowTime(int plantLevel, int worldLevel, PlantType plantType) {
    if (plantType == PlantType::WitheredPlant) {
        return WITHERED_GROW_SECONDS;
    }
    // The last matching row wins. This starting value survives only for a world level below 1,
    // which matches no row.
    const GrowTimeRow* times = std::end(GROW_TIMES) - 1;
    for (const GrowTimeRow& row : GROW_TIMES) {
        if (worldLevel >= row.firstWorldLevel) {
            times = &row;
        }
    }
    // Level 3 in world 5 reads 900 from the row of 4. A level outside 1 to 7 makes at() throw.
    return times->seconds.at(plantLevel - 1);
}

CurrencyRate PlantFormulas::GetPlantCurrencyBaseRate(int plantOrder, int plantLevel, int worldLevel) {
    // Energy per minute, turned into a rate per second below. Level 1 in world 1 gives 3 + 9 = 12
    // a minute, or 0.2 a second; each further world adds 5 a minute.
    const float eachMinute =
        3 * std::pow(static_cast<float>(plantLevel), 0.9f) + 9 + 5 * static_cast<float>(worldLevel - 1);
    return RateOf(CurrencyType::Energy, {plantOrder == WITHERED_ORDER ? 0 : eachMinute / 60, 1});
}

CurrencyRate PlantFormulas::GetPlantCurrencyCurrentRate(int plantOrder, int plantLevel, int worldLevel,
                                                        const std::string& worldId) {
    return WithLabFactor(GetPlantCurrencyBaseRate(plantOrder, plantLevel, worldLevel), worldId);
}

CurrencyRate PlantFormulas::GetNormalPlantCurrencyBaseRate(int plantOrder, int plantLevel, int worldLevel,
                                                           const std::string& worldId) {
    return GetPlantCurrencyCurrentRate(plantOrder, plantLevel, worldLevel, worldId);
}

double PlantFormulas::GetNormalPlantMaxStoredActiveSeconds(int plantLevel) {
    // Levels beyond the table take its nearest end, so anything above 7 stores for 18000 seconds.
    return NORMAL_STORE_SECONDS[std::clamp<int>(plantLevel, 0, NORMAL_STORE_SECONDS.size() - 1)];
}

int PlantFormulas::GetVariationPlantLevelByOrder(int plantOrder) {
    if (plantOrder <= LAST_COMMON_ORDER) {
        return 1;
    }
    return plantOrder <= LAST_RARE_ORDER ? 2 : 3;
}

float PlantFormulas::GetVariationPlantCurrencyRateCollectLevelFactor(int collectLevel) {
    const bool inTable =
        collectLevel >= 1 && collectLevel <= std::ssize(Variation_Plant_Currency_rate_Factor_Map);
    // A collect level outside 1 to 7 gets factor 1, so a kind not collected yet has the same rate
    // as at level 1.
    return inTable ? Variation_Plant_Currency_rate_Factor_Map[collectLevel - 1] : 1;
}

CurrencyRate PlantFormulas::GetVariationPlantCurrencyBaseRate(int collectLevel, int plantOrder,
                                                              int worldLevel) {
    if (plantOrder <= LAST_COMMON_ORDER) {
        // Common kinds go in groups of three orders, each group yielding 3 a minute more than the
        // one before: orders 1 to 3 are row 0, orders 10 to 12 row 3.
        const int row = (plantOrder - 1) / 3;
        const float eachMinute =
            (5 * static_cast<float>(worldLevel - 1) + 26.286594f) * 1.5f + 1 + 3 * static_cast<float>(row);
        const float factor = GetVariationPlantCurrencyRateCollectLevelFactor(collectLevel);
        return RateOf(CurrencyType::Energy, {eachMinute / 60 * factor, 1});
    }
    // Common orders have returned by now, so the first row always matches and the loop settles on
    // the last one that starts at or before this order.
    const GemYieldRow* yield = GEM_YIELDS;
    for (const GemYieldRow& row : GEM_YIELDS) {
        if (plantOrder >= row.firstOrder) {
            yield = &row;
        }
    }
    // Order 18 at collect level 2 takes column 1 of its row: 5 purplegem per 3600 seconds.
    const int column = collectLevel == 1 || collectLevel == 2 ? collectLevel - 1 : 2;
    return RateOf(yield->currency, yield->rates[column]);
}

CurrencyRate PlantFormulas::GetVariationPlantCurrencyCurrentRate(int collectLevel, int plantOrder,
                                                                 int worldLevel, const std::string& worldId) {
    return WithLabFactor(GetVariationPlantCurrencyBaseRate(collectLevel, plantOrder, worldLevel), worldId);
}

double PlantFormulas::GetVariationPlantMaxStoredActiveSeconds(int plantOrder) {
    const bool inTable = plantOrder >= 1 && plantOrder <= std::ssize(VARIATION_STORE_SECONDS);
    return inTable ? VARIATION_STORE_SECONDS[plantOrder - 1] : UNKNOWN_VARIATION_STORE_SECONDS;
}

float PlantFormulas::GetPriceDifficultFactor(int plantLevel, int worldLevel) {
    if (plantLevel == 0 || worldLevel == 0) {
        return 1;
    }
    const auto steps = static_cast<float>(OverallLevel(plantLevel, worldLevel) - 1);
    // The first level of the first world has 0 steps and a factor of 0. Level 3 there has 2 steps:
    // (0.4 * 2 + 1) * 2 = 3.6.
    return steps < 1 ? 0 : (0.4f * steps + 1) * steps;
}

float PlantFormulas::GetPriceOrderDifficultFactor(int plantLevel, int worldLevel) {
    if (plantLevel == 0 || worldLevel == 0) {
        return 1;
    }
    const auto steps = static_cast<float>(OverallLevel(plantLevel, worldLevel) - 1);
    // The curve alone would give 1 at 0 steps. The fixed 2 keeps the first plant's order price
    // from falling below that of the second, whose 2.03 is rounded down to 2.
    return steps < 1 ? 2 : (0.03f * steps + 1) * steps + 1;
}

int PlantFormulas::GetPlantBaseSoldPrice(int plantLevel, int worldLevel) {
    return static_cast<int>(std::floor(GetPriceDifficultFactor(plantLevel, worldLevel)));
}

float PlantFormulas::GetTimeDifficultFactor(int plantLevel, int worldLevel) {
    const int level = OverallLevel(plantLevel, worldLevel);
    // The check for a level below 1 also protects the array index further down.
    if (plantLevel == 0 || worldLevel == 0 || level < 1) {
        return 1;
    }
    constexpr std::array<float, 3> FIRST_LEVELS{0.25f, 0.5f, 1};
    if (level <= std::ssize(FIRST_LEVELS)) {
        return FIRST_LEVELS[level - 1];
    }
    // The curve takes over at overall level 4, counted as step 1: 1 * 1.5 * 1.15 = 1.725,
    // following the fixed 1 of level 3.
    const auto steps = static_cast<float>(level - 3);
    return steps * 1.5f * (0.15f * steps + 1);
}

} // namespace Tavrelo::Game
