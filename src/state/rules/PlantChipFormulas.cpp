/*
 * Answers how many chips a variation plant needs, from two sets of constant tables. The current
 * scheme has one count for each collect level; its methods go through ChipsByLevel, which checks
 * the plant order and world level and gives the levels that exist as a span. The methods ending in
 * _Old use one count for each kind and a few rows that each cover a range of worlds. Nothing is
 * stored or changed, so the methods can be called in any order.
 */
#include "state/rules/PlantFormulas.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace Tavrelo::Game {
namespace {

// These sizes are both the bounds of the table and the limits that ChipsByLevel checks before
// indexing. A new world needs its block of rows and a higher number here.
constexpr int CHIP_WORLDS = 10;
constexpr int CHIP_ORDERS = 20;
// Shorter rows are filled up with zeros by the language. Orders 1 to 12 have seven levels, 13 to
// 18 have three, and 19 and 20 have two.
constexpr int MOST_COLLECT_LEVELS = 7;
// Returned when there is no next level or no such plant. It lies far above the largest single
// count in the table, 500, so a comparison with the player's chips fails for ordinary amounts.
constexpr int UNREACHABLE_CHIPS = 1000000;

// By world and plant order, the chips that raise each collect level to the next.
// clang-format off
constexpr int CHIPS_BY_LEVEL[CHIP_WORLDS][CHIP_ORDERS][MOST_COLLECT_LEVELS] = {
    // greenbelt
    {
        {3, 3, 3, 5, 5, 7, 9}, {5, 5, 5, 5, 5, 5, 7}, {5, 7, 9, 9, 9, 11, 11},
        {5, 5, 7, 7, 9, 9, 11}, {5, 10, 15, 15, 20, 20, 30}, {10, 20, 30, 40, 60, 80, 100},
        {5, 10, 15, 15, 20, 20, 30}, {5, 10, 20, 20, 40, 40, 50}, {10, 20, 40, 60, 80, 100, 150},
        {5, 10, 10, 20, 30, 40, 50}, {10, 20, 30, 40, 60, 80, 100}, {20, 30, 40, 60, 80, 100, 150},
        {5, 10, 15}, {10, 15, 20}, {10, 15, 20}, {10, 20, 25}, {10, 10, 10}, {10, 10, 15},
        {20, 30}, {90, 100},
    },
    // desert
    {
        {5, 5, 5, 10, 10, 10, 10}, {5, 5, 10, 10, 10, 10, 10}, {10, 15, 20, 25, 30, 35, 40},
        {10, 10, 10, 15, 15, 15, 20}, {10, 10, 15, 20, 25, 25, 30}, {20, 20, 40, 60, 80, 100, 120},
        {10, 10, 20, 20, 30, 30, 40}, {10, 10, 20, 30, 40, 40, 50}, {30, 40, 50, 70, 90, 120, 140},
        {10, 10, 20, 30, 50, 70, 100}, {10, 20, 30, 50, 70, 100, 120}, {30, 40, 50, 60, 80, 100, 140},
        {10, 10, 10}, {30, 30, 40}, {10, 20, 30}, {20, 30, 30}, {10, 10, 10}, {10, 10, 15},
        {40, 50}, {130, 160},
    },
    // sea
    {
        {6, 8, 10, 15, 15, 20, 25}, {10, 15, 20, 30, 40, 40, 50}, {10, 20, 30, 40, 60, 80, 100},
        {10, 15, 20, 30, 30, 40, 50}, {15, 20, 30, 40, 50, 60, 70}, {20, 30, 40, 60, 80, 100, 150},
        {15, 20, 30, 40, 50, 50, 60}, {15, 20, 30, 40, 60, 80, 120}, {20, 30, 50, 70, 90, 110, 150},
        {10, 20, 30, 40, 60, 80, 120}, {20, 30, 40, 60, 80, 100, 140}, {30, 40, 50, 70, 90, 140, 180},
        {15, 20, 20}, {30, 40, 50}, {25, 25, 25}, {30, 30, 35}, {10, 10, 10}, {10, 10, 15},
        {70, 80}, {165, 195},
    },
    // tropic
    {
        {10, 10, 15, 15, 20, 20, 25}, {10, 20, 30, 40, 40, 40, 50}, {20, 30, 40, 50, 60, 70, 100},
        {20, 20, 30, 30, 30, 30, 40}, {20, 20, 30, 40, 50, 50, 80}, {30, 40, 50, 60, 70, 100, 150},
        {20, 30, 40, 50, 50, 50, 60}, {20, 30, 40, 60, 80, 100, 140}, {30, 40, 50, 70, 90, 140, 180},
        {20, 30, 40, 50, 70, 90, 110}, {30, 40, 50, 70, 90, 110, 140}, {30, 50, 70, 90, 110, 150, 200},
        {15, 20, 20}, {30, 40, 50}, {25, 25, 25}, {30, 30, 35}, {10, 10, 10}, {10, 10, 15},
        {70, 80}, {165, 195},
    },
    // zoo
    {
        {10, 15, 30, 30, 30, 30, 40}, {15, 20, 30, 40, 50, 50, 60}, {20, 30, 40, 50, 70, 90, 110},
        {10, 20, 30, 40, 50, 60, 70}, {20, 30, 40, 50, 60, 70, 90}, {20, 30, 40, 60, 80, 120, 180},
        {20, 30, 40, 60, 70, 80, 90}, {30, 40, 50, 60, 80, 100, 120}, {40, 50, 60, 80, 100, 120, 160},
        {30, 40, 50, 60, 80, 100, 120}, {40, 50, 60, 80, 100, 150, 200}, {80, 100, 120, 160, 200, 250, 300},
        {30, 40, 40}, {50, 60, 60}, {30, 40, 40}, {30, 40, 40}, {10, 10, 10}, {10, 10, 15},
        {90, 110}, {220, 260},
    },
    // ice
    {
        {20, 20, 30, 30, 30, 30, 40}, {20, 30, 40, 40, 50, 50, 60}, {30, 40, 50, 60, 70, 80, 100},
        {20, 30, 40, 50, 50, 50, 60}, {20, 30, 40, 50, 60, 80, 100}, {30, 40, 60, 80, 100, 140, 180},
        {20, 30, 40, 50, 70, 90, 100}, {30, 40, 50, 70, 90, 100, 120}, {40, 50, 60, 80, 100, 120, 160},
        {20, 30, 50, 70, 90, 100, 120}, {30, 50, 70, 90, 110, 150, 180}, {40, 60, 80, 100, 140, 200, 260},
        {30, 40, 40}, {50, 60, 60}, {30, 40, 40}, {30, 40, 40}, {10, 10, 10}, {10, 10, 15},
        {90, 110}, {220, 260},
    },
    // music
    {
        {20, 20, 30, 30, 30, 30, 40}, {20, 30, 40, 40, 50, 50, 60}, {30, 40, 50, 60, 70, 80, 100},
        {20, 30, 40, 50, 50, 50, 60}, {20, 30, 40, 50, 60, 80, 100}, {30, 40, 60, 80, 120, 160, 200},
        {20, 30, 40, 50, 70, 90, 120}, {30, 40, 50, 70, 90, 100, 120}, {40, 50, 60, 80, 120, 160, 200},
        {20, 30, 50, 70, 90, 100, 120}, {30, 50, 70, 90, 110, 150, 180}, {40, 60, 80, 120, 160, 200, 285},
        {30, 40, 40}, {50, 60, 60}, {30, 40, 40}, {30, 40, 40}, {10, 10, 10}, {10, 10, 15},
        {90, 110}, {220, 260},
    },
    // candy
    {
        {10, 10, 20, 30, 40, 50, 60}, {10, 20, 30, 40, 50, 60, 80}, {20, 30, 40, 60, 80, 120, 160},
        {10, 20, 30, 40, 50, 50, 60}, {30, 40, 50, 60, 80, 100, 120}, {30, 40, 60, 80, 120, 160, 200},
        {15, 20, 40, 40, 60, 80, 100}, {20, 40, 40, 60, 80, 120, 160}, {30, 50, 70, 90, 120, 160, 200},
        {20, 20, 40, 40, 60, 80, 120}, {40, 40, 60, 80, 120, 160, 240}, {60, 80, 100, 140, 180, 240, 300},
        {30, 40, 40}, {60, 70, 80}, {30, 35, 40}, {30, 35, 40}, {10, 10, 10}, {10, 10, 15},
        {110, 130}, {330, 390},
    },
    // fire
    {
        {15, 15, 20, 40, 40, 40, 60}, {15, 25, 40, 60, 80, 80, 100}, {20, 30, 50, 70, 90, 120, 160},
        {15, 20, 30, 50, 50, 50, 70}, {30, 40, 60, 80, 80, 100, 120}, {40, 50, 70, 90, 140, 180, 240},
        {20, 20, 30, 50, 70, 70, 100}, {20, 40, 40, 70, 100, 150, 220}, {40, 60, 80, 120, 160, 200, 300},
        {30, 40, 50, 60, 80, 100, 120}, {50, 70, 90, 150, 200, 250, 300}, {70, 90, 120, 160, 200, 300, 400},
        {30, 40, 40}, {60, 70, 80}, {30, 35, 40}, {30, 35, 40}, {10, 10, 10}, {10, 10, 15},
        {110, 130}, {330, 390},
    },
    // witch
    {
        {20, 20, 20, 40, 40, 40, 60}, {20, 30, 40, 60, 80, 80, 100}, {40, 60, 60, 80, 100, 120, 160},
        {20, 30, 40, 50, 50, 50, 60}, {30, 40, 60, 80, 80, 100, 120}, {40, 60, 80, 100, 140, 180, 240},
        {30, 30, 50, 50, 70, 70, 100}, {30, 50, 50, 70, 100, 150, 220}, {50, 70, 90, 120, 160, 200, 400},
        {50, 50, 60, 60, 80, 100, 120}, {60, 80, 100, 150, 200, 250, 400}, {80, 100, 120, 160, 200, 300, 500},
        {30, 40, 40}, {60, 70, 80}, {30, 35, 40}, {30, 35, 40}, {10, 10, 10}, {10, 10, 15},
        {110, 130}, {330, 390},
    },
};
// clang-format on

// The earlier scheme had one count for each kind.
struct OldChipsRow {
    // The row holds from this world level up to the one before the next row's. World 4 therefore
    // uses the row of 3, and worlds above 8 use the row of 8.
    int firstWorldLevel;
    int chips[CHIP_ORDERS];
};

// The rows must stay in rising order of firstWorldLevel, because the search takes the last row
// that fits.
constexpr OldChipsRow OLD_CHIPS[] = {
    {1, {3, 6, 10, 9, 20, 70, 20, 35, 90, 30, 70, 100, 10, 35, 35, 50, 25, 30, 40, 160}},
    {2, {8, 10, 30, 15, 25, 90, 35, 40, 120, 70, 100, 140, 25, 90, 50, 70, 25, 30, 80, 240}},
    {3, {20, 40, 60, 30, 50, 100, 50, 100, 140, 90, 140, 180, 50, 100, 70, 90, 25, 30, 120, 300}},
    {5, {30, 50, 70, 50, 70, 160, 70, 100, 160, 120, 200, 300, 100, 160, 100, 100, 25, 30, 160, 400}},
    {8, {40, 80, 120, 50, 100, 180, 70, 150, 300, 120, 300, 400, 100, 200, 100, 100, 25, 30, 200, 600}},
};

// Empty for a kind outside the table.
std::span<const int> ChipsByLevel(int plantOrder, int worldLevel) {
    // Orders and world levels both count from 1, so 0 is refused here before it could become the
    // index -1.
    if (plantOrder < 1 || plantOrder > CHIP_ORDERS || worldLevel < 1 || worldLevel > CHIP_WORLDS) {
        return {};
    }
    const auto& cell = CHIPS_BY_LEVEL[worldLevel - 1][plantOrder - 1];
    // The span ends at the first zero, or at the end of the row if there is none. A real count
    // must therefore never be 0, as it would hide the levels after it. For order 13 in world 1 the
    // span is 5, 10, 15.
    return {std::begin(cell), std::ranges::find(cell, 0)};
}

} // namespace

// The collect level is the one already reached, so 0 asks for the first step. For order 13 in
// world 1, level 2 gives 15 and level 3, the highest, gives UNREACHABLE_CHIPS.
int PlantFormulas::GetVariationPlantNeededChipsCount(int plantOrder, int collectLevel, int worldLevel) {
    const auto chips = ChipsByLevel(plantOrder, worldLevel);
    return collectLevel >= 0 && collectLevel < std::ssize(chips) ? chips[collectLevel] : UNREACHABLE_CHIPS;
}

// The number of steps is also the highest level, since levels start at 0. An unknown kind gives 0.
int PlantFormulas::GetVariationPlantMaxCollectLevel(int plantOrder, int worldLevel) {
    return static_cast<int>(ChipsByLevel(plantOrder, worldLevel).size());
}

// Starting from level 0 covers the whole row: order 1 in world 1 gives 3 + 3 + 3 + 5 + 5 + 7 + 9 =
// 35.
int PlantFormulas::GetVariationPlantNeededTotalChipsCount(int plantOrder, int worldLevel) {
    return GetVariationPlantNeededToMaxChipsCount(plantOrder, 0, worldLevel);
}

int PlantFormulas::GetVariationPlantNeededToMaxChipsCount(int plantOrder, int collectLevel, int worldLevel) {
    const auto chips = ChipsByLevel(plantOrder, worldLevel);
    // The clamp keeps the start inside the span. A negative level counts as 0, and a level at or
    // above the highest leaves nothing to add, so the sum is 0. From level 4, order 1 in world 1
    // still needs 5 + 7 + 9 = 21. An unknown kind also gives 0 here, not UNREACHABLE_CHIPS.
    const int reached = std::clamp(collectLevel, 0, static_cast<int>(chips.size()));
    return std::accumulate(chips.begin() + reached, chips.end(), 0);
}

int PlantFormulas::GetVariationPlantNeededChipsCount_Old(int plantOrder, int worldLevel) {
    // Only the plant order is used as an index, so only it needs a bounds check. A world level
    // below 1 matches no row and leaves the count at 0.
    if (plantOrder < 1 || plantOrder > CHIP_ORDERS) {
        return 0;
    }
    int chips = 0;
    for (const OldChipsRow& row : OLD_CHIPS) {
        // There is no break, so later rows replace earlier ones. For order 1 in world 4 the count
        // goes from 3 to 8 to 20 and stays there, because the next row starts at world 5.
        if (worldLevel >= row.firstWorldLevel) {
            chips = row.chips[plantOrder - 1];
        }
    }
    return chips;
}

float PlantFormulas::GetVariationPlantChipsCollectedPercent_Old(int collectedCount, int plantOrder,
                                                                int worldLevel) {
    const int needed = GetVariationPlantNeededChipsCount_Old(plantOrder, worldLevel);
    // Zero means that the kind is unknown, as the table itself holds no zero. It counts as
    // complete, which also avoids a division by zero.
    if (needed == 0) {
        return 1;
    }
    // Both numbers become floats first, since whole-number division would drop the fraction: 5 of
    // 20 chips give 0.25. Surplus chips stay at 1 and a negative count gives 0.
    return std::clamp(static_cast<float>(collectedCount) / static_cast<float>(needed), 0.0f, 1.0f);
}

} // namespace Tavrelo::Game
