#pragma once

#include "state/rules/BoostTimerAffectedFlag.h"
#include "state/rules/PlantModel.h"
#include "state/rules/UserContextPart.h"

namespace Tavrelo::Game {

// Books seconds of growing and merging, and moves a plant on when it has enough of them.
class PlantTimingRules : public UserContextPart {
public:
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
