#include "collection/views/warehouse/WarehousePlantItemCell.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/DisplayAssets.h"
#include "state/rules/PlantConfig.h"
#include "state/views/PlantImageView.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(WarehousePlantItemCell);

void WarehousePlantItemCell::OnCreate() {
    WhenClicked("content/Board", [this] {
        m_place->SelectOne();
        ShowSelection();
        Child<ClipPlayer>("content/Level").Play("bump");
        Send(MessageType::View_Warehouse_SelectOneMorePlant, {{"ItemViewModel", m_place}});
    });
    WhenClicked("content/Board/Ring/RemoveButton", [this] {
        m_place->DeSelectOne();
        ShowSelection();
        Send(MessageType::View_Warehouse_DeSelectOneMorePlant, {{"ItemViewModel", m_place}});
    });
}

void WarehousePlantItemCell::UpdateWithViewModel(ShelfPlacePtr place) {
    m_place = std::move(place);
    SetActiveAt("content", m_place != nullptr);
    if (m_place) {
        ShowPlant(m_place->FirstPlant());
        ShowSelection();
    }
}

void WarehousePlantItemCell::ShowPlant(const PlantModel& plant) {
    const PlantConfig& kind = *plant.GetPlantConfig();
    const bool isLocked = plant.State == EnumPlantState::Locked;
    SetTextAt("content/Board/Name", isLocked ? Tr("dish.choose.unknown") : kind.Name());
    SetActiveAt("content/Board/WhiteBoard/LockedImage", isLocked);
    SetActiveAt("content/Board/WhiteBoard/PlantImageView", !isLocked);
    Child<PlantImageView>("content/Board/WhiteBoard/PlantImageView")
        .UpdateWithPlantViewModel(plant.GetPlantImageViewModel());

    const bool hasBase = plant.IsFullGrowth() || plant.isVariationPlant;
    SetActiveAt("content/Board/WhiteBoard/BaseImage", hasBase);
    if (hasBase) {
        SetSpriteAt("content/Board/WhiteBoard/BaseImage",
                    DisplayAssets::GetPlantBaseSprite(plant.GetSlotBaseStyle(), nullptr));
    }
    auto& ring = Child<Image>("content/Board/Ring");
    ring.SetEnabled(plant.isVariationPlant);
    if (plant.isVariationPlant) {
        ring.SetSprite(DisplayAssets::GetVariationRingSprite(kind.Level));
    }
}

void WarehousePlantItemCell::ShowSelection() {
    const bool isPicked = m_place->HasSelection();
    Child<Button>("content/Board").SetInteractable(m_place->CanSelect());
    SetActiveAt("content/Board/Ring/RemoveButton", isPicked);
    SetSpriteAt("content/Board/WhiteBoard", Sprite::Load(isPicked ? "kit/card_selected" : "kit/card"));
    SetTextAt("content/Level/Text", m_place->SelectedCountText());
    Child<PlantImageView>("content/Board/WhiteBoard/PlantImageView")
        .SetPlantEmotion(isPicked ? EnumPlantEmotionType::Happy : EnumPlantEmotionType::Smile);
}

} // namespace Tavrelo::Game
