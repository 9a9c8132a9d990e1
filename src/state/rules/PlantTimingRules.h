#pragma once

#include "state/rules/PlantModel.h"
#include "state/rules/UserContextPart.h"

namespace Tavrelo::Game {

// Books seconds of growing and merging, and moves a plant on when it has enough of them.
class PlantTimingRules : public UserContextPart {
public:
    // The kind that the tutorial has the player merge and then grow for the first order.
    static constexpr const char* TUTORIAL_PLANT_CONFIG_ID = "plant_greenbelt_05";

    void AddActiveSecondsForPlant(PlantPtr plant, double deltaSeconds, PlantTimerType timerType);
    // Books the time since the plant's checkpoint, boosted while a boost runs.
    void AddElapsedSecondsForPlant(const PlantPtr& plant, PlantTimerType timerType);

    void IncreasePlantsCountSynthesised();
    void SendSynthesisCompleteMessage(const PlantPtr& plant);

private:
    void HandleAddActiveSecondsForGrowthPlant(const PlantPtr& plant);
    void ContinueTutorialAfterGrowth(const PlantModel& plant);
    void HandleAddActiveSecondsForSynthesisPlant(const PlantPtr& plant);
    void SettleMergedPlant(const PlantPtr& plant);
};

} // namespace Tavrelo::Game
