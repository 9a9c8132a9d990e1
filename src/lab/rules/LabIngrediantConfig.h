#pragma once

#include "state/rules/CurrencyType.h"

#include <array>
#include <string>

namespace Tavrelo::Game {

// One kind of flask: what it costs, how long it researches and what its box may hold.
struct LabIngrediantConfig {
    static constexpr int freeWaitingSeconds = 21600;

    struct Range {
        int min = 0;
        int max = 0;
    };
    // So many items, split among so many different power-ups.
    struct PowerupCount {
        int items = 0;
        int parts = 0;
    };
    struct ExtraPowerup {
        float chance = 0.0f;
        Range items;
    };

    std::string configId;
    int level = 1;
    int price = 0;
    CurrencyType currencyType = CurrencyType::Ruby;
    // Already shortened by the player's research power-up.
    int neededSeconds = 0;
    // By rarity, from common to epic.
    std::array<PowerupCount, 3> powerupCountMap{};
    std::array<ExtraPowerup, 3> extraPowerupMap{};
    // Energy, rubies and purple gems.
    std::array<Range, 3> currencyCountMap{};

    std::string title() const;
};

} // namespace Tavrelo::Game
