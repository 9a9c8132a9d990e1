#pragma once

#include "state/rules/CurrencyPriceModel.h"
#include "state/rules/LevelEnums.h"

#include <array>
#include <map>

namespace Tavrelo::Game {

struct PlantConfig;
struct TaskOrderModel;

// The formulas behind times, ruby prices and experience. They read the current player's worlds and lab.
class GameFormulas {
public:
    static constexpr int ORDER_MAX_WAITING_SECONDS = 1800;
    // The energy that one ruby is worth, by the number of the player's worlds.
    static constexpr std::array<double, 10> HowManyEnergyEachRuby{1700,  3900,  6600,  9900,  14000,
                                                                  20000, 24000, 29000, 38000, 48000};
    // The experience needed to leave levels 1 to 9.
    static constexpr std::array<int, 9> NeedTotalExpSmallerThanLengthLevel{6, 10, 13, 16, 30, 35, 40, 55, 70};

    // The current player's entry of HowManyEnergyEachRuby.
    static double CurrentEnergyEachRuby();

    // Times, in seconds
    static int GetPlantGrowthNeedSeconds(const PlantConfig& config, int fromStage, int toStage);
    static int GetPlantNurtureNeededSeconds(const PlantConfig& config);
    static int GetPlantTotalNeededSecondsToTopStage(const PlantConfig& config);
    static int GetTaskOrderWaitingSeconds(const TaskOrderModel& canceledOrder);

    // Ruby prices. Fractions of a second do not count.
    static int GetNeededRubyForTime(double seconds);
    static CustomDouble GetNeededRubyForMissingPrice(const CurrencyPriceModel& missingPrice);

    // Levels
    static int GetNeededTotalExpForUserLevel(int fromLevel, int toLevel);
    static const std::map<int, CurrencyPriceModel>& SpecialRewards();
    static CurrencyPriceModel GetLevelUpReward(int oldLevel, int newLevel);

    // Experience
    static int GetExpForAction(UserActionType action, float plantEffect);
    static int GetExpForAction(UserActionType action, const CurrencyPriceModel& spent);
    static int GetExpForAction(UserActionType action, const CurrencyPriceModel& earned,
                               const CurrencyPriceModel& spent, float plantEffect = 0);
};

} // namespace Tavrelo::Game
