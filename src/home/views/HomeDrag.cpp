/*
 * Turns the pointer's events into taps on plants and into the journey of one plant through the
 * air. A press remembers a cell, the start of a drag hangs a cell on the holder, and the release
 * asks GroundRules what the place under the finger allows. While m_draggedCell is set a plant is
 * in the air, and LetGo is where that state ends, whether the plant moves, merges, is stored or
 * goes back. A merge that would wither suspends the drag: as long as m_alertWatch runs, moves and
 * releases are ignored.
 */
#include "home/views/HomeDrag.h"

#include "engine/anim/Tweens.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Screen.h"
#include "framework/AudioManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "home/views/HomeGrid.h"
#include "home/views/HomePage.h"
#include "home/views/HomeTipAlertView.h"
#include "home/views/cell/PlantCellContentView.h"
#include "home/views/cell/PlantCellSlotView.h"
#include "home/views/generators/HomeAllCollectTipAlertView.h"
#include "state/rules/Player.h"
#include "tasks/rules/TutorialConfigDatabase.h"
#include "ui/alerts/AlertPage.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(HomeDrag);

namespace {

constexpr int TUTORIAL_SOURCE_SLOT = 0;
constexpr int TUTORIAL_TARGET_SLOT = 1;

bool IsTutorialPending(TutorialPageMode mode) {
    return !Player().GetUserModel().HasTutorialFinished(mode);
}

bool IsTutorialShowing() {
    return UIManager::Instance().HasOpenUI(UIType::TutorialCanvas);
}

// No tutorial on screen, or no running step, forbids nothing. OnBeginDrag does not ask this, so a
// step that wants a drag blocks the tap and still lets the plant be lifted.
bool TutorialForbidsPress() {
    const TutorialStepConfig* step =
        IsTutorialShowing() ? TutorialConfigDatabase::Instance().GetCurrentRunningStep() : nullptr;
    return step && step->gOperation != TutorialStepOperation::Click;
}

PlantCellSlotView* SlotUnder(Vec2 screenPoint) {
    Node* hit = Pointer::HitWithTag(screenPoint, "PlantCellSlot");
    return hit ? hit->Get<PlantCellSlotView>() : nullptr;
}

void ShowConformAlertForSynthesisWitheredPlant(Action confirm) {
    Params params =
        AlertPage::MakeParams(Tr("home.alert.failplant.synthesis.title"),
                              Tr("home.alert.failplant.synthesis.desc"), AlertPage::ButtonStyle::Double);
    params.Add("CloseButtonStyle", AlertPage::CloseButtonStyle::Hide);
    params.Add("LeftText", Tr("alert.cancel"));
    // Cancel just closes the alert. RollBackWhenAlertCloses notices that and puts the plant back.
    params.Add("LeftAction", &AlertPage::OnCloseClicked);
    params.Add("RightText", Tr("home.popup.energy.okay"));
    params.Add("RightAction", [confirm = std::move(confirm)] {
        // The merge runs while the alert is still open. The watch is then still waiting, and LetGo
        // can stop it before it rolls the plant back.
        confirm();
        AlertPage::OnCloseClicked();
    });
    AlertPage::Open(std::move(params));
}

void PerformMoveIntoWarehouseAnimation(Node& cell, Node& button) {
    constexpr float FLIGHT_SECONDS = 0.8f;
    Sequence(&cell)
        .AppendInterval(0.2f)
        .Append(MoveTo(cell, button.WorldPosition(), FLIGHT_SECONDS).SetEase(Ease::InQuint))
        .Join(ScaleTo(cell, 0.0f, FLIGHT_SECONDS).SetEase(Ease::InQuint))
        .AppendInterval(0.5f)
        .OnComplete([&cell] { cell.Destroy(); });
}

} // namespace

// A plant drawn over a neighbour's ground belongs to its own cell, and so does its bubble.
PlantCellContentView* HomeDrag::CellAt(Vec2 screenPoint) const {
    PlantCellContentView* aroundPoint = nullptr;
    for (const Node* hit : Pointer::HitsAt(screenPoint)) {
        PlantCellContentView* cell = hit->GetInParents<PlantCellContentView>();
        // A cell without a slot is passed over: a drag needs a slot to return the plant to.
        if (!cell || !cell->slotView()) {
            continue;
        }
        // A hit on a part inside the cell beats a hit on the cell's own area. If the finger is on
        // B's area and also on a leaf of A that hangs over it, A is returned even when B's area
        // comes first in the hits.
        if (hit != &cell->GetNode()) {
            return cell;
        }
        // Keeps the first such area, as the answer if no part of a plant is hit.
        aroundPoint = aroundPoint ? aroundPoint : cell;
    }
    return aroundPoint;
}

void HomeDrag::OnPointerDown(const PointerEvent& event) {
    // Cleared before the tutorial check, so that a forbidden press leaves nothing for OnPointerUp
    // to tap.
    m_pressedCell = nullptr;
    if (TutorialForbidsPress()) {
        return;
    }
    Child<HomeAllCollectTipAlertView>("root/AllCollectTipAlert").HideTipAlert();
    m_pressedCell = CellAt(event.position);
    if (m_pressedCell) {
        m_pressedCell->OnPressed();
    } else {
        OnPointerDown_HomeTipAlert(event.position);
    }
}

void HomeDrag::OnPointerDown_HomeTipAlert(Vec2 screenPoint) {
    const PlantCellSlotView* slot = SlotUnder(screenPoint);
    if (slot && !Player().IsSlotUnlocked(slot->Index(), *Player().GetUserModel().CurrentWorld())) {
        ShowLockedSlotTip(*slot);
    }
}

void HomeDrag::OnPointerUp(const PointerEvent& event) {
    // The press is forgotten even when a drag follows, so no later release can take it for a tap.
    PlantCellContentView* pressed = std::exchange(m_pressedCell, nullptr).Get();
    if (event.dragging) {
        return;
    }
    // Only a tap calms the plant that the press surprised; one released elsewhere keeps its face.
    PlantCellContentView* tapped = pressed == CellAt(event.position) ? pressed : nullptr;
    // Without a tap this is null and no cell is excepted.
    Page().Grid().DismissAllPlantCellContentViewsExcept(tapped);
    if (tapped) {
        tapped->SetEmotion(EnumPlantEmotionType::Smile);
        tapped->OnClicked();
    }
}

void HomeDrag::ShowLockedSlotTip(const PlantCellSlotView& slot) {
    Child<HomeTipAlertView>("root/TipAlert").ShowTipAlert(slot.GetNode().WorldPosition());
}

void HomeDrag::OnBeginDrag(const PointerEvent& event) {
    // Looks where the finger went down, not where it is now: by the time a drag is recognised it
    // may already be over a neighbour.
    PlantCellContentView* cell = CellAt(event.pressPosition);
    if (cell && MayLift(*cell)) {
        HandleDragGroundPlant(*cell, event.position);
    }
}

bool HomeDrag::MayLift(const PlantCellContentView& cell) const {
    // m_draggedCell stays set while the alert waits for an answer, so no second plant can be
    // lifted in the meantime.
    if (m_draggedCell || cell.GetPlantModel()->State == EnumPlantState::Synthesising) {
        return false;
    }
    // In the main tutorial just the plant of slot 0 can be lifted.
    return !IsTutorialPending(TutorialPageMode::Main) || cell.slotViewOriginalIndex() == TUTORIAL_SOURCE_SLOT;
}

void HomeDrag::HandleDragGroundPlant(PlantCellContentView& cell, Vec2 screenPoint) {
    Page().Grid().DismissAllPlantCellContentViewsExcept();
    m_draggedCell = cell;
    m_oldSlot = cell.slotView();
    m_LastMouseDownDragPosition = Screen::ToWorld(screenPoint);

    Node& node = cell.GetNode();
    // Finished before the position is read, so that the holder takes the plant's resting place and
    // not a point halfway through an animation.
    Tween::CompleteAllOf(&node);
    // The holder goes to the plant before it becomes its parent; the other way round, moving the
    // holder would carry the plant along.
    Holder().SetWorldPosition(node.WorldPosition());
    node.SetParent(&Holder());
    cell.SetCellStyle(PlantCellStyle::Dragging);
    cell.SetEmotion(EnumPlantEmotionType::Happy);
    m_oldSlot->PlayBaseFragmentAnimation();
    AudioManager::Instance().PlayAudio(AudioType::PlantUp);
}

// The holder moves by the finger's way since the last point, and the last point becomes the holder's place:
// after the first move the plant's middle is under the finger.
void HomeDrag::OnDrag(const PointerEvent& event) {
    if (!m_draggedCell || m_alertWatch.IsRunning()) {
        return;
    }
    // Along one axis: the holder is at 0 and the finger took hold at 3. The finger at 4 gives 0 +
    // 4 - 3 = 1, and 1 is stored. The finger at 5 then gives 1 + 5 - 1 = 5, its own place.
    const Vec2 position =
        Holder().WorldPosition() + Screen::ToWorld(event.position) - m_LastMouseDownDragPosition;
    Holder().SetWorldPosition(position);
    m_LastMouseDownDragPosition = position;
    OnDrag_DragFromGround(event.position);
}

void HomeDrag::OnDrag_DragFromGround(Vec2 screenPoint) {
    PlantCellSlotView* slot = SlotUnder(screenPoint);
    const PlantPtr dragged = m_draggedCell->GetPlantModel();
    // Runs on each move, and with no slot under the finger it clears the highlight everywhere.
    UnHighlightedAllSlotsImageExcept(slot);
    if (slot) {
        const EnumOperationType operation = OperationAt(*slot);
        slot->PerformSlotImageAnimation(true, operation == EnumOperationType::MoveToHere ||
                                                  operation == EnumOperationType::SynthesisAtHere);
    }
    const PlantCellContentView* target = slot ? slot->Cell() : nullptr;
    if (target) {
        m_draggedCell->SetPositionSideType(target->PositionSideType());
    }
    // The preview of the result needs a plant below and both plants free to merge; otherwise the
    // cell returns to the plain dragging style.
    if (!target || !GroundRules::IsFreeToMerge(*dragged) ||
        !GroundRules::IsFreeToMerge(*target->GetPlantModel())) {
        m_draggedCell->SetCellStyle(PlantCellStyle::Dragging);
        return;
    }
    m_draggedCell->SetCellStyle(PlantCellStyle::DraggingHovering);
    m_draggedCell->UpdateDestinationIconWithSynthesisConfig(
        GroundRules::RecipeFor(*dragged, *target->GetPlantModel()));
}

void HomeDrag::UnHighlightedAllSlotsImageExcept(const PlantCellSlotView* kept) {
    for (PlantCellSlotView* slot : Page().Grid().Slots()) {
        // Slots that are already dark are skipped, so the repeated calls during a drag do not
        // start their animation again.
        if (slot != kept && slot->IsSlotImageHighlighted()) {
            slot->PerformSlotImageAnimation(false, true);
        }
    }
}

void HomeDrag::OnEndDrag(const PointerEvent& event) {
    if (!m_draggedCell || m_alertWatch.IsRunning()) {
        return;
    }
    AudioManager::Instance().PlayAudio(AudioType::PlantDown);
    // The main tutorial comes first and accepts a single drop. The storage tutorial counts only
    // while its canvas is open.
    if (IsTutorialPending(TutorialPageMode::Main)) {
        OnEndDrag_DragForTutorial(event.position);
    } else if (IsTutorialPending(TutorialPageMode::PlantStorage) && IsTutorialShowing()) {
        OnEndDrag_DragForStorageTutorial(event.position);
    } else {
        OnEndDrag_DragFromGround(event.position);
    }
    // Whatever has found no other place goes back.
    if (!m_alertWatch.IsRunning()) {
        // After a successful drop LetGo has emptied m_draggedCell and this does nothing. With the
        // alert open, the return is left to the watch.
        RollbackToPrevious();
    }
}

void HomeDrag::OnEndDrag_DragFromGround(Vec2 screenPoint) {
    if (PlantCellSlotView* slot = SlotUnder(screenPoint)) {
        DoOperationBaseOnType_DragFromGround(OperationAt(*slot), *slot);
    } else {
        // The warehouse is tried only when no slot lies under the finger.
        DropIntoWarehouse(screenPoint);
    }
}

void HomeDrag::OnEndDrag_DragForStorageTutorial(Vec2 screenPoint) {
    if (DropIntoWarehouse(screenPoint)) {
        Send(MessageType::View_Tutorial_OnDragTutorialEnd, {}, &Page());
    }
}

void HomeDrag::OnEndDrag_DragForTutorial(Vec2 screenPoint) {
    PlantCellSlotView* slot = SlotUnder(screenPoint);
    // A drop anywhere but on slot 1, or one that would not merge, sends no message; OnEndDrag
    // returns the plant and the player can try again.
    if (slot && slot->Index() == TUTORIAL_TARGET_SLOT &&
        OperationAt(*slot) == EnumOperationType::SynthesisAtHere) {
        AskThenMergeInto(*slot);
        Send(MessageType::View_Tutorial_OnDragTutorialEnd, {}, &Page());
    }
}

EnumOperationType HomeDrag::OperationAt(const PlantCellSlotView& slot) const {
    return GroundRules::GetSuitableOperationType_DragFromGround(m_draggedCell->GetPlantModel(), slot.Index());
}

void HomeDrag::DoOperationBaseOnType_DragFromGround(EnumOperationType operation, PlantCellSlotView& slot) {
    switch (operation) {
    case EnumOperationType::MoveToHere:
        MoveToSlot(slot);
        break;
    case EnumOperationType::SynthesisAtHere:
        AskThenMergeInto(slot);
        break;
    case EnumOperationType::NeedClearDirty:
        // Shows the tip and no more. The plant is still in the air, and OnEndDrag takes it back.
        ShowLockedSlotTip(slot);
        break;
    case EnumOperationType::None:
    case EnumOperationType::RollbackToPrevious:
        break;
    }
}

bool HomeDrag::DropIntoWarehouse(Vec2 screenPoint) {
    Node* button = Pointer::HitWithTag(screenPoint, "WarehouseBarButton");
    // The rules are asked only over the button. If they refuse, the cell has not been touched and
    // can still be rolled back.
    if (!button || !GroundRules::MovePlantIntoWarehouse(m_draggedCell->GetPlantModel())) {
        return false;
    }
    // It leaves the holder, which the next drag may need before the flight is over.
    Node& cell = LetGo().GetNode();
    // Keeps its world position, so the flight starts where the finger let go.
    cell.SetParent(&Page().RootTransform(), Keep::World);
    PerformMoveIntoWarehouseAnimation(cell, *button);
    return true;
}

void HomeDrag::MoveToSlot(PlantCellSlotView& slot) {
    PlantCellContentView& cell = LetGo();
    SetDown(cell, slot);
    Player().MovePlantModelToPosition(cell.GetPlantModel(), slot.Index());
}

void HomeDrag::AskThenMergeInto(PlantCellSlotView& slot) {
    // Both callers have found SynthesisAtHere for this slot, and the code relies on a cell being
    // there.
    const PlantPtr dragged = m_draggedCell->GetPlantModel();
    const PlantPtr target = slot.Cell()->GetPlantModel();
    // Happens before the question, so what is collected stays collected even if the player
    // cancels.
    GroundRules::CollectBeforeMerge(dragged, target);
    if (!GroundRules::WouldOnlyWitherAgain(dragged, target)) {
        Merge(dragged, target);
        return;
    }
    m_draggedCell->SetCellStyle(PlantCellStyle::Dragging);
    // The ground under the plant that it would be merged with waits bare for the answer.
    slot.SetChildrenActive(false);
    // The answer may come much later, so the callback holds the plants and not their cells, and
    // Guard ties it to this component.
    ShowConformAlertForSynthesisWitheredPlant(
        Guard(this, [this, dragged, target] { Merge(dragged, target); }));
    // Started after the alert is opened, because the routine takes the absence of an alert for the
    // end of the question.
    m_alertWatch = StartRoutine(RollBackWhenAlertCloses(&slot, target));
}

Routine HomeDrag::RollBackWhenAlertCloses(Ref<PlantCellSlotView> target, PlantPtr targetPlant) {
    co_await Until([] { return !UIManager::Instance().HasOpenUI(UIType::AlertCanvas); });
    RollbackToPrevious();
    // The slot may have gone or have received another plant during the wait. Its ground is
    // restored only if the same plant still stands there.
    if (target && target->Cell() && target->Cell()->GetPlantModel() == targetPlant) {
        target->UpdateSlotBaseImage(*targetPlant);
        target->PlayBasePresentAnimation();
    }
    Page().Grid().DismissAllPlantCellContentViewsExcept();
}

void HomeDrag::Merge(const PlantPtr& dragged, const PlantPtr& target) {
    // The rules decide first. If they refuse, the views are unchanged and the plant goes back to
    // its slot.
    if (!GroundRules::DoSynthesisForPlants(dragged, target)) {
        RollbackToPrevious();
        return;
    }
    HomeGrid& grid = Page().Grid();
    if (m_draggedCell) {
        // The dragged plant's cell has no further use after the merge, so it goes to the grid's
        // pool instead of being destroyed.
        grid.EnqueuePlantObjectToPool(LetGo());
    } else if (grid.FindPlantCellContentViewByPlant(dragged)) {
        // A refresh put it back while the alert was open.
        grid.UpdateContents();
    }
}

void HomeDrag::RollbackToPrevious() {
    if (m_draggedCell) {
        // Fetched before LetGo, which clears m_oldSlot.
        PlantCellSlotView& slot = *m_oldSlot;
        SetDown(LetGo(), slot);
    }
}

void HomeDrag::ReturnPlantLiftedFrom(const PlantCellSlotView& slot) {
    // A plant that came from another slot stays in the air, and with none in the air m_oldSlot is
    // null and nothing matches.
    if (m_oldSlot == &slot) {
        RollbackToPrevious();
    }
}

// Needs a plant in the air, as it dereferences m_draggedCell unchecked. The node remains a child
// of the holder, so the caller must give it a new parent or hand it to the pool.
PlantCellContentView& HomeDrag::LetGo() {
    PlantCellContentView& cell = *std::exchange(m_draggedCell, nullptr);
    m_oldSlot = nullptr;
    // Without this the watch would still wake when the alert closes and act on a drag that is
    // over.
    m_alertWatch.Stop();
    Tween::KillAllOf(&cell.GetNode());
    cell.SetEmotion(EnumPlantEmotionType::Smile);
    cell.UpdateDestinationIconWithSynthesisConfig(std::nullopt);
    UnHighlightedAllSlotsImageExcept(nullptr);
    return cell;
}

void HomeDrag::SetDown(PlantCellContentView& cell, PlantCellSlotView& slot) {
    Node& node = cell.GetNode();
    node.SetParent(&slot.GetNode());
    // Clears whatever offset and scale the node brings with it, so that the plant sits at its
    // slot's anchor in full size.
    node.SetAnchoredPosition(Vec2(0));
    node.SetLocalScale(1);
    slot.UpdateSlotBaseImage(*cell.GetPlantModel());
    slot.PlayBasePresentAnimation();
    Page().Grid().PlaceCell(cell, slot, cell.GetPlantModel(), true);
}

} // namespace Tavrelo::Game
