#pragma once

#include "engine/input/PointerEvent.h"
#include "home/rules/GroundRules.h"
#include "home/views/HomePart.h"

namespace Tavrelo::Game {

class PlantCellContentView;
class PlantCellSlotView;

// The finger in the garden: a tap collects and opens a plant's buttons, and a drag carries the plant to
// another slot, onto another plant or into the warehouse.
class HomeDrag : public HomePart, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    // Puts the plant that is in the air, if there is one, back where it came from.
    void RollbackToPrevious();
    void ReturnPlantLiftedFrom(const PlantCellSlotView& slot);

private:
    Node& Holder() const { return Child("root/DraggingItem"); }
    PlantCellContentView* CellAt(Vec2 screenPoint) const;
    void OnPointerDown_HomeTipAlert(Vec2 screenPoint);
    bool MayLift(const PlantCellContentView& cell) const;
    void HandleDragGroundPlant(PlantCellContentView& cell, Vec2 screenPoint);
    void OnDrag_DragFromGround(Vec2 screenPoint);
    void UnHighlightedAllSlotsImageExcept(const PlantCellSlotView* kept);

    // Drops. Each leaves the plant in the air when it has no place for it.
    void OnEndDrag_DragFromGround(Vec2 screenPoint);
    void OnEndDrag_DragForStorageTutorial(Vec2 screenPoint);
    void OnEndDrag_DragForTutorial(Vec2 screenPoint);
    EnumOperationType OperationAt(const PlantCellSlotView& slot) const;
    void DoOperationBaseOnType_DragFromGround(EnumOperationType operation, PlantCellSlotView& slot);
    bool DropIntoWarehouse(Vec2 screenPoint);
    void MoveToSlot(PlantCellSlotView& slot);
    void AskThenMergeInto(PlantCellSlotView& slot);
    void Merge(const PlantPtr& dragged, const PlantPtr& target);
    Routine RollBackWhenAlertCloses(Ref<PlantCellSlotView> target, PlantPtr targetPlant);
    void ShowLockedSlotTip(const PlantCellSlotView& slot);

    // Ends the drag, and leaves the cell to the caller.
    PlantCellContentView& LetGo();
    void SetDown(PlantCellContentView& cell, PlantCellSlotView& slot);

    Ref<PlantCellContentView> m_pressedCell;
    Ref<PlantCellContentView> m_draggedCell;
    Ref<PlantCellSlotView> m_oldSlot;
    // Runs while the dropped plant waits for the answer to the alert about a withered result.
    RoutineHandle m_alertWatch;
    // In world units.
    Vec2 m_LastMouseDownDragPosition{0};
};

} // namespace Tavrelo::Game
