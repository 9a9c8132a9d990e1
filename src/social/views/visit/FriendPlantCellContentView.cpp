#include "social/views/visit/FriendPlantCellContentView.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Registry.h"
#include "home/views/cell/PlantCellContentView.h"
#include "state/rules/PlantConfig.h"
#include "state/views/PlantImageView.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(FriendPlantCellContentView);

void FriendPlantCellContentView::SetPlantModel(const PlantModel& plant) {
    SetFriendPlantModelState(plant.State);
    // Another phone wrote the stage.
    const int lastStage =
        plant.isVariationPlant ? PlantModel::MAX_GROWTH_STAGE : PlantModel::MAX_GROWTH_STAGE_FOR_GROWN_UP;
    const int stage = std::clamp(plant.GrowthStage, 1, lastStage);
    ShowPlant(*plant.GetPlantConfig(), stage);
    // A friend's garden stands as close as one's own.
    Node& image = Child("plant/plant");
    image.SetSize(image.Size() * PlantCellContentView::GardenScaleOf(stage));
    Child<ClipPlayer>("plant/plant").Play("wave");
}

void FriendPlantCellContentView::SetPlantConfig(const PlantConfig& kind, bool isVariationPlant) {
    SetFriendPlantModelState(EnumPlantState::Normal);
    ShowPlant(kind,
              isVariationPlant ? PlantModel::MAX_GROWTH_STAGE : PlantModel::MAX_GROWTH_STAGE_FOR_GROWN_UP);
}

void FriendPlantCellContentView::SetFriendPlantModelState(EnumPlantState state) {
    const bool merges = state == EnumPlantState::Synthesising;
    const bool isLocked = state == EnumPlantState::Locked;
    SetActiveAt("plant/plant", !merges && !isLocked);
    SetActiveAt("plant/plant_synthesis", merges);
    SetActiveAt("Effect", merges);
    SetActiveAt("plant/plant_locked", isLocked);
}

void FriendPlantCellContentView::ShowPlant(const PlantConfig& kind, int growthStage) {
    auto& image = Child<PlantImageView>("plant/plant");
    image.Show(kind, growthStage);
    image.SetNativeSize();
}

} // namespace Tavrelo::Game
