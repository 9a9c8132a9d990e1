/*
 * Shows a plant that cannot be tended, by switching the nodes under "plant" and the "Effect" node
 * so that one look is visible at a time. SetPlantModel follows a plant's state, while
 * SetPlantConfig takes a bare kind and draws it at its last stage. Both hide the slot's base
 * fragment first and draw through ShowPlant. The sway and the picture share the node
 * "plant/plant", so the sway is stopped when another look replaces it.
 */
#include "social/views/visit/FriendPlantCellContentView.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Registry.h"
#include "home/views/cell/PlantCellContentView.h"
#include "home/views/cell/PlantCellSlotView.h"
#include "state/rules/PlantConfig.h"
#include "state/views/PlantImageView.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(FriendPlantCellContentView);

namespace {

constexpr const char* WAVE_CLIP = "wave";
constexpr const char* MERGING_CLIP = "whirling_compound";

} // namespace

void FriendPlantCellContentView::OnEnable() {
    BaseBehaviour::OnEnable();
    PlayWaveAnimation();
}

void FriendPlantCellContentView::SetPlantModel(const PlantModel& plant) {
    SetFriendPlantModelState(plant);
}

// Unlike the path through a plant model, this keeps the picture at its native size, with no garden
// scale.
void FriendPlantCellContentView::SetPlantConfig(const PlantConfig& kind, bool isVariationPlant) {
    PrepareParts();
    SetActiveAt("plant/plant", true);
    SetActiveAt("plant/plant_locked", false);
    SetActiveAt("plant/plant_synthesis", false);
    SetActiveAt("Effect", false);
    ShowPlant(kind,
              isVariationPlant ? PlantModel::MAX_GROWTH_STAGE : PlantModel::MAX_GROWTH_STAGE_FOR_GROWN_UP);
}

void FriendPlantCellContentView::PlayWaveAnimation() {
    auto& wave = Child<ClipPlayer>("plant/plant");
    // Both enabling the node and refreshing a growing plant come here; the check keeps a sway
    // under way from starting over.
    if (!wave.IsPlaying()) {
        wave.Play(WAVE_CLIP);
    }
}

void FriendPlantCellContentView::PauseWaveAnimation() {
    auto& wave = Child<ClipPlayer>("plant/plant");
    if (wave.IsPlaying()) {
        wave.Stop();
    }
}

void FriendPlantCellContentView::SetFriendPlantModelState(const PlantModel& plant) {
    PrepareParts();
    switch (plant.State) {
    case EnumPlantState::Normal: {
        PlayWaveAnimation();
        SetActiveAt("plant/plant", true);
        SetActiveAt("plant/plant_locked", false);
        SetActiveAt("plant/plant_synthesis", false);
        SetActiveAt("Effect", false);
        // Another phone wrote the stage.
        const int lastStage =
            plant.isVariationPlant ? PlantModel::MAX_GROWTH_STAGE : PlantModel::MAX_GROWTH_STAGE_FOR_GROWN_UP;
        // The stage picks the picture and the scale, so it is forced into range first: a stored 0
        // is drawn as 1.
        const int stage = std::clamp(plant.GrowthStage, 1, lastStage);
        ShowPlant(*plant.GetPlantConfig(), stage);
        // A friend's garden stands as close as one's own.
        Node& image = Child("plant/plant");
        // ShowPlant has just reset the picture to its native size. Without that reset, each
        // refresh would scale the already scaled size again.
        image.SetSize(image.Size() * PlantCellContentView::GardenScaleOf(stage));
        break;
    }
    case EnumPlantState::Synthesising:
        SetActiveAt("plant/plant", false);
        SetActiveAt("plant/plant_locked", false);
        SetActiveAt("plant/plant_synthesis", true);
        SetActiveAt("Effect", true);
        Child<ClipPlayer>("Effect").Play(MERGING_CLIP, true);
        PauseWaveAnimation();
        break;
    case EnumPlantState::Locked:
        SetActiveAt("plant/plant", false);
        SetActiveAt("Effect", false);
        SetActiveAt("plant/plant_locked", true);
        SetActiveAt("plant/plant_synthesis", false);
        PauseWaveAnimation();
        break;
    // Another state leaves the nodes as the last call set them.
    default:
        break;
    }
}

void FriendPlantCellContentView::PrepareParts() {
    // The view may also stand outside a garden slot; then there is no base to tidy.
    if (const Node* parent = GetNode().Parent()) {
        if (const auto* slot = parent->Get<PlantCellSlotView>()) {
            slot->BaseFragmentObject().SetActive(false);
        }
    }
}

void FriendPlantCellContentView::ShowPlant(const PlantConfig& kind, int growthStage) {
    auto& image = Child<PlantImageView>("plant/plant");
    image.Show(kind, growthStage);
    image.SetNativeSize();
}

} // namespace Tavrelo::Game
