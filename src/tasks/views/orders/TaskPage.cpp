/*
 * Handles closing the order page and opens the two explanations that other views ask for by
 * message. The senders need no reference to this page, but their messages must carry the keys and
 * types that the handlers read.
 */
#include "tasks/views/orders/TaskPage.h"

#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "tasks/rules/TaskOrderModel.h"
#include "tasks/views/orders/TaskTipAlertView.h"
#include "ui/alerts/AlertController.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(TaskPage).Method("OnCloseButtonClicked", &TaskPage::OnCloseButtonClicked);

void TaskPage::OnCreate() {
    BaseCurrencyPage::OnCreate();
    WhenClicked(CLOSE_BUTTON_PATH, &TaskPage::OnCloseButtonClicked);
}

void TaskPage::OnEnable() {
    BaseCurrencyPage::OnEnable();
    Subscribe(MessageType::View_Task_ShowCoveredDailog, this, &TaskPage::OnUnknownPlant);
    Subscribe(MessageType::View_Task_ShowTaskTipAlert, this, &TaskPage::OnShowTaskTipAlert);
}

void TaskPage::OnCloseButtonClicked() {
    // Sent while this page is still open; closing comes last.
    Send(MessageType::SetHomePageActive, {{"ReloadHomePage", true}}, this);
    ClosePage();
}

void TaskPage::OnUnknownPlant(const Message& message) {
    // The plant travels as a raw pointer and is dereferenced at once, so the sender must not pass
    // null.
    AlertController::ShowUnknownDailog(*message.Get<const PlantConfig*>("plantConfig"));
}

void TaskPage::OnShowTaskTipAlert(const Message& message) {
    Child<TaskTipAlertView>("root/TapAlert")
        .ShowTipAlert(message.Get<std::shared_ptr<TaskOrderModel>>("TaskOrder"),
                      message.Get<CurrencyType>("CurrencyType"), message.Get<Vec2>("position"));
}

} // namespace Tavrelo::Game
