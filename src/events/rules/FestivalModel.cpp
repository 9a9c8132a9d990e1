/*
 * Works out chest prices, odds and amounts from the player's HolidayDataCountes. It keeps no state
 * and reads the counters afresh on each call, so results change as soon as a chest is counted.
 */
#include "events/rules/FestivalModel.h"

#include "engine/core/Math.h"
#include "framework/StaticRandom.h"
#include "state/rules/Player.h"
#include "state/rules/PlayerUtil.h"
#include "store/rules/Festivals.h"

namespace Tavrelo::Game {

namespace {

int FestivalCounter(int index) {
    return HasPlayer() ? Player().GetUserModel().HolidayDataCountes[index] : 0;
}

double ChestCost(const FestivalData& cost, double exponent) {
    // The first steps chest costs 50; after 20 of them the next costs 50 + 20^7 * 2.17e-7 =
    // 327.76, rounded up to 328.
    return std::ceil(cost.basic + std::pow(FestivalCounter(cost.count), exponent) * cost.coefficient);
}

FestivalPercentage ChestContents(CurrencyType type) {
    switch (type) {
    case CurrencyType::Energy:
        return {0.91, 10, 90};
    case CurrencyType::Purplegem:
        return {0.91, 20, 70};
    case CurrencyType::Ruby:
        return {0.91, 5, 35};
    default:
        return {};
    }
}

} // namespace

bool FestivalModel::IsRunning() {
    return Player().GetUserModel().CurrentFestival != Festivals::None &&
           Util::CheckInEventTime(TotaliyEventSpan);
}

int FestivalModel::TrunkOpendCount() {
    return FestivalCounter(StepsUseIndex()) + FestivalCounter(OrdersUseIndex());
}

double FestivalModel::GetStepsSpendsValue() {
    return ChestCost(stepsData, 7);
}

double FestivalModel::GetOrdersSpendsValue() {
    return ChestCost(ordersData, 1.5);
}

double FestivalModel::GetSkinProbabilityValue() {
    // Opening a chest raises both terms, so each adds 0.002: ten chests from zero give 0.01 +
    // 0.001 * 20 = 0.03.
    const int count = FestivalCounter(SkinDataIndex()) + TrunkOpendCount();
    return std::clamp(skinData.basic + skinData.coefficient * count, 0.0, 1.0);
}

bool FestivalModel::IsGuarantee() {
    return TrunkOpendCount() >= GUARANTEE_COUNT;
}

std::string FestivalModel::GetSkinProbabilityDisplayString() {
    double missedEveryTime = 1;
    // Multiplies the chances of missing, up to and including the next chest. After two chests that
    // is 0.99 * 0.989 * 0.988 = 0.967, shown as 3%.
    for (int chest = 0; chest <= TrunkOpendCount(); ++chest) {
        missedEveryTime *= 1 - (skinData.basic + skinData.coefficient * chest);
    }
    return fmt::format("{}%", FloorToInt((1 - missedEveryTime) * 100));
}

double FestivalModel::GetCurrencyProbabilityValue(CurrencyType type) {
    return ChestContents(type).probability;
}

int FestivalModel::GetCurrencyRewardsValue(CurrencyType type) {
    const FestivalPercentage contents = ChestContents(type);
    return StaticRandom::Next(contents.minCount, contents.maxCount);
}

} // namespace Tavrelo::Game
