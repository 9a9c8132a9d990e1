#include "nursery/views/orders/TaskDishAlertCanvas.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/MessageCenter.h"
#include "nursery/rules/NurseryRules.h"
#include "nursery/views/orders/TaskDishAlertSlotView.h"
#include "social/rules/SocialTaskOrderModel.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/views/HomeSoil.h"
#include "tasks/rules/TaskOrderModel.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(TaskDishAlertCanvas).Method("OnSubmitClicked", &TaskDishAlertCanvas::OnSubmitClicked);

BasePage::Navigations TaskDishAlertCanvas::GetNavigations() {
    return {[this] { ClosePage(); }};
}

void TaskDishAlertCanvas::DrawFirstWorldSoil(Node& background) {
    LayHomeSoil(background.Require<AlphaChannelSplitableImage>());
}

void TaskDishAlertCanvas::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    DrawFirstWorldSoil(Child("root/bg_alert"));
    if (const auto order = params.Get<std::shared_ptr<TaskOrderModel>>("OrderModel")) {
        for (const TaskPlantSubOrder& wish : order->SubOrders) {
            Want(wish.PlantConfigId, wish.ProgressQuantity, wish.PlantQuantity, false);
        }
    } else if (const auto helpOrder = params.Get<SocialOrderPtr>("SocialOrderModel")) {
        for (const SocialSubOrderPtr& wish : helpOrder->AllSubOrders()) {
            Want(wish->PlantConfigId, wish->ProgressQuantity, wish->PlantQuantity, true);
        }
    }
    UpdateComponents();
}

void TaskDishAlertCanvas::OnSubmitClicked() {
    std::vector<NurseryCard> cards;
    std::ranges::transform(m_wanted, std::back_inserter(cards), &Wanted::card);
    NurseryRules::PlantForOrder(cards);
    ClosePage();
}

void TaskDishAlertCanvas::OnEnable() {
    BasePage::OnEnable();
    Subscribe(MessageType::View_Task_Alert_RefresComponents, this, &TaskDishAlertCanvas::UpdateComponents);
    WhenClicked("root/bg_alert/btn_submit", &TaskDishAlertCanvas::OnSubmitClicked);
    WhenClicked("root/bg_alert/btn_close", [this] { ClosePage(); });
    WhenClicked("bg_block", [this] { ClosePage(); });
}

void TaskDishAlertCanvas::OnDisable() {
    BasePage::OnDisable();
    TaskPlantsAlertController::Instance().ResetTabBuffer();
}

void TaskDishAlertCanvas::Want(const std::string& plantConfigId, int held, int needed, bool isSocialOrder) {
    PlantConfigDatabase& kinds = AppContext::Instance().GetPlantConfigDatabase();
    const PlantConfig* kind = kinds.GetNormalPlantConfigByID(plantConfigId);
    if (kind && !kinds.IsWitheredPlant(plantConfigId)) {
        m_wanted.push_back(
            {TaskPlantsAlertController::InitViewModelWithID(plantConfigId, kind->WorldId, isSocialOrder),
             held, needed});
    }
}

void TaskDishAlertCanvas::UpdateComponents() {
    for (Node* slot : Child("root/bg_alert/plant_items").Children()) {
        const size_t index = slot->SiblingIndex();
        slot->SetActive(index < m_wanted.size());
        if (slot->ActiveSelf()) {
            const Wanted& wanted = m_wanted[index];
            slot->Require<TaskDishAlertSlotView>().UpdateComponents(wanted.card, wanted.held, wanted.needed);
        }
    }
    UpdateButtonPrice();
}

// Planting is free, so the button has only to come and go.
void TaskDishAlertCanvas::UpdateButtonPrice() {
    const bool hasChosen =
        std::ranges::any_of(m_wanted, [](const Wanted& wanted) { return wanted.card->Count() > 0; });
    SetActiveAt("root/bg_alert/btn_submit", hasChosen);
}

} // namespace Tavrelo::Game
