/*
 * Prices the unlocking of a plant kind in energy and in gems. World 1 and the first kinds of world
 * 2 read their energy from fixed tables. Later kinds add two shares, each rounded to a whole
 * number first: production over the seconds from UNLOCK_TIME_BANDS, and part of an order's reward
 * from ORDER_REWARD_BANDS. The earlier worlds, the count of possessed kinds and the powerup
 * reduction come from the logged-in player, and add nothing without one.
 */
#include "app/rules/AppContext.h"
#include "state/rules/PlantConfig.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldModel.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace Tavrelo::Game {
namespace {

// The first kinds have fixed energy prices, by order.
constexpr std::array priceEnergyConfigWorld1{0,    0,    100,  300,  300,  300,  300,  300,  300,  1000,
                                             1000, 1000, 3200, 3200, 3200, 5000, 5000, 5000, 8000, 0};
constexpr std::array priceEnergyConfigWorld2{11000, 11000, 11000, 15000, 15000, 15000};

// The seconds of production that an unlock should cost: scale * (overall level - shift) ^ power - rebate.
struct UnlockTimeBand {
    // Inclusive. The rows must ascend and end with INT_MAX, because BandOf takes the first row
    // that fits and relies on finding one.
    int lastOverallOrder;
    float scale;
    int shift;
    float power;
    float rebate;
};

// In the first row, a kind of world 1 has as many steps as its level: level 3 gives 70 * 3 ^ 1.4 -
// 60, about 265.9, so 266 seconds.
constexpr UnlockTimeBand UNLOCK_TIME_BANDS[] = {
    {23, 70, 7, 1.4f, 60}, {35, 85, 11, 1.8f, 80},      {55, 90, 12, 1.9f, 350},
    {75, 90, 12, 2, 4700}, {INT_MAX, 100, 12, 2, 9400},
};

// The share of an order's reward that an unlock should cost: unit * first * second / divisor. The factors
// stay apart because every step is rounded to single precision.
struct OrderRewardBand {
    int lastOverallOrder;
    float first;
    float second = 1;
    float divisor = 1;
};

// A unit of 180000 in the row up to 52 gives 180000 * 0.5 / 9 = 10000. The zero in the first row
// leaves production alone to set the price.
constexpr OrderRewardBand ORDER_REWARD_BANDS[] = {
    {26, 0},           {43, 0.3f, 0.0625f},
    {52, 0.5f, 1, 9},  {58, 0.7f, 1, 6},
    {63, 0.8f, 0.25f}, {69, 0.9f, 1, 3},
    {77, 1, 1, 3},     {82, 0.5f},
    {99, 1},           {118, 3},
    {135, 5},          {159, 7},
    {183, 9},          {INT_MAX, 13},
};

// From world 2 on: scale * (levelWeight * level ^ power - rebate + worldWeight * (world - 1)).
struct GemPriceRow {
    float scale;
    float levelWeight;
    float power;
    float rebate;
    float worldWeight;
};

// World 2 at level 1 costs 5 * (0.7 - 0.3 + 2) = 12.
constexpr GemPriceRow GEM_PRICES[] = {
    {5, 0.7f, 1.1f, 0.3f, 2}, {10, 0.5f, 1.2f, 3, 2.5f}, {15, 1.8f, 1.35f, 7, 3},
    {15, 2, 1.8f, 7, 4},      {15, 2.2f, 2, 6, 5},       {15, 2.4f, 2.1f, 5, 6},
    {15, 2.6f, 2.2f, 4, 7},   {15, 3, 2.4f, 3, 8},       {15, 3.6f, 2.6f, 1, 10},
};

constexpr int POSITIONS_IN_A_WORLD = 16;

// Halves go to the even neighbour in the default rounding mode, so 2.5 gives 2.
int NearestPrice(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// The kind's place among the kinds of all worlds.
int OverallOrder(const PlantConfig& kind) {
    return kind.Order + PlantConfigDatabase::NORMAL_PLANTS_COUNT_EACH_WORLD * (kind.WorldLevel - 1);
}

template <class Band, size_t COUNT>
const Band& BandOf(const PlantConfig& kind, const Band (&bands)[COUNT]) {
    return *std::ranges::find_if(
        bands, [&](const Band& band) { return OverallOrder(kind) <= band.lastOverallOrder; });
}

float BaseEnergyRate(const PlantConfig& kind) {
    return kind.BaseCurrencyRate[CurrencyType::Energy].value_or(Rate{}).rateValue;
}

// What the player's finished worlds would make in that time, each filled with its best kind.
float EarlierWorldsEnergy(float seconds) {
    if (!HasPlayer()) {
        return 0;
    }
    const auto& worlds = Player().GetUserModel().Worlds();
    float energy = 0;
    // Stops before the last world. Adding to the index, rather than subtracting from the unsigned
    // size, keeps an empty list from wrapping round.
    for (size_t index = 0; index + 1 < worlds.size(); ++index) {
        const auto kinds = AppContext::Instance().GetAllPlantConfigsOfWorld(worlds[index]->ConfigId);
        const PlantConfig& best = *kinds.at(PlantConfigDatabase::NORMAL_PLANTS_CLEAN_NEED_EACH_WORLD - 1);
        energy += BaseEnergyRate(best) * POSITIONS_IN_A_WORLD * seconds;
    }
    return energy;
}

} // namespace

CurrencyPriceModel PlantConfig::UnlockPrice() const {
    auto energy = static_cast<float>(UnlockPriceEnergy());
    if (HasPlayer()) {
        // The factor is added to 1, so a negative one lowers the price: -0.1 takes off a tenth.
        // The gem price is not reduced.
        energy *= 1 + Player().GetPowerupEffectRewardFactorForType(
                          LabPowerupEffectType::ReduceThePriceForUnlockingFoundPlants);
    }
    CurrencyPriceModel price;
    price.Set(CurrencyType::Energy, energy);
    price.Set(CurrencyType::Purplegem, UnlockPricePurplegem());
    return price;
}

int PlantConfig::UnlockPriceEnergy() const {
    if (WorldLevel == 1) {
        // Orders count from 1, so order 3 costs 100. An order outside the table makes at() throw.
        return priceEnergyConfigWorld1.at(Order - 1);
    }
    if (WorldLevel == 2 && Order <= std::ssize(priceEnergyConfigWorld2)) {
        return priceEnergyConfigWorld2.at(Order - 1);
    }
    return GetEnergyGeneratorFactor() + GetOrderRewardEnergyFactor();
}

int PlantConfig::UnlockPricePurplegem() const {
    if (WorldLevel == 1) {
        // Free up to level 4, then 5 gems more for each level: level 6 costs 10.
        return std::max(0, 5 * (Level - 4));
    }
    // The first row is for world 2. Worlds past the table share the last row, but still get dearer
    // through the world term.
    const GemPriceRow& row = GEM_PRICES[std::clamp<int>(WorldLevel - 2, 0, std::ssize(GEM_PRICES) - 1)];
    const float forLevel = row.levelWeight * std::pow(static_cast<float>(Level), row.power);
    const float forWorld = row.worldWeight * static_cast<float>(WorldLevel - 1);
    return NearestPrice(row.scale * (forLevel - row.rebate + forWorld));
}

int PlantConfig::GetUnlockTimeFactor() const {
    if (WorldLevel == 1 && Order < 3) {
        return 0;
    }
    const UnlockTimeBand& band = BandOf(*this, UNLOCK_TIME_BANDS);
    const auto steps = static_cast<float>(7 * WorldLevel + Level - band.shift);
    return NearestPrice(band.scale * std::pow(steps, band.power) - band.rebate);
}

int PlantConfig::GetSlotFactor() const {
    if (Order < 10) {
        // Orders 1 to 5 count 8 plants, order 9 counts 10 and order 10 counts 11. From order 15
        // on, the 16 positions are the cap.
        return std::max(8, 6 + Order / 2);
    }
    return std::min(Order + 1, POSITIONS_IN_A_WORLD);
}

int PlantConfig::GetEnergyGeneratorFactor() const {
    const auto seconds = static_cast<float>(GetUnlockTimeFactor());
    const float ownWorld = BaseEnergyRate(*this) * static_cast<float>(GetSlotFactor()) * seconds;
    return NearestPrice(WorldLevel == 1 ? ownWorld : ownWorld + EarlierWorldsEnergy(seconds));
}

int PlantConfig::GetOrderUnitRewardEnergyFactor() const {
    const auto kinds = static_cast<float>(HasPlayer() ? Player().GetAllPossessedPlantsCount(false) : 0);
    // No kinds give 5000 * 36 = 180000, and one kind gives 180072.
    return static_cast<int>(std::ceil((2 * std::pow(kinds, 2.2f) + 5000) * 36));
}

int PlantConfig::GetOrderRewardEnergyFactor() const {
    const OrderRewardBand& band = BandOf(*this, ORDER_REWARD_BANDS);
    const auto unit = static_cast<float>(GetOrderUnitRewardEnergyFactor());
    return NearestPrice(unit * band.first * band.second / band.divisor);
}

} // namespace Tavrelo::Game
