#include "nursery/views/orders/TaskDishUnknownAlertPage.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "nursery/rules/NurseryRules.h"
#include "nursery/views/orders/TaskDishAlertCanvas.h"
#include "state/rules/Player.h"
#include "store/rules/AdController.h"
#include "tasks/rules/TaskOrderModel.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(TaskDishUnknownAlertPage);

BasePage::Navigations TaskDishUnknownAlertPage::GetNavigations() {
    return {[this] { ClosePage(); }};
}

void TaskDishUnknownAlertPage::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    TaskDishAlertCanvas::DrawFirstWorldSoil(Child("root/bg_alert"));
    m_order = params.Get<std::shared_ptr<TaskOrderModel>>("OrderModel");
    for (Node* item : Child("root/bg_alert/plant_items").Children()) {
        item->SetActive(item->SiblingIndex() < std::ssize(m_order->SubOrders));
    }
    UpdateVideoInfo();
}

void TaskDishUnknownAlertPage::OnEnable() {
    BasePage::OnEnable();
    Subscribe(MessageType::AD_VideoAvailabilityChanged, this, &TaskDishUnknownAlertPage::UpdateVideoInfo);
    WhenClicked("root/bg_alert/btn_submit", &TaskDishUnknownAlertPage::OnClickSubmit);
    WhenClicked("root/bg_alert/btn_AdTicket", &TaskDishUnknownAlertPage::OnClickSubmit);
    WhenClicked("root/bg_alert/btn_close", [this] { ClosePage(); });
}

void TaskDishUnknownAlertPage::UpdateVideoInfo() {
    const UserContext& user = Player();
    const bool hasVideo = user.adController() && user.adController()->HasAd();
    SetActiveAt("root/bg_alert/btn_AdTicket", user.HasAdTicket());
    SetActiveAt("root/bg_alert/btn_submit", !user.HasAdTicket());
    SetTextAt("root/bg_alert/btn_AdTicket", user.GetAdTicketDisplay(1));
    SetSpriteAt("root/bg_alert/btn_submit", Sprite::Load(hasVideo ? "kit/button_green" : "kit/button_grey"));
}

void TaskDishUnknownAlertPage::OnClickSubmit() {
    NurseryRules::RevealOrder(m_order, Guard(this, [this] { ClosePage(); }));
}

} // namespace Tavrelo::Game
