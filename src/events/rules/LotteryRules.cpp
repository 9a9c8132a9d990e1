/*
 * Runs the lottery from its offer to the exchange of leftover tickets. PrepareLottery stores the
 * event's id and times, and CheckLotteryRefresh starts a lottery for this player if the offer is
 * open. Draws spend tickets and advance DrawCount, which steers the choice of reward group. Once
 * the player's seven days are over, CheckLotteryClose turns the remaining tickets into rubies. The
 * state is the LotteryModel in the user's model.
 */
#include "events/rules/LotteryRules.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "events/rules/LotteryModel.h"
#include "events/rules/LotteryRewardConfigDatabase.h"
#include "events/rules/LotteryTicketsConfigDatabase.h"
#include "events/views/lottery/LotteryRewardsPage.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "ui/alerts/TinyTipsPage.h"

namespace Tavrelo::Game {

LotteryModel& LotteryRules::Lottery() const {
    if (!Model().lotteryModel) {
        Model().lotteryModel = std::make_shared<LotteryModel>();
    }
    return *Model().lotteryModel;
}

void LotteryRules::InitLottery() {
    CheckLotteryClose();
}

void LotteryRules::CheckLotteryClose() {
    LotteryModel& lottery = Lottery();
    // A new model starts out closed, so a player who has never had a lottery goes no further.
    if (lottery.Closed || lottery.IsValid()) {
        return;
    }
    // Marks the exchange as done, so later calls stop at the test above and log the end once.
    lottery.Closed = true;
    const CustomDouble tickets = User().GetPossessedCurrency(CurrencyType::LotteryTicket);
    if (tickets > 0) {
        User().SpendCurrency(CurrencyType::LotteryTicket, tickets);
        // 4 tickets left over become 4 x 10 = 40 rubies.
        User().EarnCurrency(CurrencyType::Ruby, tickets * LotteryDefines::TicketExchangeRate);
    }
    Analytics::LogEvent("draw_finished", {{"times", std::to_string(lottery.DrawCount)}});
}

void LotteryRules::PrepareLottery(const std::string& eventId, DateTime openTime, DateTime closeTime) {
    Log::Info(">> get lottery {} time from {} to {}", eventId, openTime.ToString(), closeTime.ToString());
    m_LotteryEventId = eventId;
    m_LotteryOpenTime = openTime;
    m_LotteryCloseTime = closeTime;
    CheckLotteryRefresh();
}

void LotteryRules::CheckLotteryRefresh() {
    const DateTime now = AppContext::Instance().UtcNow();
    // The times are those of the offer. A lottery started shortly before closeTime still runs its
    // full seven days, since LotteryModel counts from the player's own start.
    const bool isOnOffer = m_LotteryOpenTime < now && now < m_LotteryCloseTime;
    // The id is compared as well, because the player's lottery can end while the offer is still
    // open; without that test the same event would start again and give its free tickets twice.
    if (!isOnOffer || !User().CheckUnlockLottery() || Lottery().IsValid() ||
        Lottery().EventId == m_LotteryEventId) {
        return;
    }
    // Replaces the whole model, so DrawCount returns to 0 and the cycle of better and guaranteed
    // draws begins anew.
    Lottery() = {.EventId = m_LotteryEventId, .StartTime = now, .Closed = false};
    User().EarnCurrency(CurrencyType::LotteryTicket, LotteryDefines::SendTickets);
    // In full, or the lottery could be stored without its free tickets.
    User().SaveUserModel_DB_All();
}

void LotteryRules::SaveLotteryModel() {
    User().SaveUserColumns({"lotteryModel"});
}

void LotteryRules::BuyLotteryTickets(const std::string& productId) {
    const auto& packs = LotteryTicketsConfigDatabase::Instance().TicketsConfigs();
    const LotteryTicketsConfig* pack = FindRow(packs, &LotteryTicketsConfig::productId, productId);
    // An unknown product id gives no tickets and saves nothing.
    if (!pack) {
        return;
    }
    User().EarnCurrency(CurrencyType::LotteryTicket, pack->count);
    User().SaveUserModel_DB_All();
    Send(MessageType::Lottery_Tickets_Update, {}, &User());
}

void LotteryRules::DrawLotteryRewards(int count) {
    LotteryModel& lottery = Lottery();
    if (!lottery.IsValid()) {
        return;
    }
    // Checked for the whole batch before anything is spent, so a batch is drawn in full or not at
    // all.
    if (!User().AffordSpendCurrency(CurrencyType::LotteryTicket, count)) {
        TinyTipsPage::OpenWithTips(Tr("lottery.tip.ticketNotEnough"));
        return;
    }

    User().SpendCurrency(CurrencyType::LotteryTicket, count);
    std::vector<CommonItemViewModel> results;
    for (int draw = 0; draw < count; ++draw) {
        // Incremented before use, so the first draw is number 1. The count carries on between
        // batches: after 8 draws, a batch of 5 makes draws 9 to 13, and the guaranteed 11th is
        // among them.
        results.push_back(LotteryRewardConfigDatabase::Instance().GetRandomReward(++lottery.DrawCount));
    }
    User().EarnRewards(User().GetParsePassRewards(results));
    // Saved after the rewards are added, so the spent tickets, the new count and the rewards are
    // stored together.
    User().SaveUserModel_DB_All();
    Send(MessageType::Lottery_Tickets_Update, {}, &User());
    LotteryRewardsPage::OpenPageAlert(results);
}

bool LotteryRules::GetEventLotteryBadge() const {
    return Lottery().IsValid() && User().GetPossessedCurrency(CurrencyType::LotteryTicket) > 0;
}

} // namespace Tavrelo::Game
