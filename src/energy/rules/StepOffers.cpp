/*
 * Prices the step offers for the current player and compares their costs with the steps held and
 * the container's size. List computes worth and cost when called, so its cells keep the old worth
 * after a lab or plant upgrade, while the checks on them read the player's present state.
 */
#include "energy/rules/StepOffers.h"

#include "app/rules/AppContext.h"
#include "energy/rules/EnergyModel.h"
#include "energy/rules/EnergyModelDatabase.h"
#include "engine/core/Math.h"
#include "state/rules/Player.h"
#include "ui/alerts/AlertController.h"

namespace Tavrelo::Game {
namespace {

float LabMultiplier(LabPowerupEffectType effect) {
    return 1 + Player().GetPowerupEffectRewardFactorForType(effect);
}

// Lab and plant bonuses multiply, and types without a bonus are only rounded up. A gem worth of 10
// with a lab factor of 0.1 gives about 11.0000002 in double; as a float it is 11, where rounding
// up directly would give 12.
CustomDouble WorthOfOffer(const EnergyProductionConfig& config) {
    double worth = config.worth;
    if (config.type == ProductionType::Energy) {
        worth *= LabMultiplier(LabPowerupEffectType::ConvertMoreEnergyFromSteps);
        worth *= EnergyModelDatabase::Instance().GetMaxLevelPlantsEfficiency();
    } else if (config.type == ProductionType::PurpleGem) {
        worth *= LabMultiplier(LabPowerupEffectType::GetMoreGemsWhenConvertFromSteps);
    }
    // Narrowing first drops the excess of the widened factors, which would round a whole amount up.
    return CeilToInt(static_cast<float>(worth));
}

} // namespace

std::vector<EnergyProductionCellModel> StepOffers::List() {
    std::vector<EnergyProductionCellModel> offers;
    for (const EnergyProductionConfig& config :
         EnergyModelDatabase::Instance().GetEnergyProductionConfigs()) {
        offers.push_back({config.type, WorthOfOffer(config), config.stepsCost * config.factor, config});
    }
    return offers;
}

// A cost equal to the capacity is not locked, since a full container can pay it.
bool StepOffers::IsLocked(const EnergyProductionCellModel& offer) {
    return Capacity() < offer.StepsCosts;
}

bool StepOffers::IsAffordable(const EnergyProductionCellModel& offer) {
    return Player().GetUserModel().GetEnergyModel().TotalSteps >= offer.StepsCosts;
}

CustomDouble StepOffers::Capacity() {
    const int level = Player().GetUserModel().GetEnergyModel().StepsCollectionLevel;
    return EnergyModelDatabase::Instance().GetMaxStepsValueByLevel(level);
}

float StepOffers::Fullness() {
    // Steps beyond the capacity, such as 12000 of 10000, show as 1.
    return Clamp01(static_cast<float>(Player().GetUserModel().GetEnergyModel().TotalSteps / Capacity()));
}

void StepOffers::BuyLargerContainer(Action refresh) {
    if (Player().IsStepsReachedMax()) {
        return;
    }
    // Read before the upgrade and captured by value, so that the experience is reckoned from the
    // price of this upgrade and not of the next.
    const CurrencyPriceModel price = Player().GetNeededEnergyForUpgradeStepsContainer();
    const auto upgrade = [price] {
        Player().UpgradeStepsContainer();
        Player().AddActiveExp(AppContext::GetExpForAction(UserActionType::EnergyUpgradeComplete, price));
    };
    AlertController::ShowUpgradeDailog(Player().GetMissingPrice(price), price, upgrade, std::move(refresh),
                                       "level_step");
}

} // namespace Tavrelo::Game
