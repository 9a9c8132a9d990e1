#pragma once

#include "framework/BaseBehaviour.h"
#include "state/rules/PlantModel.h"

namespace Tavrelo::Game {

// A plant that is only looked at: in a friend's garden, or on the share card. A growing plant sways.
class FriendPlantCellContentView : public BaseBehaviour {
public:
    void SetPlantModel(const PlantModel& plant);
    // The kind fully grown, as it stands now.
    void SetPlantConfig(const PlantConfig& kind, bool isVariationPlant);

    void PlayWaveAnimation();
    void PauseWaveAnimation();

protected:
    void OnEnable() override;

private:
    void SetFriendPlantModelState(const PlantModel& plant);
    // The stone and the dome, and no crumbs on the slot's base.
    void PrepareParts();
    void ShowPlant(const PlantConfig& kind, int growthStage);
};

} // namespace Tavrelo::Game
