/*
 * Credits steps to the container, takes them out again for currency, raises its level and decides
 * when to hint that steps can be exchanged. Credits pass through CollectionSteps, which applies
 * the cap of the current level, moves the sync date on and leaves the figures for a video bonus in
 * the two public fields. Balances and flags live in the player's model, so the methods share them
 * through Model(). Spending changes the balances first and sends its messages afterwards, so that
 * views which read the model again find the new totals.
 */
#include "energy/rules/StepsContainerRules.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "energy/rules/EnergyModel.h"
#include "energy/rules/EnergyModelDatabase.h"
#include "engine/core/Math.h"
#include "events/rules/FestivalModel.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "state/rules/PlayerUtil.h"
#include "tasks/rules/TaskAchievementController.h"
#include "tasks/rules/TutorialGuideType.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {
namespace {

constexpr float VIDEO_BONUS_SHARE = 0.2f;
constexpr int STEPS_WORTH_A_HINT = 6000;

// A Diamond offer pays in Ruby, and a type without a case of its own pays in Energy.
CurrencyType CurrencyOf(ProductionType type) {
    switch (type) {
    case ProductionType::Diamond:
        return CurrencyType::Ruby;
    case ProductionType::PurpleGem:
        return CurrencyType::Purplegem;
    default:
        return CurrencyType::Energy;
    }
}

} // namespace

void StepsContainerRules::CollectionSteps(CustomDouble stepsCount, std::optional<DateTime> lastSyncTime) {
    EnergyModel& energy = Model().GetEnergyModel();
    const double cap = EnergyModelDatabase::Instance().GetMaxStepsValueByLevel(energy.StepsCollectionLevel);
    // Worked out from the whole credit, before the cap, and cut to a whole number: 2512 steps give
    // 502.
    stepsCountWatchAds = TruncateTo(static_cast<float>(stepsCount) * VIDEO_BONUS_SHARE);
    // Must be read before the next line, as the old amount can't be recovered once the cap has cut
    // a credit.
    stepsHeldBeforeLastCredit = energy.TotalSteps;
    // With a cap of 1000, a container holding 900 that is credited 300 ends at 1000, and 200 steps
    // are lost.
    energy.TotalSteps = std::min(energy.TotalSteps + stepsCount, cap);
    // The next window starts here, so a clock set back must not move it back.
    energy.LastSyncDate = std::max(energy.LastSyncDate, lastSyncTime.value_or(AppContext::UtcNow()));
    // The exchange sets the flag and returns its old value, so the event is logged on the first
    // credit only.
    if (!std::exchange(Model().HasConvertEnergyBefore, true)) {
        Analytics::LogEvent("first_energy_converted");
    }
    if (Util::CheckInEventTime(FestivalModel::TotaliyEventSpan)) {
        // Counts the full credit, including the part that the cap cut off.
        Model().TotalStepCollected += stepsCount;
    }
}

void StepsContainerRules::CollectBonusSteps(CustomDouble stepsCount) {
    // Handing back the stored date leaves it as it was, since the later of two equal dates is that
    // date.
    CollectionSteps(stepsCount, Model().GetEnergyModel().LastSyncDate);
    // CollectionSteps has just worked out a bonus on the bonus; clearing it keeps a video's reward
    // from earning another.
    stepsCountWatchAds = 0;
}

void StepsContainerRules::ConvertSteps(ProductionType type, CustomDouble stepsCost,
                                       CustomDouble currencyEarned) {
    EnergyModel& energy = Model().GetEnergyModel();
    if (energy.TotalSteps < stepsCost) {
        return;
    }
    energy.TotalSteps -= stepsCost;
    User().EarnCurrency(CurrencyOf(type), currencyEarned);
    if (type == ProductionType::Energy) {
        CheckAchievement(currencyEarned);
    }
    Send(MessageType::View_Energy_OnInfoProgressChanged);
    if (type == ProductionType::Energy) {
        // The beginner task counts the steps spent, whatever the key says.
        Send(MessageType::TutorialTask_ConverStepsFromPhone,
             {{"Type", ToInt(TutorialGuideType::ConvertPhonesSteps)}, {"Energy", stepsCost.ToInt32()}});
    }
    Send(MessageType::Model_StepStore_Purchase);
}

void StepsContainerRules::CheckAchievement(CustomDouble earnedEnergy) {
    // Added before the update below, so that the achievement is judged with the new sum.
    Model().EnergyEarnedFromSteps += earnedEnergy;
    User().GetTaskAchievementController().UpdateAchievementForEnergyEarnedFromSteps(true);
}

bool StepsContainerRules::IsStepsReachedMax() const {
    return Model().GetEnergyModel().StepsCollectionLevel >= EnergyModelDatabase::MAX_STEPS_COLLECTION_LEVEL;
}

CurrencyPriceModel StepsContainerRules::GetNeededEnergyForUpgradeStepsContainer() const {
    return EnergyModelDatabase::Instance().GetNeedsEnergy(Model().GetEnergyModel().StepsCollectionLevel);
}

void StepsContainerRules::UpgradeStepsContainer() {
    int& level = Model().GetEnergyModel().StepsCollectionLevel;
    // At the top level the level stays put, yet the achievement update below still runs.
    level = std::min(level + 1, EnergyModelDatabase::MAX_STEPS_COLLECTION_LEVEL);
    User().GetTaskAchievementController().UpdateAchievementForEnergyUpgrade(true);
}

void StepsContainerRules::CheckThenShowConvertResoucesAlert() {
    // Missing resources go first. When both reasons hold, this call uses up that one, and a later
    // call can still show the hint for the steps, because each reason has its own flag.
    if (IsNeedToShowConvertResourcesAlert_BecauseOfMissingResources()) {
        Model().HasShowedConvertResources_BecauseOfMissingResources = true;
    } else if (IsNeedToShowConvertResourcesAlert_BecauseOfSteps()) {
        Model().HasShowedConvertResources_BecauseOfSteps = true;
    } else {
        return;
    }
    UIManager::Instance().OpenUI(UIType::ConvertResourcesAlertCanvas);
}

bool StepsContainerRules::IsNeedToShowConvertResourcesAlert_BasicCheck() const {
    return !UIManager::Instance().HasOpenMoreThanOnePage() &&
           Model().HasTutorialFinished(TutorialPageMode::Main) &&
           Model().HasTutorialFinished(TutorialPageMode::StepCollection);
}

bool StepsContainerRules::IsNeedToShowConvertResourcesAlert_BecauseOfMissingResources() const {
    return IsNeedToShowConvertResourcesAlert_BasicCheck() &&
           !Model().HasShowedConvertResources_BecauseOfMissingResources && HasMissingResourcesLockedPlants();
}

bool StepsContainerRules::IsNeedToShowConvertResourcesAlert_BecauseOfSteps() const {
    // The test for the other reason keeps the two apart: while that one is still due, this one
    // answers false.
    return IsNeedToShowConvertResourcesAlert_BasicCheck() &&
           !IsNeedToShowConvertResourcesAlert_BecauseOfMissingResources() &&
           !Model().HasShowedConvertResources_BecauseOfSteps &&
           Model().GetEnergyModel().TotalSteps >= STEPS_WORTH_A_HINT;
}

bool StepsContainerRules::HasMissingResourcesLockedPlants() const {
    const auto& worlds = Model().Worlds();
    // Looks only at the last world in the list; the check for an empty list must come first, as
    // back() needs an element. One locked plant whose price the player can't pay is enough.
    return !worlds.empty() && std::ranges::any_of(worlds.back()->Plants, [this](const PlantPtr& plant) {
        return !PlantModel::IsNullPlantModel(plant) && plant->State == EnumPlantState::Locked &&
               !User().AffordSpendCurrency(plant->GetPlantConfig()->UnlockPrice());
    });
}

} // namespace Tavrelo::Game
