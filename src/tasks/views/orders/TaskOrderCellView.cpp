/*
 * Draws an order with its customer and submit buttons, and turns clicks into a
 * View_Task_SubmitOrder message. UpdateContents stores the order first, since the steps after it
 * read it back through Order(). An unfinished order may offer a shortcut, by rubies or by video.
 * The cell does not complete the order itself: the message carries the order, the way it was
 * submitted and the screen positions.
 */
#include "tasks/views/orders/TaskOrderCellView.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "state/views/AdTicketButtonView.h"
#include "tasks/rules/TaskOrderModel.h"
#include "ui/alerts/AlertController.h"

namespace Tavrelo::Game {
namespace {

Color BandColorOf(TaskOrderType type) {
    switch (type) {
    case TaskOrderType::High_Normal:
        return Color::FromRgb(0x8e5fc1);
    case TaskOrderType::Advertise_Normal:
        return Color::FromRgb(0x3cafa1);
    case TaskOrderType::WitheredPlantOrder:
        return Color::FromRgb(0xe17032);
    case TaskOrderType::Normal:
        return Color::FromRgb(0x7bac50);
    default:
        // Order types not named above share this colour.
        return Color::FromRgb(0xad643b);
    }
}

} // namespace

// The method is registered under this string, so renaming the method alone does not change the
// name it is looked up by.
LUMFERN_COMPONENT(TaskOrderCellView)
    .Method("SendSubmitOrderMessageForTutorial", &TaskOrderCellView::SendSubmitOrderMessageForTutorial);

void TaskOrderCellView::OnCreate() {
    TaskOrderRowView::OnCreate();
    WhenClicked("content/right/submitButton", &TaskOrderCellView::OnSubmitButtonClicked);
    WhenClicked("content/right/finishNowButton", &TaskOrderCellView::OnFinishNowButtonClicked);
    WhenClicked("content/right/finishNowVideoButton", &TaskOrderCellView::OnFinishNowVideoButtonClicked);
}

void TaskOrderCellView::OnEnable() {
    // The click handlers do nothing while this is set. Clearing it keeps a row that was disabled
    // during a video from coming back with dead buttons.
    m_isWatchingVideo = false;
    Subscribe(MessageType::View_Ads_Started, this, &TaskOrderCellView::OnAdsStarted);
    Subscribe(MessageType::View_Ads_Dismissed, this, &TaskOrderCellView::OnAdsClosed);
}

void TaskOrderCellView::UpdateContents(std::shared_ptr<TaskOrderModel> order) {
    ShowOrder(std::move(order));
    ShowCustomer();
    ShowButtons();
}

void TaskOrderCellView::ShowCustomer() {
    const Color band = BandColorOf(Order()->OrderType);
    SetColorAt("content/left/bg", band);
    SetColorAt("content/left/line", band);
    // Set both ways on each update, so a row that last showed another type does not keep its
    // background.
    SetActiveAt("content/left/avatarbg", Order()->OrderType == TaskOrderType::High_Normal);
    SetSpriteAt("content/left/avatar/icon", Sprite::Load("ui_task_sheets/" + Order()->avatar()));
}

void TaskOrderCellView::ShowButtons() {
    const TaskOrderModel& order = *Order();
    const bool isReady = order.IsSubmitable();
    // Rubies and video exclude each other. A ready order shows neither; an unfinished one shows
    // video if it is flagged for it, or else rubies, except that a WitheredPlantOrder without
    // video gets no shortcut.
    const bool takesRubies =
        !order.isShowRewardedVideo && order.OrderType != TaskOrderType::WitheredPlantOrder;
    SetSpriteAt("content/right/submitButton", Sprite::Load(isReady ? "ui_task_sheets/btn_orange_task"
                                                                   : "ui_task_sheets/btn_orange_task_gray"));
    Child<Button>("content/right/submitButton").SetInteractable(isReady);

    const int price = order.NeededRubyPriceForBoostSubmit();
    // Too few rubies only changes the colour of the price; the button stays active.
    const bool canPay = Player().AffordSpendCurrency(CurrencyType::Ruby, price);
    SetActiveAt("content/right/finishNowButton", !isReady && takesRubies);
    SetTextAt("content/right/finishNowButton/Text", std::to_string(price));
    SetColorAt("content/right/finishNowButton/Text", canPay ? Color::White() : Color::FromRgb(0xe17032));

    Node& video = Child("content/right/finishNowVideoButton");
    video.SetActive(!isReady && order.isShowRewardedVideo);
    video.Require<AdTicketButtonView>().UpdateView();
}

void TaskOrderCellView::OnSubmitButtonClicked() {
    if (!m_isWatchingVideo) {
        SendSubmitOrderMessage(false, false);
    }
}

void TaskOrderCellView::OnFinishNowButtonClicked() {
    if (!m_isWatchingVideo) {
        // The message is built now but handed over as an action, so the click alone does not
        // submit the order.
        AlertController::SpendRubies(Order()->NeededRubyPriceForBoostSubmit(),
                                     SubmitOrderMessage(true, false));
    }
}

// Sends both flags as true, which sets this apart from a ruby boost with IsBoost alone.
void TaskOrderCellView::OnFinishNowVideoButtonClicked() {
    if (!m_isWatchingVideo) {
        SendSubmitOrderMessage(true, true);
    }
}

// Unlike the button's handler, this does not check for a running video.
void TaskOrderCellView::SendSubmitOrderMessageForTutorial() {
    SendSubmitOrderMessage(false, false);
}

void TaskOrderCellView::SendSubmitOrderMessage(bool isBoost, bool isVideo) {
    SubmitOrderMessage(isBoost, isVideo)();
}

// Packs the message into an action that can run at once or later. The order and positions are read
// when the action is built, so one that waits for the ruby alert still carries the order that was
// clicked, even if the row has since been given another.
Action TaskOrderCellView::SubmitOrderMessage(bool isBoost, bool isVideo) {
    const Params values{{"IsBoost", isBoost},
                        {"IsVideo", isVideo},
                        {"TaskOrder", Order()},
                        {"CenterLocation", Child("content").WorldPosition()},
                        {"Location", Child("content/task_tick").WorldPosition()}};
    return [values, row = Ref(this)] { Send(MessageType::View_Task_SubmitOrder, values, row.Get()); };
}

} // namespace Tavrelo::Game
