#pragma once

#include "engine/assets/Template.h"
#include "framework/Message.h"
#include "home/views/HomePart.h"
#include "state/rules/PlantModel.h"

#include <deque>

namespace Tavrelo::Framework {
class FixedGridLayoutGroup;
}

namespace Tavrelo::Game {

class PlantCellContentView;
class PlantCellSlotView;

// Keeps the sixteen slots in step with the current world: one pooled cell for each plant.
class HomeGrid : public HomePart {
public:
    void UpdateContents() override;

    // Row by row.
    const std::vector<PlantCellSlotView*>& Slots() const { return m_SlotViews; }
    // The cells that stand in a slot, in that order.
    std::vector<PlantCellContentView*> Cells() const;
    // The cell of this very plant; null while it is dragged, or when it stands in another world.
    PlantCellContentView* FindPlantCellContentViewByPlant(const PlantPtr& plant) const;

    // Folds the buttons that a tap has opened.
    void DismissAllPlantCellContentViewsExcept(const PlantCellContentView* kept = nullptr);
    void PlayNewPlantOnCurrentWorldAnimation();
    // Shows the bubble that the plant has earned, unless its buttons are open.
    void UpdatePlantCurrencyGeneratorState(const PlantPtr& plant);

    // Puts the cell in the slot and shows the plant in it.
    void PlaceCell(PlantCellContentView& cell, PlantCellSlotView& slot, const PlantPtr& plant, bool redraw);
    void EnqueuePlantObjectToPool(PlantCellContentView& cell);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    FixedGridLayoutGroup& Layout() const;
    void SetupPlantsObjectPool();
    void InstantiantPlantObjectIntoPool();
    PlantCellContentView& DequeuePlantObjectFromPool();
    PlantCellContentView& CellFor(const PlantCellSlotView& slot);
    void UpdateSlots();
    void UpdateSlot(PlantCellSlotView& slot, const PlantPtr& plant);
    void AddPlantIntoThisWorld(int position, const PlantPtr& plant, bool updatePlantContentsNow);

    void OnWorldPlantsChanged(const Message& message);
    void OnPlantGrowthStageChanged(const Message& message);
    void OnPlantSynthesisStageChanged(const Message& message);
    void OnNewPlantOnCurrentWorld(const Message& message);

    std::vector<PlantCellSlotView*> m_SlotViews;
    std::deque<Ref<PlantCellContentView>> m_PlantsObjectPool;
    Template m_cellTemplate;
    // Planted while another page covered the garden; their slots blink when it shows again.
    PlantList NewPlantList;
};

} // namespace Tavrelo::Game
