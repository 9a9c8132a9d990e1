/*
 * Keeps the slot views of the grid in step with the plant list of the current world, where a
 * plant's index in the list is its slot's index. Cells come from a pool and go back to it when
 * their slot empties. A full pass first puts back a dragged plant and then redraws every slot,
 * while a plant message redraws one slot; both end in PlaceCell. No separate map from plants to
 * cells is kept: lookups walk the slots and ask each for its cell, so they follow what stands
 * there at that moment.
 */
#include "home/views/HomeGrid.h"

#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/MessageCenter.h"
#include "home/views/HomeDrag.h"
#include "home/views/HomePage.h"
#include "home/views/cell/PlantCellContentView.h"
#include "home/views/cell/PlantCellSlotView.h"
#include "state/rules/Player.h"
#include "ui/widgets/FixedGridLayoutGroup.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(HomeGrid);

namespace {

EnumPositionSideType GetPositionSideTypeByPositionIndex(int index) {
    constexpr int SLOTS_IN_A_ROW = 4;
    // Index 4 gives column 0, the left side; 7 gives column 3, the right side; 5 and 6 fall in the
    // middle.
    const int column = index % SLOTS_IN_A_ROW;
    if (column == 0) {
        return EnumPositionSideType::LeftSide;
    }
    return column == SLOTS_IN_A_ROW - 1 ? EnumPositionSideType::RightSide : EnumPositionSideType::MiddleSide;
}

} // namespace

FixedGridLayoutGroup& HomeGrid::Layout() const {
    return Page().SceneRoot().Child<FixedGridLayoutGroup>("ground/grid");
}

void HomeGrid::OnCreate() {
    Layout().Reload();
    for (const Ref<Node>& slot : Layout().Children()) {
        m_SlotViews.push_back(&slot->Require<PlantCellSlotView>());
    }
    // This must follow the loop, because the pool takes its size from the number of slot views.
    SetupPlantsObjectPool();
}

void HomeGrid::SetupPlantsObjectPool() {
    m_cellTemplate = AssetManager::LoadAssetFromResources<Template>("UI/Ground/PlantCellContent");
    // The comparison lets the pool grow to one cell more than there are slots, so sixteen slots
    // give seventeen cells. The loop ends because each call adds one cell to the pool.
    while (m_PlantsObjectPool.size() <= m_SlotViews.size()) {
        InstantiantPlantObjectIntoPool();
    }
}

void HomeGrid::OnEnable() {
    Subscribe(MessageType::View_WorldPlantsChanged, this, &HomeGrid::OnWorldPlantsChanged);
    Subscribe(MessageType::View_PlantGrowthStageChanged, this, &HomeGrid::OnPlantGrowthStageChanged);
    Subscribe(MessageType::View_PlantSynthesisStateChanged, this, &HomeGrid::OnPlantSynthesisStageChanged);
    Subscribe(MessageType::View_NewPlantPlantToCurrentWorld, this, &HomeGrid::OnNewPlantOnCurrentWorld);
}

void HomeGrid::InstantiantPlantObjectIntoPool() {
    Node& cell = m_cellTemplate.Instantiate(&Child("root/plants_obj_pool"));
    cell.SetName("PlantCellContent");
    EnqueuePlantObjectToPool(cell.Require<PlantCellContentView>());
}

// The cell is hidden, moved under the pool node and cleared before it joins the back of the queue.
// Hand in a cell only once: the queue doesn't look for duplicates, and a cell queued twice would
// be dealt to two slots.
void HomeGrid::EnqueuePlantObjectToPool(PlantCellContentView& cell) {
    cell.GetNode().SetActive(false);
    cell.GetNode().SetParent(&Child("root/plants_obj_pool"));
    cell.Clear();
    m_PlantsObjectPool.emplace_back(cell);
}

// An empty pool grows by one cell instead of failing. The cell comes back inactive and still under
// the pool node; PlaceCell is what moves and shows it.
PlantCellContentView& HomeGrid::DequeuePlantObjectFromPool() {
    if (m_PlantsObjectPool.empty()) {
        InstantiantPlantObjectIntoPool();
    }
    PlantCellContentView& cell = *m_PlantsObjectPool.front();
    m_PlantsObjectPool.pop_front();
    return cell;
}

// A slot that already holds a cell keeps it, so redrawing a plant in place takes nothing from the
// pool.
PlantCellContentView& HomeGrid::CellFor(const PlantCellSlotView& slot) {
    PlantCellContentView* cell = slot.Cell();
    return cell ? *cell : DequeuePlantObjectFromPool();
}

void HomeGrid::PlaceCell(PlantCellContentView& cell, PlantCellSlotView& slot, const PlantPtr& plant,
                         bool redraw) {
    // A cell that already stands in this slot keeps its parent; one from the pool or from another
    // slot is moved here.
    if (cell.slotView() != &slot) {
        cell.GetNode().SetParent(&slot.GetNode());
    }
    cell.GetNode().SetActive(true);
    cell.SetPositionSideType(GetPositionSideTypeByPositionIndex(slot.Index()));
    cell.SetPlantModel(plant, redraw);
    cell.UpdateCellStyle();
}

void HomeGrid::UpdateContents() {
    // A plant in the air would otherwise be given a second cell.
    Sibling<HomeDrag>().RollbackToPrevious();
    UpdateSlots();
}

void HomeGrid::UpdateSlots() {
    const WorldPtr world = Player().GetUserModel().CurrentWorld();
    for (PlantCellSlotView* slot : m_SlotViews) {
        // With five plants listed, slots 0 to 4 get theirs and the slots from 5 on get null, which
        // empties them. The signed std::ssize keeps the comparison with the int index free of a
        // signed and unsigned mix.
        const bool isListed = slot->Index() < std::ssize(world->Plants);
        UpdateSlot(*slot, isListed ? world->Plants[slot->Index()] : nullptr);
    }
}

void HomeGrid::UpdateSlot(PlantCellSlotView& slot, const PlantPtr& plant) {
    slot.SetChildrenActive(false);
    slot.SetRaised(false);
    // Callers pass nullptr for an empty slot, so the check takes the pointer as an argument
    // instead of being called through it.
    if (PlantModel::IsNullPlantModel(plant)) {
        if (PlantCellContentView* leftover = slot.Cell()) {
            EnqueuePlantObjectToPool(*leftover);
        }
        return;
    }
    slot.UpdateSlotBaseImage(*plant);
    if (plant->State == EnumPlantState::Normal) {
        slot.PlayBasePresentAnimation();
    }
    PlaceCell(CellFor(slot), slot, plant, true);
}

void HomeGrid::OnWorldPlantsChanged(const Message& message) {
    // A message without a position yields -1 and is dropped by the range check below. A null
    // pointer is dropped as well, so to empty a slot the message must carry a plant whose
    // IsNullPlantModel is true.
    const int position = message.Get<int>("position", -1);
    const PlantPtr plant = message.Get<PlantPtr>("plant");
    if (plant && position >= 0 && position < std::ssize(m_SlotViews)) {
        AddPlantIntoThisWorld(position, plant, message.Get<bool>("updatePlantContentsNow"));
    }
}

void HomeGrid::AddPlantIntoThisWorld(int position, const PlantPtr& plant, bool updatePlantContentsNow) {
    PlantCellSlotView& slot = *m_SlotViews[position];
    // This comes first because the steps below ask the slot for its cell, and a plant that is
    // being dragged has left its slot.
    Sibling<HomeDrag>().ReturnPlantLiftedFrom(slot);
    if (plant->IsNullPlantModel()) {
        UpdateSlot(slot, nullptr);
        return;
    }
    slot.UpdateSlotBaseImage(*plant);
    slot.PlayBasePresentAnimation();
    PlaceCell(CellFor(slot), slot, plant, updatePlantContentsNow);
}

std::vector<PlantCellContentView*> HomeGrid::Cells() const {
    std::vector<PlantCellContentView*> cells;
    for (const PlantCellSlotView* slot : m_SlotViews) {
        if (PlantCellContentView* cell = slot->Cell()) {
            cells.push_back(cell);
        }
    }
    return cells;
}

PlantCellContentView* HomeGrid::FindPlantCellContentViewByPlant(const PlantPtr& plant) const {
    const auto cells = Cells();
    const auto found = std::ranges::find(cells, plant, &PlantCellContentView::GetPlantModel);
    return found == cells.end() ? nullptr : *found;
}

void HomeGrid::OnPlantGrowthStageChanged(const Message& message) {
    if (PlantCellContentView* cell = FindPlantCellContentViewByPlant(message.Get<PlantPtr>("plant"))) {
        // The slot's base is redrawn from the plant's present state before the animation starts
        // over it.
        cell->slotView()->UpdateSlotBaseImage(*cell->GetPlantModel());
        cell->PlayGrowthCompleteAnimation();
    }
}

void HomeGrid::OnPlantSynthesisStageChanged(const Message& message) {
    if (PlantCellContentView* cell = FindPlantCellContentViewByPlant(message.Get<PlantPtr>("plant"))) {
        cell->DismissActionButtonsImmediately();
        cell->PlaySynthesisingCompleteAnimation();
    }
}

void HomeGrid::UpdatePlantCurrencyGeneratorState(const PlantPtr& plant) {
    PlantCellContentView* cell = FindPlantCellContentViewByPlant(plant);
    // A cell in the NormalTouchUpInside style is skipped because UpdateCellStyle would fold its
    // open buttons, as it does in DismissAllPlantCellContentViewsExcept.
    if (cell && plant->NeedShowCollectBubble() && plant->State == EnumPlantState::Normal &&
        cell->CellStyle() != PlantCellStyle::NormalTouchUpInside) {
        cell->UpdateCellStyle();
    }
}

void HomeGrid::OnNewPlantOnCurrentWorld(const Message& message) {
    // Appending lets the plants of several messages add up until the animation is next played.
    std::ranges::copy(message.Get<PlantList>("newPlants"), std::back_inserter(NewPlantList));
}

void HomeGrid::PlayNewPlantOnCurrentWorldAnimation() {
    // The exchange empties the list before the loop, so a plant is animated once, and one
    // announced during the loop waits for the next call. A plant that has no cell in the grid is
    // dropped, not kept for later.
    for (const PlantPtr& plant : std::exchange(NewPlantList, {})) {
        if (PlantCellContentView* cell = FindPlantCellContentViewByPlant(plant)) {
            cell->slotView()->PerformNewPlantAniamtion();
        }
    }
}

void HomeGrid::DismissAllPlantCellContentViewsExcept(const PlantCellContentView* kept) {
    for (PlantCellContentView* cell : Cells()) {
        if (cell != kept) {
            cell->UpdateCellStyle();
        }
    }
}

} // namespace Tavrelo::Game
