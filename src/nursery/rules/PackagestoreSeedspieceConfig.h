#pragma once

#include <array>

namespace Tavrelo::Game {

struct PriceRange {
    float minimum = 0;
    float maximum = 0;
};

// The price of one chip in each currency. The energy range counts rubies' worth.
struct CurrencyRangeConfig {
    PriceRange energy;
    PriceRange purpleGem;
    PriceRange ruby;
};

// How likely a piece is priced in each currency.
struct CurrencyTypePower {
    float energy = 0;
    float purpleGem = 0;
    float ruby = 0;
};

// One set of the seed store's tables. A row stands for a band of plant orders or a kind of versatile chip.
struct PackagestoreSeedspieceConfig {
    static constexpr int ROW_COUNT = 8;

    std::array<int, ROW_COUNT> percentagePowers;
    std::array<int, ROW_COUNT> piecesMaxCount;
    std::array<CurrencyRangeConfig, ROW_COUNT> currencyRanges;
    std::array<CurrencyTypePower, ROW_COUNT> currencyTypePowers;
};

} // namespace Tavrelo::Game
