#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Tavrelo::Game {

// The chance in percent that a bag holds one currency, and how much of it, both bounds included.
struct SeedBagCurrencyRange {
    int chance = 0;
    int minimum = 0;
    int maximum = 0;
};

// What the seed bags of one level hold in some of the worlds.
struct SeedBagIngrediantConfig {
    std::string configId;
    int level = 0;
    // The chance in percent of each of the six groups of plant orders.
    std::array<int, 6> plantPathBagDistribution{};
    // Until a world has this many complete super plants, draws prefer the incomplete ones.
    int randomPickRange = 0;
    // The groups, numbered from 1. An order listed twice is drawn twice as often.
    std::map<int, std::vector<int>> plantPathCountMap;
    // The orders that the first fixedPlantCount draws offer, in order of preference.
    std::vector<int> fixedPlantPathCountList;
    int fixedPlantCount = 0;
    // Energy, purple gems, rubies.
    std::array<SeedBagCurrencyRange, 3> currencyCountMap{};
    // The number of chips.
    int plantPathCount = 0;
    std::vector<int> belongWorldList;
};

} // namespace Tavrelo::Game
