#pragma once

#include "state/rules/PlantModel.h"
#include "state/rules/UserContextPart.h"

namespace Tavrelo {
class Routine;
}

namespace Tavrelo::Game {

struct WorldModel;

// Grown plants fill their stores with currency as time passes, and the player collects them.
class ProductionRules : public UserContextPart {
public:
    static constexpr int GENERATE_CURRENCY_FREQUENCY_SECONDS = 5;

    // The first pass since the generator started, which books the player's absence, has finished.
    bool CurrencyGenerated = false;
    // A collect-all was asked for before that; RecollectAllCurrency is sent when the pass ends.
    bool NeedRecollectAllCurrency = false;

    // The generator. A pass is spread over frames, and begins with the current world.
    void StartCurrencyGeneratorTimer();
    void CheckCurrencyGenerated();
    PlantList GetAllPlantedAndFullGrowthedPlants(bool onlyInCurrentWorld) const;
    PlantList FindAllPlantsForCurrencyGeneratorInWorld(const WorldModel& world) const;
    static bool CanPlantCurrencyGenerator(const PlantPtr& plant);
    // Brings one plant's store up to date.
    void Handle_CalculateCurrencyPlant_Logic(const PlantPtr& plant);

    // Collecting
    void CollectStoredCurrency(PlantPtr plant);
    void CollectAllStoredCurrencyOfWorld(const WorldModel& world);
    void CollectAllStoredCurrency();

    // The one free hour of the collect-all button
    bool HasFreeTried_CollectAllButton() const;
    bool IsRunning_CollectAllButtonFreeTryTimer() const;
    void StartCollectAllButtonFreeTryTimer();
    void ResumeCollectAllButtonFreeTryTimer();

private:
    void OnCurrencyGeneratorTimerTimedEvent() { CheckCurrencyGenerated(); }
    Routine CalculateCurrencyPlantsThenReturnStateChangedPlantsInCurrentWorld(PlantList plants);
    void Handle_CalculateCurrencyPlant(const PlantPtr& plant);
    void RunFreeTryTimer();
    void On_CollectAllButtonFreeTry_TimerTimedEvent();
};

} // namespace Tavrelo::Game
