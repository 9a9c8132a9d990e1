#pragma once

#include "framework/BaseBehaviour.h"
#include "state/rules/PlantModel.h"

namespace Tavrelo::Game {

// A plant that is only looked at: in a friend's garden, or on the share card.
class FriendPlantCellContentView : public BaseBehaviour {
public:
    void SetPlantModel(const PlantModel& plant);
    // The kind fully grown, standing still.
    void SetPlantConfig(const PlantConfig& kind, bool isVariationPlant);

private:
    void SetFriendPlantModelState(EnumPlantState state);
    void ShowPlant(const PlantConfig& kind, int growthStage);
};

} // namespace Tavrelo::Game
