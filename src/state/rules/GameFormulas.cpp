/*
 * Works out waiting times, ruby prices, level needs, level-up rewards and experience from
 * constants and the current player's state. Times pass through WithPowerup, which applies the
 * lab's factor last. Prices and experience are scaled by CurrentEnergyEachRuby, so the same amount
 * of energy is worth fewer rubies and less experience as the player's worlds grow in number up to
 * the end of that table.
 */
#include "state/rules/GameFormulas.h"

#include "engine/core/Math.h"
#include "state/rules/PlantModel.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskOrderModel.h"

#include <algorithm>
#include <cmath>

namespace Tavrelo::Game {
namespace {

constexpr float WITHERED_ORDER_WAITING_SECONDS = 5;

// Time gets cheaper with every band of minutes; the last rate holds for all that is beyond.
constexpr float MINUTES_IN_A_BAND = 288;
// Minutes bought by one ruby, one rate for each band. Five bands of 288 minutes make 1440 minutes,
// which is one day.
constexpr std::array<float, 5> MINUTES_EACH_RUBY{3.5f, 4.425f, 5.35f, 6.275f, 7.2f};
constexpr double RUBIES_EACH_PURPLEGEM = 2;

constexpr int LAST_LEVEL_WITH_RISING_NEED = 39;
constexpr int EXP_FOR_HIGH_LEVELS = 8401;

// Shortened or lengthened by a lab power-up, and cut to whole seconds. Without one the time is kept whole,
// however long it is.
int WithPowerup(double seconds, LabPowerupEffectType effect, const std::string& worldId = {}) {
    const float factor = Player().GetPowerupEffectRewardFactorForType(effect, worldId);
    // A float holds whole numbers exactly only up to 16777216, so a time without a power-up skips
    // the float product below. With a factor of -0.25, 1000 seconds become 750.
    if (factor == 0) {
        return static_cast<int>(seconds);
    }
    return static_cast<int>((factor + 1) * static_cast<float>(seconds));
}

// Levels up to 10 give nothing here because SpecialRewards holds their energy. Level 20 gives
// 64000 and level 21 gives 302400.
int LevelUpEnergy(int level) {
    if (level <= 10) {
        return 0;
    }
    if (level <= 20) {
        return level * 3200;
    }
    return level <= 360 ? level * 14400 : 3600000;
}

} // namespace

double GameFormulas::CurrentEnergyEachRuby() {
    const size_t worlds = Player().GetUserModel().Worlds().size();
    // Three worlds give 6600. A count of zero or above ten takes the last entry, so the result is
    // never zero and can be divided by.
    const bool inTable = worlds >= 1 && worlds <= HowManyEnergyEachRuby.size();
    return inTable ? HowManyEnergyEachRuby[worlds - 1] : HowManyEnergyEachRuby.back();
}

int GameFormulas::GetPlantGrowthNeedSeconds(const PlantConfig& config, int fromStage, int toStage) {
    int seconds = 0;
    // The time of fromStage itself is not counted: from 1 to 3 adds stages 2 and 3. When toStage
    // is not above fromStage the sum is 0.
    for (int stage = fromStage + 1; stage <= toStage; ++stage) {
        seconds += config.GrowTimeForStage(stage);
    }
    return WithPowerup(seconds, LabPowerupEffectType::ReduceTimeToGrowPlants, config.WorldId);
}

int GameFormulas::GetPlantNurtureNeededSeconds(const PlantConfig& config) {
    return GetPlantGrowthNeedSeconds(config, 1, PlantModel::MAX_GROWTH_STAGE_FOR_GROWN_UP);
}

int GameFormulas::GetPlantTotalNeededSecondsToTopStage(const PlantConfig& config) {
    return GetPlantNurtureNeededSeconds(config);
}

int GameFormulas::GetTaskOrderWaitingSeconds(const TaskOrderModel& canceledOrder) {
    const float seconds = canceledOrder.OrderType == TaskOrderType::WitheredPlantOrder
                              ? WITHERED_ORDER_WAITING_SECONDS
                              : static_cast<float>(canceledOrder.GetOrderHighestNurtureSeconds());
    // The cap comes before the power-up, so a factor of -0.5 brings a capped order down to 900
    // seconds.
    return WithPowerup(std::min<float>(seconds, ORDER_MAX_WAITING_SECONDS),
                       LabPowerupEffectType::ReduceWaitingTimeForNormalOrder);
}

int GameFormulas::GetNeededRubyForTime(double seconds) {
    float minutes = static_cast<float>(std::max(TruncateTo(seconds), 0)) / 60;
    float rubies = 0;
    for (const float rate : MINUTES_EACH_RUBY) {
        const float inBand = std::min(minutes, MINUTES_IN_A_BAND);
        // Each band is rounded up by itself. For 300 minutes the first band costs 288 / 3.5,
        // rounded up to 83, and the other 12 minutes cost 12 / 4.425, rounded up to 3, which makes
        // 86 rubies.
        rubies += std::ceil(inBand / rate);
        minutes -= inBand;
    }
    return static_cast<int>(rubies + std::ceil(minutes / MINUTES_EACH_RUBY.back()));
}

// Negative amounts are what is missing; positive ones count as nothing, and the ruby amount is not
// read. With three worlds, 3 missing gems and 9900 missing energy cost 6 + 1.5 rubies, rounded up
// to 8.
CustomDouble GameFormulas::GetNeededRubyForMissingPrice(const CurrencyPriceModel& missingPrice) {
    const double gems = std::max(-static_cast<double>(missingPrice[CurrencyType::Purplegem]), 0.0);
    const double energy = std::max(-static_cast<double>(missingPrice[CurrencyType::Energy]), 0.0);
    // Adding zero turns the negative zero of an absent amount into one that prints without a sign.
    return std::ceil(static_cast<float>(gems * RUBIES_EACH_PURPLEGEM + energy / CurrentEnergyEachRuby())) +
           0.0f;
}

int GameFormulas::GetNeededTotalExpForUserLevel(int fromLevel, int toLevel) {
    // For levels 1 to 9 the table decides and toLevel is ignored.
    if (fromLevel >= 1 && fromLevel <= std::ssize(NeedTotalExpSmallerThanLengthLevel)) {
        return NeedTotalExpSmallerThanLengthLevel[fromLevel - 1];
    }
    // Leaving 10 for 11 needs 51, leaving 39 for 40 needs 1501, and any higher target needs the
    // flat amount.
    return toLevel > LAST_LEVEL_WITH_RISING_NEED + 1 ? EXP_FOR_HIGH_LEVELS : (toLevel - 10) * 50 + 1;
}

const std::map<int, CurrencyPriceModel>& GameFormulas::SpecialRewards() {
    // Energy, rubies, purple gems.
    static const std::map<int, CurrencyPriceModel> rewards{
        {2, {100, 0, 0}},   {3, {600, 0, 0}},   {4, {700, 0, 0}},    {5, {7200, 0, 5}},    {6, {800, 0, 10}},
        {7, {1000, 0, 20}}, {8, {3000, 0, 30}}, {9, {10000, 0, 30}}, {10, {30000, 0, 30}}, {11, {0, 0, 10}},
        {12, {0, 0, 10}},   {13, {0, 0, 10}},   {14, {0, 0, 10}},    {15, {0, 0, 10}},     {16, {0, 0, 15}},
        {17, {0, 0, 15}},   {18, {0, 0, 15}},   {19, {0, 0, 15}},    {20, {0, 0, 20}},
    };
    return rewards;
}

// Adds up every level above oldLevel up to newLevel, so a jump over several levels loses nothing.
// From 9 to 10 it gives 30000 energy and 30 gems from the special rewards and 10 rubies from the
// rule for every fifth level. Equal levels give an empty reward.
CurrencyPriceModel GameFormulas::GetLevelUpReward(int oldLevel, int newLevel) {
    CurrencyPriceModel reward;
    for (int level = oldLevel + 1; level <= newLevel; ++level) {
        if (const auto special = SpecialRewards().find(level); special != SpecialRewards().end()) {
            reward = reward + special->second;
        }
        const int rubies = level >= 10 && level % 5 == 0 ? 10 : 0;
        reward = reward + CurrencyPriceModel(LevelUpEnergy(level), rubies, 0);
    }
    return reward;
}

int GameFormulas::GetExpForAction(UserActionType action, float plantEffect) {
    return GetExpForAction(action, CurrencyPriceModel(), CurrencyPriceModel(), plantEffect);
}

int GameFormulas::GetExpForAction(UserActionType action, const CurrencyPriceModel& spent) {
    return GetExpForAction(action, CurrencyPriceModel(), spent);
}

// An action reads only some of the amounts, so the caller must fill those its case uses; an action
// without a case earns 0. With three worlds, an order that earns 13200 energy, 4 gems and 1 ruby
// gives 2 + 4 + 2 = 8.
int GameFormulas::GetExpForAction(UserActionType action, const CurrencyPriceModel& earned,
                                  const CurrencyPriceModel& spent, float plantEffect) {
    const double energyEachRuby = CurrentEnergyEachRuby();
    const double earnedEnergy = earned[CurrencyType::Energy];
    const double earnedRubies = earned[CurrencyType::Ruby];
    const double earnedGems = earned[CurrencyType::Purplegem];
    const double spentEnergy = spent[CurrencyType::Energy];
    const double spentGems = spent[CurrencyType::Purplegem];

    double exp = 0;
    switch (action) {
    case UserActionType::SynthesisComplete:
        // An effect of 2 with one world gives 21000 / 1700, which rounds to 12.
        exp = plantEffect * 10500 / static_cast<float>(energyEachRuby);
        break;
    case UserActionType::DiscoverNewPlant:
        exp = spentEnergy / energyEachRuby + spentGems;
        break;
    case UserActionType::WarehouseUpgradeComplete:
    case UserActionType::EnergyUpgradeComplete:
        exp = earnedEnergy * 10 / energyEachRuby + spentGems * 2;
        break;
    case UserActionType::UnlockWorld:
        exp = earnedEnergy * 3 / energyEachRuby + spentGems;
        break;
    case UserActionType::CompleteOrder:
    case UserActionType::StepConvert:
    case UserActionType::CollectPlantEnergy:
        exp = earnedEnergy / energyEachRuby + earnedGems + earnedRubies * 2;
        break;
    default:
        break;
    }
    return RoundToInt(static_cast<float>(exp));
}

} // namespace Tavrelo::Game
