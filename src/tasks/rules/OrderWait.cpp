/*
 * Opens a waiting order early, for rubies or for a video. The ways share EndWait, which replaces
 * the waiting order through the controller and then announces the end of the wait. Payment by
 * rubies first asks for confirmation, while the video ways hand EndWait to the ad as a callback.
 * The daily way also checks a limit and whether a video may be played now.
 */
#include "tasks/rules/OrderWait.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "store/rules/AdController.h"
#include "tasks/rules/TaskOrderConfigDatabase.h"
#include "tasks/rules/TaskOrderController.h"
#include "ui/alerts/AlertController.h"
#include "ui/alerts/TinyTipsPage.h"

namespace Tavrelo::Game {
namespace {

// The order is replaced before the message goes out, so listeners find the player's list already
// changed. The optional values travel in the same message.
void EndWait(const std::shared_ptr<TaskOrderModel>& order, Params values = {}) {
    Player().GetTaskOrderController().ReplaceWaitingOrder(order);
    values.Add("TaskOrder", order);
    Send(MessageType::View_Task_WaitingOrderEnd, std::move(values));
}

// Goes by the order's place, since the player's record may be replaced while the video plays.
Action EndWaitAfterVideo(const std::shared_ptr<TaskOrderModel>& order, Params values = {}) {
    // The place is looked up now, before the video, and the order at that place is fetched
    // afterwards: index 2 reads the third entry of the list as it then is. A negative index means
    // the order was not found, and the captured order itself is used.
    return [order, values, index = TaskOrderController::GetTaskOrderIndex(nullptr, order)] {
        EndWait(index < 0 ? order : Player().GetUserModel().UnFinishedTaskOrderModels_v2.at(index), values);
    };
}

} // namespace

int OrderWait::SkipPrice(const TaskOrderModel& order) {
    return AppContext::GetNeededRubyForTime(order.WaitingRemainSeconds());
}

void OrderWait::SkipForRubies(std::shared_ptr<TaskOrderModel> order) {
    // The price is fixed before the confirmation opens, so the player pays the amount that was
    // asked, though the wait goes on shrinking meanwhile.
    const int price = SkipPrice(*order);
    AlertController::SpendRubies(price, [order, price] {
        // The wait may have run out behind the confirmation.
        if (!order->IsWaiting()) {
            return;
        }
        EndWait(order);
        Player().SpendCurrency(CurrencyType::Ruby, price);
        // Logged after the spending, so total_rubies is what remains: 100 rubies less a price of
        // 12 is logged as 88. Only High_Normal orders are logged.
        if (order->OrderType == TaskOrderType::High_Normal) {
            Analytics::LogEvent(
                "world_order_waiting_accelerated",
                {{"total_rubies", Player().GetPossessedCurrency(CurrencyType::Ruby).ToString()},
                 {"spent_rubies", std::to_string(price)},
                 {"order_type", ToString(order->OrderType)}});
        }
    });
}

void OrderWait::SkipByVideo(std::shared_ptr<TaskOrderModel> order) {
    if (AdController* ads = Player().adController()) {
        // "Refresh" is added to the message for this way only. Without an ad controller the order
        // goes on waiting.
        ads->ShowAdAndLog(EndWaitAfterVideo(order, {{"Refresh", true}}), AdVideoType::SpeedUp_Order,
                          "ad_order_arrived");
    }
}

void OrderWait::SkipByDailyVideo(std::shared_ptr<TaskOrderModel> order) {
    constexpr int LIMIT = TaskOrderConfigDatabase::maxAdvertiseOrderToday;
    const int watched = Player().GetUserModel().PlayAdvertiseOrderTimeToday();
    // The day's limit is tested before availability, so a player who has used up the day is told
    // the count, as in 5 of 5, and not to try again later.
    if (watched >= LIMIT) {
        TinyTipsPage::OpenWithTips(Tr("iap.watched.full", watched, LIMIT));
    } else if (!TaskOrderController::IsEnablePlayAdvertiseOrder()) {
        TinyTipsPage::OpenWithTips(Tr("iap.alert.watchLater.desc"));
    } else {
        Player().adController()->ShowAdAndLog(EndWaitAfterVideo(order), AdVideoType::AdOrder,
                                              "ad_order_daily_refresh_watched");
    }
}

} // namespace Tavrelo::Game
