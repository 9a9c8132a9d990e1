#pragma once

#include "energy/rules/EnergyProductionConfig.h"
#include "engine/core/DateTime.h"
#include "state/rules/CurrencyPriceModel.h"
#include "state/rules/UserContextPart.h"

#include <optional>

namespace Tavrelo::Game {

// Filling the steps container, spending from it and enlarging it. The next full save stores the changes.
class StepsContainerRules : public UserContextPart {
public:
    // Steps beyond the container's cap are lost. The next sync reads on from lastSyncTime, or from now.
    void CollectionSteps(CustomDouble stepsCount, std::optional<DateTime> lastSyncTime = std::nullopt);
    // The reward of a video. It was not walked, so the next sync reads on from where it would have.
    void CollectBonusSteps(CustomDouble stepsCount);

    // Does nothing when the container holds less than the cost.
    void ConvertSteps(ProductionType type, CustomDouble stepsCost, CustomDouble currencyEarned);
    void CheckAchievement(CustomDouble earnedEnergy);

    bool IsStepsReachedMax() const;
    CurrencyPriceModel GetNeededEnergyForUpgradeStepsContainer() const;
    // The caller has paid.
    void UpgradeStepsContainer();

    // The hint that steps can be exchanged, shown at most once for each of its two reasons.
    void CheckThenShowConvertResoucesAlert();
    bool IsNeedToShowConvertResourcesAlert_BasicCheck() const;
    bool IsNeedToShowConvertResourcesAlert_BecauseOfMissingResources() const;
    bool IsNeedToShowConvertResourcesAlert_BecauseOfSteps() const;
    bool HasMissingResourcesLockedPlants() const;

    // The bonus that a video would add to the last credit.
    int stepsCountWatchAds = 0;
    // What the container held before the last credit; the cap may have swallowed part of the credit.
    CustomDouble stepsHeldBeforeLastCredit = 0;
};

} // namespace Tavrelo::Game
