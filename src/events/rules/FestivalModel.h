#pragma once

#include "engine/core/DateTime.h"
#include "state/rules/CurrencyType.h"

#include <string>

namespace Tavrelo::Game {

// A value that starts at `basic` and grows with one of the player's HolidayDataCountes.
struct FestivalData {
    double basic = 0;
    // The index of that counter.
    int count = 0;
    double coefficient = 0;
};

// The chance of a currency in a chest, and its amount, below maxCount.
struct FestivalPercentage {
    double probability = 0;
    int minCount = 0;
    int maxCount = 0;
};

// What the current player's next festival chest costs, and the odds of its contents.
struct FestivalModel {
    static constexpr TimeSpan TotaliyEventSpan{10 * TimeSpan::TICKS_PER_DAY};
    // From this chest on the skin is certain.
    static constexpr int GUARANTEE_COUNT = 70;

    static constexpr int StepsUseIndex() { return stepsData.count; }
    static constexpr int OrdersUseIndex() { return ordersData.count; }
    static constexpr int SkinDataIndex() { return skinData.count; }

    // The player has a festival, and its ten days are not over.
    static bool IsRunning();

    static int TrunkOpendCount();
    static double GetStepsSpendsValue();
    static double GetOrdersSpendsValue();

    static double GetSkinProbabilityValue();
    static bool IsGuarantee();
    // The cumulative chance that the page shows, which rises more slowly than the real one.
    static std::string GetSkinProbabilityDisplayString();

    // Both are 0 for a currency that chests do not hold.
    static double GetCurrencyProbabilityValue(CurrencyType type);
    static int GetCurrencyRewardsValue(CurrencyType type);

private:
    static constexpr FestivalData skinData{0.01, 2, 0.001};
    static constexpr FestivalData stepsData{50, 0, 2.17e-7};
    static constexpr FestivalData ordersData{5, 1, 0.03};
};

} // namespace Tavrelo::Game
