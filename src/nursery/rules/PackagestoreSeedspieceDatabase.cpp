/*
 * Holds four sets of tables with weights, piece counts, price ranges and currency weights, and
 * reads them by order and set. Each order lookup first turns the order into a row, then takes that
 * row from the set chosen by the config type. The sets are filled once in the constructor and stay
 * constant afterwards.
 */
#include "nursery/rules/PackagestoreSeedspieceDatabase.h"

namespace Tavrelo::Game {
namespace {

template <class T>
using PieceRows = std::array<T, PackagestoreSeedspieceConfig::ROW_COUNT>;

// Must stay in ascending order, since the row is found by binary search. Every row array in this
// file has to follow the same row order.
constexpr PieceRows<int> LAST_ORDER_OF_ROW = {12, 16, 18, 20, 21, 22, 23, 24};
constexpr std::array<int, 10> PLANTS_NEEDED_TO_SHOW_CLIP = {24, 36, 55, 74, 90, 109, 125, 144, 160, 177};

// clang-format off
constexpr PieceRows<CurrencyRangeConfig> FIRST_SET_PRICES = {{
    {{12, 16}, {7, 9}, {4, 6}},
    {{59, 79}, {35, 47}, {18, 24}},
    {{176, 234}, {106, 142}, {50, 66}},
    {{17, 23}, {10, 13}, {5, 6}},
    {{360, 480}, {270, 360}, {90, 120}},
    {{3, 4}, {1, 2}, {1, 2}},
    {{45, 60}, {27, 37}, {13, 17}},
    {{24, 32}, {15, 20}, {6, 8}},
}};

// No bound here is higher than its counterpart in the first set, so these sets sell chips at the
// same price or cheaper.
constexpr PieceRows<CurrencyRangeConfig> SECOND_SET_PRICES = {{
    {{11, 15}, {6, 9}, {4, 5}},
    {{53, 73}, {32, 43}, {16, 22}},
    {{156, 215}, {95, 130}, {44, 60}},
    {{15, 21}, {9, 12}, {4, 5}},
    {{320, 440}, {240, 330}, {80, 110}},
    {{2, 3}, {1, 2}, {1, 2}},
    {{40, 55}, {25, 34}, {11, 15}},
    {{21, 29}, {13, 19}, {6, 8}},
}};

// Each triple gives the weights of energy, purple gems and rubies. A zero rules the currency out
// for that row: the third row has no energy prices here.
constexpr PieceRows<CurrencyTypePower> A1_CURRENCIES = {{
    {80, 80, 100}, {40, 60, 100}, {0, 1, 100}, {40, 60, 100},
    {0, 0, 100}, {60, 80, 100}, {30, 50, 100}, {40, 60, 100},
}};

constexpr PieceRows<CurrencyTypePower> A2_CURRENCIES = {{
    {100, 80, 20}, {80, 80, 100}, {30, 70, 100}, {100, 80, 20},
    {0, 0, 100}, {100, 100, 80}, {50, 80, 80}, {90, 90, 100},
}};
// clang-format on

} // namespace

const PackagestoreSeedspieceDatabase& PackagestoreSeedspieceDatabase::Instance() {
    static const PackagestoreSeedspieceDatabase s_instance;
    return s_instance;
}

PackagestoreSeedspieceDatabase::PackagestoreSeedspieceDatabase() {
    PieceRows<CurrencyTypePower> rubiesOnly;
    // The energy and purple gem weights keep their default of 0, which leaves rubies as the sole
    // choice.
    rubiesOnly.fill({.ruby = 100});
    // The position in this list is the numeric value of the config type, so reordering the sets
    // changes which one a type selects. The row for order 21 has weight 0 in all four sets, and
    // the row for orders 17 and 18 has a weight in the last set alone.
    m_configs = {{
        {{100, 40, 0, 70, 0, 100, 30, 40}, {8, 8, 5, 10, 1, 45, 10, 10}, FIRST_SET_PRICES, A1_CURRENCIES},
        {{55, 75, 0, 80, 0, 145, 75, 110}, {12, 12, 5, 14, 1, 55, 15, 15}, SECOND_SET_PRICES, A2_CURRENCIES},
        {{95, 80, 0, 95, 0, 100, 40, 60}, {5, 5, 1, 7, 1, 20, 10, 5}, FIRST_SET_PRICES, rubiesOnly},
        {{85, 105, 1, 160, 0, 150, 100, 130}, {20, 18, 5, 22, 1, 100, 20, 25}, SECOND_SET_PRICES, rubiesOnly},
    }};
}

int PackagestoreSeedspieceDatabase::PickPlantDataIndexByOrder(int plantOrder) const {
    // Finds the first row whose last order is not below the given one. Order 12 gives row 0, 13
    // gives row 1 and 22 gives row 5. An order above 24 gives 8, one past the end, which the at()
    // calls of the lookups reject by throwing.
    return static_cast<int>(std::ranges::lower_bound(LAST_ORDER_OF_ROW, plantOrder) -
                            LAST_ORDER_OF_ROW.begin());
}

int PackagestoreSeedspieceDatabase::GetPercentagePowerByPlantOrder(int order,
                                                                   PackagestoreConfigType type) const {
    return Config(type).percentagePowers.at(PickPlantDataIndexByOrder(order));
}

int PackagestoreSeedspieceDatabase::GetPiecesMaxCountByPlantOrder(int order,
                                                                  PackagestoreConfigType type) const {
    return Config(type).piecesMaxCount.at(PickPlantDataIndexByOrder(order));
}

CurrencyTypePower
PackagestoreSeedspieceDatabase::GetCurrencyTypePowerByType(int order, PackagestoreConfigType type) const {
    return Config(type).currencyTypePowers.at(PickPlantDataIndexByOrder(order));
}

PriceRange
PackagestoreSeedspieceDatabase::GetPriceRangeOfPieceByPlantOrder(int order, CurrencyType currencyType,
                                                                 PackagestoreConfigType type) const {
    const CurrencyRangeConfig& ranges = Config(type).currencyRanges.at(PickPlantDataIndexByOrder(order));
    switch (currencyType) {
    case CurrencyType::Energy:
        return ranges.energy;
    case CurrencyType::Ruby:
        return ranges.ruby;
    case CurrencyType::Purplegem:
        return ranges.purpleGem;
    default:
        // A currency that the store has no prices for gets the range 0 to 0.
        return {};
    }
}

int PackagestoreSeedspieceDatabase::GetPlantsCountNeededToShowPieceByOrder(int worldOrder) const {
    return PLANTS_NEEDED_TO_SHOW_CLIP.at(worldOrder - 1);
}

const PackagestoreSeedspieceConfig&
PackagestoreSeedspieceDatabase::Config(PackagestoreConfigType type) const {
    return m_configs.at(static_cast<size_t>(type));
}

} // namespace Tavrelo::Game
