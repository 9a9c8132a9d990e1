#pragma once

#include "engine/core/Object.h"
#include "state/rules/PlantModel.h"

namespace Tavrelo::Framework {
class Message;
}

namespace Tavrelo::Game {

// Keeps the list of growing plants and credits them with the time that passes.
class PlantGrowthController : public Object {
public:
    PlantGrowthController();

    const PlantList& Plants() const { return m_Plants; }
    bool HasPlantsGrowthing() const { return !m_Plants.empty(); }
    double GetTotalRemainSecondsNeededForAllPlantsGrowthMaxComplete() const;

    // Lists the plants and starts the tick.
    void DoGrowthPlants(const PlantList& plants);
    void DoGrowthPlant(const PlantPtr& plant);
    void DoRemoveGrowthPlant(const PlantPtr& plant);
    void AddPlants(const PlantList& plants);
    void RemovePlant(const PlantPtr& plant);

    // Finishes the plant's current stage at once.
    void MakePlantBoostGrowthNextComplete(const PlantPtr& plant);

    void StartGrowthTimer();
    void StopGrowthTimer();
    void OnTimedEvent();

private:
    void OnPlantGrowthStageChanged(const Framework::Message& message);

    PlantList m_Plants;
};

} // namespace Tavrelo::Game
