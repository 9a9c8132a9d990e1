/*
 * Draws a waiting order's countdown with whichever way of skipping it applies, and hands taps on
 * to OrderWait. UpdateContents chooses the buttons once, while a timer listener keeps rewriting
 * the remaining time and the ruby price. The listener is in place from OnEnable to OnDisable and
 * reads Order(), so the row must have been given its order by the time a tick arrives.
 */
#include "tasks/views/orders/TaskOrderWaitingCellView.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/TimerManager.h"
#include "framework/Util.h"
#include "state/rules/Player.h"
#include "state/views/AdTicketButtonView.h"
#include "tasks/rules/OrderWait.h"
#include "tasks/rules/TaskOrderConfigDatabase.h"
#include "tasks/rules/TaskOrderController.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(TaskOrderWaitingCellView);

void TaskOrderWaitingCellView::OnCreate() {
    TaskOrderRowView::OnCreate();
    WhenClicked("content/right/skip/skipButton", &TaskOrderWaitingCellView::OnSkipButtonClicked);
    WhenClicked("content/right/skip/skipVideoButton", &TaskOrderWaitingCellView::OnSkipVideoButtonClicked);
    WhenClicked("content/right/skip/advertiseVideoButton",
                &TaskOrderWaitingCellView::OnAdvertiseVideoButtonClicked);
}

void TaskOrderWaitingCellView::OnEnable() {
    // OnDisable names the same object and method to take the listener off again, so the two calls
    // have to change together.
    AppContext::Instance().GetTimerManager().AddListener({this, &TaskOrderWaitingCellView::OnTimerEvent},
                                                         TimerManager::MinTriggerMilliSeconds);
}

void TaskOrderWaitingCellView::OnDisable() {
    TaskOrderRowView::OnDisable();
    AppContext::Instance().GetTimerManager().RemoveListener({this, &TaskOrderWaitingCellView::OnTimerEvent});
}

void TaskOrderWaitingCellView::UpdateContents(std::shared_ptr<TaskOrderModel> order) {
    ShowOrder(std::move(order));
    ShowSkipButtons();
    ShowAdvertiseButton();
    // Called directly, so that a reused row does not show the last order's time until the next
    // tick.
    OnTimerEvent();
}

// At most one of the three buttons shows. An advertise place gets its own video button; other
// places get the rewarded video or the ruby button, depending on isShowRewardedVideo.
void TaskOrderWaitingCellView::ShowSkipButtons() {
    const TaskOrderModel& order = *Order();
    const bool isVideoPlace = order.OrderType == TaskOrderType::Advertise_Waiting;
    Node& skip = Child("content/right/skip");
    // Hides the whole group for a withered plant order, whatever the buttons inside it are set to
    // below.
    skip.SetActive(order.OrderType != TaskOrderType::WitheredPlantOrder_Waiting);
    skip.Child("advertiseVideoButton").SetActive(isVideoPlace);
    skip.Child("skipButton").SetActive(!isVideoPlace && !order.isShowRewardedVideo);

    Node& video = skip.Child("skipVideoButton");
    video.SetActive(!isVideoPlace && order.isShowRewardedVideo);
    video.Require<AdTicketButtonView>().UpdateView();
}

// Dresses the button for every waiting order, even where ShowSkipButtons has just hidden it.
void TaskOrderWaitingCellView::ShowAdvertiseButton() {
    const bool mayPlay = TaskOrderController::IsEnablePlayAdvertiseOrder();
    Node& button = Child("content/right/skip/advertiseVideoButton");
    // It stays a button while grey, to say why there is no video, and then offers no ticket either.
    button.Require<Image>().SetSprite(
        Sprite::Load(mayPlay ? "ui_task_sheets/btn_orange_task" : "ui_task_sheets/btn_orange_task_gray"));
    button.Require<AdTicketButtonView>().UpdateView();
    // Must follow UpdateView, which would otherwise have the last word on ticket, icon and text.
    if (!mayPlay) {
        button.Child("AdTicket").SetActive(false);
        button.Child("icon").SetActive(true);
        button.Child("text").SetActive(true);
    }
    // With two played today and a limit of five, the button reads 2/5.
    button.Child<Text>("text").SetText(fmt::format("{}/{}",
                                                   Player().GetUserModel().PlayAdvertiseOrderTimeToday(),
                                                   TaskOrderConfigDatabase::maxAdvertiseOrderToday));
}

void TaskOrderWaitingCellView::OnSkipButtonClicked() {
    OrderWait::SkipForRubies(Order());
}

void TaskOrderWaitingCellView::OnSkipVideoButtonClicked() {
    OrderWait::SkipByVideo(Order());
}

void TaskOrderWaitingCellView::OnAdvertiseVideoButtonClicked() {
    OrderWait::SkipByDailyVideo(Order());
}

void TaskOrderWaitingCellView::OnTimerEvent() {
    SetTextAt("content/right/refreshInfo/timeText",
              Util::ToCountDownFormatString(Order()->WaitingRemainSeconds()));
    // The price is asked for again on each tick, so that the label keeps up with the order, and it
    // is written even while the ruby button is hidden.
    SetTextAt("content/right/skip/skipButton/text", std::to_string(OrderWait::SkipPrice(*Order())));
}

} // namespace Tavrelo::Game
