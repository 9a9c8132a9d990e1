/*
 * Lets grown plants earn currency as time passes, hands it to the player on collection, and runs
 * the free trial of the collect-all button. A repeating timer starts a pass, which visits the
 * plants a few frames apart and books the time since each plant's own checkpoint. Collecting
 * empties a store and moves that checkpoint on, so the same seconds are not paid twice. The trial
 * keeps its remaining seconds and checkpoint in the user model, so it can be resumed without
 * starting over.
 */
#include "state/rules/ProductionRules.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Scheduler.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "state/rules/CheckPoint.h"
#include "state/rules/Player.h"
#include "store/rules/DinosaurLoan.h"
#include "worlds/rules/WorldModel.h"

#include <algorithm>
#include <iterator>

namespace Tavrelo::Game {
namespace {

// A pass over 10 plants therefore takes at least 30 frames.
constexpr int FRAMES_FOR_EACH_PLANT = 3;
constexpr double FREE_TRY_SECONDS = 3600;
constexpr int FREE_TRY_TICK_MILLISECONDS = 1000;

} // namespace

void ProductionRules::StartCurrencyGeneratorTimer() {
    // Cleared before the first pass starts, since the end of that pass sets it. The pass starts at
    // once instead of waiting for the first tick.
    CurrencyGenerated = false;
    CheckCurrencyGenerated();
    AppContext::Instance().GetTimerManager().AddListener(
        {this, &ProductionRules::OnCurrencyGeneratorTimerTimedEvent},
        GENERATE_CURRENCY_FREQUENCY_SECONDS * 1000);
}

void ProductionRules::CheckCurrencyGenerated() {
    const PlantList producing = GetAllPlantedAndFullGrowthedPlants(false);
    Scheduler::Start(this, CalculateCurrencyPlantsThenReturnStateChangedPlantsInCurrentWorld(producing));
}

// The list is taken by value because the routine outlives its caller: a reference to the caller's
// local list would dangle after the first wait.
Routine ProductionRules::CalculateCurrencyPlantsThenReturnStateChangedPlantsInCurrentWorld(PlantList plants) {
    for (const PlantPtr& plant : plants) {
        co_await Frames(FRAMES_FOR_EACH_PLANT);
        // The plant may have been merged or stored since the pass began.
        if (CanPlantCurrencyGenerator(plant)) {
            Handle_CalculateCurrencyPlant(plant);
        }
    }
    CurrencyGenerated = true;
    // Removed only after the loop, because the seconds of every plant in the pass are converted
    // with this flag.
    User().RemoveBoostTimerAffectedFlag(BoostTimerAffectedFlag::CurrencyGenerator);
    // The request is cleared before the message goes out, so a handler that asks again is not
    // overwritten.
    if (std::exchange(NeedRecollectAllCurrency, false)) {
        Send(MessageType::RecollectAllCurrency);
    }
}

void ProductionRules::Handle_CalculateCurrencyPlant(const PlantPtr& plant) {
    const PlantStoredCurrencyState oldState = plant->GetStoredCurrencyState();
    Handle_CalculateCurrencyPlant_Logic(plant);
    // Listeners hear of a change of stored state in the current world only, not of every amount
    // added.
    if (plant->GetStoredCurrencyState() != oldState && plant->PlantedWorldId == Model().CurrentWorldId()) {
        Send(MessageType::Model_CurrencyGenerator_PlantsStoredStateChanged, {{"StateChangedPlant", plant}});
    }
}

PlantList ProductionRules::GetAllPlantedAndFullGrowthedPlants(bool onlyInCurrentWorld) const {
    const auto current = Model().CurrentWorld();
    PlantList plants = current ? FindAllPlantsForCurrencyGeneratorInWorld(*current) : PlantList();
    if (!onlyInCurrentWorld) {
        for (const auto& world : Model().Worlds()) {
            // The current world is already at the front, and adding it again would visit its
            // plants twice.
            if (world != current) {
                std::ranges::copy(FindAllPlantsForCurrencyGeneratorInWorld(*world),
                                  std::back_inserter(plants));
            }
        }
    }
    return plants;
}

PlantList ProductionRules::FindAllPlantsForCurrencyGeneratorInWorld(const WorldModel& world) const {
    PlantList plants;
    std::ranges::copy_if(world.Plants, std::back_inserter(plants), &CanPlantCurrencyGenerator);
    return plants;
}

// Accepts null and answers false. Callers of the _Logic method need this check first, because that
// method uses the plant's kind without testing it.
bool ProductionRules::CanPlantCurrencyGenerator(const PlantPtr& plant) {
    const PlantConfig* kind = plant ? plant->GetPlantConfig() : nullptr;
    return kind && plant->IsFullGrowth() && plant->PlantedWorldId == kind->WorldId &&
           plant->State == EnumPlantState::Normal && kind->PlantType != PlantType::WitheredPlant;
}

void ProductionRules::Handle_CalculateCurrencyPlant_Logic(const PlantPtr& plant) {
    const DateTime now = AppContext::UtcNow();
    // A plant that has never produced starts counting now, so its first call books zero seconds.
    if (plant->GenerateCurrencyCheckPointTime.IsNever()) {
        plant->GenerateCurrencyCheckPointTime = now;
    }
    // A clock set back counts no time, and what was produced until the checkpoint waits for it to catch up.
    if (plant->IsFullyStoredCurrency() || now < plant->GenerateCurrencyCheckPointTime) {
        return;
    }

    // Nothing is produced during the main tutorial.
    const double realSeconds = (now - plant->GenerateCurrencyCheckPointTime).TotalSeconds();
    const double seconds = Model().HasTutorialFinished(TutorialPageMode::Main)
                               ? User().GetConvertedDeltaSecondsWithBoostTimer(
                                     realSeconds, BoostTimerAffectedFlag::CurrencyGenerator)
                               : 0;
    const PlantConfig& kind = *plant->GetPlantConfig();
    // A plant produces one currency, the first enabled one, so its kind must have at least one
    // enabled.
    const CurrencyType currency = kind.CurrentCurrencyRate.enabledCurrencyTypes().front();
    const Rate rate = *kind.CurrentCurrencyRate[currency];

    // Moved on even when the tutorial made the seconds zero, so that time is not paid out
    // afterwards.
    plant->GenerateCurrencyCheckPointTime = now;
    plant->StoredActivedSeconds =
        std::min(plant->StoredActivedSeconds + seconds, kind.MaxStoredActiveSeconds);
    // A full store gets the exact limit instead of another addition. With room for 100 seconds, 95
    // stored and 10 new ones, the store holds the limit and not the worth of 105 seconds.
    if (plant->IsFullyStoredCurrency()) {
        plant->StoredCurrency.Set(currency, kind.GetMaxCurrencyLimit(currency));
    } else {
        // The rate is rateValue per rateUnit seconds: 7200 per 3600 makes 2 a second, so 5 seconds
        // add 10.
        plant->StoredCurrency.Add(currency, seconds * (rate.rateValue / rate.rateUnit));
    }
}

void ProductionRules::CollectStoredCurrency(PlantPtr plant) {
    // Emptied first: a handler of the earning or of a level-up may save, or collect again.
    const CurrencyPriceModel collected = std::exchange(plant->StoredCurrency, CurrencyPriceModel());
    plant->StoredActivedSeconds = 0;
    // The checkpoint stands still while a store is full, so without this step the time spent full
    // would be paid after collecting. The larger value is kept so that a clock set back cannot
    // move the checkpoint back and count time twice.
    plant->GenerateCurrencyCheckPointTime =
        std::max(plant->GenerateCurrencyCheckPointTime, AppContext::UtcNow());

    User().EarnCurrency(collected);
    const int exp =
        AppContext::GetExpForAction(UserActionType::CollectPlantEnergy, collected, CurrencyPriceModel());
    if (exp > 0) {
        User().AddActiveExp(exp);
    }
}

void ProductionRules::CollectAllStoredCurrencyOfWorld(const WorldModel& world) {
    // Loops over a copy, because handlers of the earning may change the world's own list.
    for (const PlantPtr& plant : PlantList(world.Plants)) {
        if (plant->HasStoredCurrency()) {
            CollectStoredCurrency(plant);
        }
    }
}

void ProductionRules::CollectAllStoredCurrency() {
    for (const auto& world : Model().Worlds()) {
        CollectAllStoredCurrencyOfWorld(*world);
    }
}

bool ProductionRules::HasFreeTried_CollectAllButton() const {
    return Model().collectAllCurrencyButton_FreeTry_Count > 0;
}

bool ProductionRules::IsRunning_CollectAllButtonFreeTryTimer() const {
    return TimeSpan::FromSeconds(Model().collectAllCurrencyButton_FreeTry_RemainSeconds) > TimeSpan();
}

void ProductionRules::StartCollectAllButtonFreeTryTimer() {
    RunFreeTryTimer();
    UserModel& record = Model();
    // Counted at the start, so the trial is used up even if it never runs to its end.
    ++record.collectAllCurrencyButton_FreeTry_Count;
    record.collectAllCurrencyButton_FreeTry_RemainSeconds = FREE_TRY_SECONDS;
    // The first tick then charges only the time since this start.
    record.collectAllCurrencyButton_FreeTry_CheckPointTime = AppContext::UtcNow();
    DinosaurLoan::Begin();
    Send(MessageType::CollectAllButtonFreeTry_Start);
}

// Leaves the count, the remaining seconds and the checkpoint as they are, so the trial goes on
// from its saved state instead of getting a new hour.
void ProductionRules::ResumeCollectAllButtonFreeTryTimer() {
    RunFreeTryTimer();
    Send(MessageType::CollectAllButtonFreeTry_Resume);
}

void ProductionRules::RunFreeTryTimer() {
    AppContext::Instance().GetTimerManager().AddListener(
        {this, &ProductionRules::On_CollectAllButtonFreeTry_TimerTimedEvent}, FREE_TRY_TICK_MILLISECONDS);
}

void ProductionRules::On_CollectAllButtonFreeTry_TimerTimedEvent() {
    double& remaining = Model().collectAllCurrencyButton_FreeTry_RemainSeconds;
    remaining -= SpendCheckPoint(Model().collectAllCurrencyButton_FreeTry_CheckPointTime);
    if (remaining <= 0) {
        remaining = 0;
        // The object and method must match those given in RunFreeTryTimer for the listener to be
        // found. Removing it before the end is announced leaves a handler free to start a timer
        // anew.
        AppContext::Instance().GetTimerManager().RemoveListener(
            {this, &ProductionRules::On_CollectAllButtonFreeTry_TimerTimedEvent});
        DinosaurLoan::End();
        Send(MessageType::CollectAllButtonFreeTry_End);
    }
}

} // namespace Tavrelo::Game
