/*
 * Shows one shelf place as a card and turns taps on it into picks. The row hands in a shared view
 * model, from which the card draws the group's first plant, its base and the picked count. Taps
 * change that same view model, redraw the selection and then send a message, so the shelf, which
 * holds the same places, can count the picks again.
 */
#include "collection/views/warehouse/WarehousePlantItemCell.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/DisplayAssets.h"
#include "state/rules/PlantConfig.h"
#include "state/views/PlantImageView.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"
#include "worlds/rules/WorldConfig.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(WarehousePlantItemCell);

namespace {

// A world's soil, drawn from split colour and alpha, and the one-piece bases of super plants.
constexpr float SPLIT_BASE_HEIGHT = 47;
constexpr float SPLIT_BASE_OFFSET = 35;
constexpr float PLAIN_BASE_HEIGHT = 217;
constexpr float PLAIN_BASE_OFFSET = 15;

} // namespace

void WarehousePlantItemCell::OnCreate() {
    // The pick is counted before the message goes out, because the shelf's handler adds up the
    // selections of its places when it gets it. A null place has its content hidden, so there is
    // no board to tap while m_place is null.
    WhenClicked("content/Board", [this] {
        m_place->SelectOne();
        ShowSelection();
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
    SetActiveAt("content/Board/WhiteBoard/PlantImageView/LockedImage", isLocked);
    // The board and, further down, the ring are made clear and not inactive, since the plant image
    // and the remove button are their children and would vanish with them.
    Child<Image>("content/Board/WhiteBoard").SetColor(isLocked ? Color::Clear() : Color::White());
    Child<PlantImageView>("content/Board/WhiteBoard/PlantImageView")
        .UpdateWithPlantViewModel(plant.GetPlantImageViewModel());
    ShowBase(plant);

    auto& ring = Child<Image>("content/Board/Ring");
    ring.SetColor(plant.isVariationPlant ? Color::White() : Color::Clear());
    if (plant.isVariationPlant) {
        ring.SetSprite(DisplayAssets::GetVariationRingSprite(kind.Level));
    }
}

void WarehousePlantItemCell::ShowBase(const PlantModel& plant) {
    auto& base = Child<AlphaChannelSplitableImage>("content/Board/WhiteBoard/BaseImage");
    // A variation plant gets a base even before it is fully grown.
    const bool hasBase = plant.IsFullGrowth() || plant.isVariationPlant;
    base.GetNode().SetActive(hasBase);
    if (!hasBase) {
        return;
    }
    const WorldConfig* world = AppContext::Instance().GetWorldConfigByID(plant.GetPlantConfig()->WorldId);
    const PlantCellSlotBaseStyle style = plant.GetSlotBaseStyle();
    base.SetMaterial(DisplayAssets::GetPlantBaseMaterial(style, world));
    // The material decides the layout: with one, the base is split and stands 47 high at 35;
    // without one it is 217 high at 15.
    base.isAlphaChannelSplit = base.GetMaterial() != nullptr;
    base.SetSprite(DisplayAssets::GetPlantBaseSprite(style, world));
    base.GetNode().SetHeight(base.isAlphaChannelSplit ? SPLIT_BASE_HEIGHT : PLAIN_BASE_HEIGHT);
    base.GetNode().SetAnchoredY(base.isAlphaChannelSplit ? SPLIT_BASE_OFFSET : PLAIN_BASE_OFFSET);
}

void WarehousePlantItemCell::ShowSelection() {
    const bool isPicked = m_place->HasSelection();
    Child<Button>("content/Board").SetInteractable(m_place->CanSelect());
    SetActiveAt("content/Board/Ring/RemoveButton", isPicked);
    SetTextAt("content/Level/Text", m_place->SelectedCountText());
}

} // namespace Tavrelo::Game
