#include "nursery/views/orders/TaskDishAlertSlotView.h"

#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "nursery/views/planting/DishChoosePlantElementView.h"
#include "ui/alerts/TinyTipsPage.h"
#include "ui/widgets/RichText.h"

namespace Tavrelo::Game {
namespace {

const std::string ORDER_CARD_PATH = "DishChoose_PlantElementView_Child";

} // namespace

LUMFERN_COMPONENT(TaskDishAlertSlotView)
    .Method("OnClickForTutorial", &TaskDishAlertSlotView::OnClickForTutorial);

void TaskDishAlertSlotView::UpdateComponents(const NurseryCard& card, int held, int needed) {
    m_card = card;
    Child<DishChoosePlantElementView>(ORDER_CARD_PATH).UpdatePlantElementView(*card, false);
    const int expected = held + card->Count();
    SetTextAt("progress_text", RichText::Progress(expected, needed, expected >= needed));
}

void TaskDishAlertSlotView::OnCreate() {
    Child<DishChoosePlantElementView>(ORDER_CARD_PATH)
        .WhenTapped([this] { OnCardClicked(); }, [this] { OnRemoveButtonClicked(); });
}

void TaskDishAlertSlotView::OnCardClicked() {
    switch (m_card->Type) {
    case DishChoosePlantItemCellType::UNLOCKED:
        return OnClickedUnlocked();
    case DishChoosePlantItemCellType::LOCKED:
        return OnClickedLocked();
    case DishChoosePlantItemCellType::UNDISCOVER:
        return OnClickUnDiscover();
    case DishChoosePlantItemCellType::DISPOSSESSED:
        return;
    }
}

void TaskDishAlertSlotView::OnClickedUnlocked() {
    TaskPlantsAlertController::Instance().OnNurture(*m_card);
    Send(MessageType::View_Task_Alert_RefresComponents);
}

void TaskDishAlertSlotView::OnClickedLocked() {
    TinyTipsPage::OpenWithTips(Tr("tinytips.task.gotodishpage"));
}

void TaskDishAlertSlotView::OnClickUnDiscover() {
    TinyTipsPage::OpenWithTips(Tr("social.dish.desc"));
}

void TaskDishAlertSlotView::OnRemoveButtonClicked() {
    TaskPlantsAlertController::Instance().OnRemove(*m_card);
    Send(MessageType::View_Task_Alert_RefresComponents);
}

} // namespace Tavrelo::Game
