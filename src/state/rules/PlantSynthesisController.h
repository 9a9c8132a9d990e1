#pragma once

#include "engine/core/Object.h"
#include "state/rules/PlantModel.h"

namespace Tavrelo::Game {

// Draws the result of a merge, keeps the list of merging plants and credits them with the time that passes.
class PlantSynthesisController : public Object {
public:
    // A new plant in the merging state. The caller removes the sources and places it.
    PlantPtr GetSynthesisDestinationPlantBetweenPlants(const PlantPtr& sourcePlant1,
                                                       const PlantPtr& sourcePlant2) const;

    const PlantList& Plants() const { return m_Plants; }
    bool HasPlantsSynthesising() const { return !m_Plants.empty(); }
    double GetTotalRemainSecondsNeededForSynthesisAllPlantsComplete() const;

    // Lists the plants and starts the tick, which stops again with the last of them.
    void DoSynthesisPlants(const PlantList& plants);
    void DoSynthesisPlant(const PlantPtr& plant);
    void RemovePlant(const PlantPtr& plant);

    // Finishes the merge at once.
    void MakePlantBoostSynthesisComplete(const PlantPtr& plant);

    void StartSynthesisTimer();
    void StopSynthesisTimer();
    void OnTimedEvent();

private:
    PlantList m_Plants;
};

} // namespace Tavrelo::Game
