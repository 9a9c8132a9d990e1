/*
 * Joins one nursery card to the plant view in its child node. UpdateContents stores the card and
 * paints it, and the tap handlers set up in OnCreate read that stored card. Planting and removing
 * go through TaskPlantsAlertController, while locked and dispossessed kinds only send a message
 * for others to act on.
 */
#include "nursery/views/planting/DishChoosePlantItemCell.h"

#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "nursery/views/planting/DishChoosePlantElementView.h"

namespace Tavrelo::Game {
namespace {

const std::string NURSERY_CARD_PATH = "content/DishChoose_PlantElementView_Child";

} // namespace

LUMFERN_COMPONENT(DishChoosePlantItemCell)
    .Method("OnclickForTutorial", &DishChoosePlantItemCell::OnclickForTutorial);

void DishChoosePlantItemCell::UpdateContents(const NurseryCard& card) {
    m_card = card;
    auto& view = Child<DishChoosePlantElementView>(NURSERY_CARD_PATH);
    view.UpdatePlantElementView(*card, true);
    // The shared view replaces the name only for dispossessed kinds; here a locked one is hidden
    // too, after the view's own update.
    if (card->Type == DishChoosePlantItemCellType::LOCKED) {
        view.NameText().SetText(Tr("dish.choose.unknown"));
    }
}

void DishChoosePlantItemCell::OnCreate() {
    Child<DishChoosePlantElementView>(NURSERY_CARD_PATH)
        .WhenTapped([this] { OnCardClicked(); }, [this] { OnRemoveButtonClicked(); });
}

void DishChoosePlantItemCell::OnCardClicked() {
    switch (m_card->Type) {
    case DishChoosePlantItemCellType::UNLOCKED:
        return OnClickedUnlocked();
    case DishChoosePlantItemCellType::LOCKED:
        return OnClickedLocked();
    case DishChoosePlantItemCellType::DISPOSSESSED:
        return OnClickedUnpossessed();
    // An undiscovered kind ignores taps.
    case DishChoosePlantItemCellType::UNDISCOVER:
        return;
    }
}

void DishChoosePlantItemCell::OnClickedUnlocked() {
    TaskPlantsAlertController::Instance().OnNurture(*m_card);
    // Sent after the controller has taken the plant, so listeners find the change already made.
    Send(MessageType::View_DishStateChanged, {{"Model", m_card}});
}

void DishChoosePlantItemCell::OnClickedLocked() {
    Send(MessageType::View_Dish_UnlockPlants, {{"viewModel", m_card}});
}

void DishChoosePlantItemCell::OnClickedUnpossessed() {
    // The value under "transform" is the centre point of this cell, not a node.
    Send(MessageType::View_Dish_UnknownPlants,
         {{"plantConfig", m_card->PlantConfigId}, {"transform", GetNode().WorldRect().Center()}});
}

void DishChoosePlantItemCell::OnRemoveButtonClicked() {
    TaskPlantsAlertController::Instance().OnRemove(*m_card);
    Send(MessageType::View_DishStateChanged, {{"Model", m_card}});
}

} // namespace Tavrelo::Game
