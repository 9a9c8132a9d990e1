/*
 * Runs the contents of the lottery's page: the draw buttons, the ticket count, the ways to the
 * preview and the purchase, and the countdown. The count follows the ticket message, and the
 * countdown ticks each second from the first frame. Once the lottery is no longer valid, a tick
 * reports it by message and leaves the reaction to the listener.
 */
#include "events/views/lottery/LotteryContentView.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "events/rules/LotteryModel.h"
#include "events/views/Countdown.h"
#include "events/views/lottery/LotteryPreviewAlertCanvas.h"
#include "events/views/lottery/LotteryPurchaseAlertCanvas.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/Util.h"
#include "state/rules/Player.h"
#include "ui/widgets/LocalizedTextFont.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(LotteryContentView);

void LotteryContentView::OnEnable() {
    Subscribe(MessageType::Lottery_Tickets_Update, this, &LotteryContentView::UpdateTickets);
    WhenClicked("reward/check", [] { LotteryPreviewAlertCanvas::OpenPage(); });
    WhenClicked("panel/buyBtn", [] { LotteryPurchaseAlertCanvas::OpenPage(); });
    SetUpDrawButton("btns/singleBtn", 1);
    SetUpDrawButton("btns/multiBtn", SERIES_DRAW_COUNT);
    SetTextAt("panel/desc", Tr("lottery.page.desc", LotteryDefines::TicketExchangeRate));
    Child<LocalizedTextFont>("panel/desc").UpdateHoldBestFitSize(true);
    // The message tells only of later changes, so the first count has to be read here.
    UpdateTickets();
}

// By now the page listens, should the lottery be over already.
void LotteryContentView::OnFirstFrame() {
    StartRoutine(EverySecond([this] { UpdateCountdown(); }));
}

// The label and the draw use the same count, so a button cannot promise a different number from
// the one it asks for; a count of 1 reads "X1".
void LotteryContentView::SetUpDrawButton(const std::string& path, int count) {
    SetTextAt(path + "/value", fmt::format("X{}", count));
    WhenClicked(path, [count] { Player().DrawLotteryRewards(count); });
}

void LotteryContentView::UpdateTickets() {
    SetTextAt("panel/ticket/bg/value",
              fmt::format("{}", Player().GetPossessedCurrency(CurrencyType::LotteryTicket)));
}

void LotteryContentView::UpdateCountdown() {
    const LotteryModel& lottery = *Player().GetUserModel().lotteryModel;
    // Kept from going below zero: five seconds after the end the label is given 0 and not -5.
    const double seconds = std::max((lottery.EndTime() - AppContext::UtcNow()).TotalSeconds(), 0.0);
    SetTextAt("remain", Tr("lottery.page.label.remain") + " : " + Util::ToCountDownLongFormatString(seconds));
    // The lottery's own validity decides, not the seconds shown. The message goes out again on
    // each tick until the view is hidden, so its listener can hear it more than once.
    if (!lottery.IsValid()) {
        Send(MessageType::Lottery_Page_Expired, {}, this);
    }
}

} // namespace Tavrelo::Game
