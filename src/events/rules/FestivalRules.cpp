/*
 * Runs the festival on the player's saved model: it stamps the start, spends the collected totals
 * on chests, grants what they hold and counts down to the end. Both ways of paying meet in
 * OpenEventTrunk, which charges, counts, rolls and then reports by message. FestivalModel supplies
 * prices and odds from the same counters, so the order of those steps affects the result. The
 * countdown is a separate routine that reads the stamped start time.
 */
#include "events/rules/FestivalRules.h"

#include "app/rules/AppContext.h"
#include "engine/core/Strings.h"
#include "events/rules/FestivalModel.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/Util.h"
#include "state/rules/Player.h"
#include "state/rules/PlayerUtil.h"
#include "store/rules/Festivals.h"
#include "store/rules/SkinsConfigDatabase.h"
#include "store/rules/SkinsController.h"

namespace Tavrelo::Game {

namespace {

std::string FestivalTimeLeftText(TimeSpan left) {
    if (left.TotalHours() >= 24) {
        return fmt::format("{} {}", FormatGrouped(left.TotalDays()), Tr("common.event.time"));
    }
    // Below 24 hours a clock is shown, such as 23:05:09.
    return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

} // namespace

void FestivalRules::TryStartFestivalEvents() {
    if (Model().CurrentFestival == Festivals::None) {
        ClearFestivalTotals();
        return;
    }
    // Zero means not yet stamped. Later calls keep the first time, so starting again does not
    // prolong the ten days.
    if (Model().EventStartTime() == 0) {
        Model().SetEventStartTime(AppContext::Instance().UtcNow().ToBinary());
        ClearFestivalTotals();
    }
    Send(MessageType::Events_EventUpdateButton);
}

void FestivalRules::ClearFestivalTotals() {
    Model().TotalStepCollected = 0;
    Model().TotalOrderFinished = 0;
}

bool FestivalRules::HasEventAvailable() const {
    // The fund is the first of the lasting events to open.
    if (User().CheckUnlockFund()) {
        return true;
    }
    return FestivalModel::IsRunning() && User().CheckUnlockCollectAllCurrencyButton();
}

void FestivalRules::SpendStepsToOpenEventTrunk() {
    // The total is passed by reference, so the price comes out of the player's own count.
    OpenEventTrunk(Model().TotalStepCollected, FestivalModel::GetStepsSpendsValue(),
                   FestivalModel::StepsUseIndex(), "Steps");
}

void FestivalRules::SpendOrdersToOpenEventTrunk() {
    OpenEventTrunk(Model().TotalOrderFinished, FestivalModel::GetOrdersSpendsValue(),
                   FestivalModel::OrdersUseIndex(), "Orders");
}

void FestivalRules::OpenEventTrunk(double& total, double cost, int counterIndex, const char* paidWith) {
    if (total < cost) {
        Send(MessageType::Events_Openbox_Failed, {{"Type", paidWith}}, &User());
        return;
    }
    // The rest is kept: 130 steps less a first price of 50 leave 80.
    total -= cost;
    // Counted before the roll, so the chest being opened includes itself. The 70th is therefore
    // the first certain one, and a first chest rolls for the skin at 0.01 + 0.001 * 2 = 0.012.
    ++Model().HolidayDataCountes[counterIndex];
    ++Model().HolidayDataCountes[FestivalModel::SkinDataIndex()];
    // The player already owns the rewards from here on; only the message about them waits.
    const Message rewards = CalculateEventsRewards();
    // This opens the page that listens for the rewards.
    Send(MessageType::Events_Openbox_Succeeded, {}, &User());
    MessageCenter::Instance().SendMessage(rewards);
}

Message FestivalRules::CalculateEventsRewards() {
    static constexpr std::pair<CurrencyType, const char*> CURRENCIES[] = {
        {CurrencyType::Energy, "Energy"}, {CurrencyType::Purplegem, "Gem"}, {CurrencyType::Ruby, "Ruby"}};

    Message rewards = TypableMessage(MessageType::Events_Rewards, &User());
    RollFestivalSkin(rewards);
    for (const auto& [currency, key] : CURRENCIES) {
        // Each currency is rolled by itself, so a chest may hold several or none. A roll of 0.95
        // against 0.91 skips this one.
        if (Util::GenRamProperbility() >= FestivalModel::GetCurrencyProbabilityValue(currency)) {
            continue;
        }
        double amount = FestivalModel::GetCurrencyRewardsValue(currency);
        if (currency == CurrencyType::Energy) {
            // Energy is rolled in multiples of this rate: 10 at a rate of 3 becomes 30. The
            // message carries the multiplied amount, the same as was earned.
            amount *= AppContext::CurrentEnergyEachRuby();
        }
        User().EarnCurrency(currency, amount);
        rewards.Add(key, amount);
    }
    return rewards;
}

void FestivalRules::RollFestivalSkin(Message& rewards) {
    UserModel& model = Model();
    SkinsController& skins = SkinsController::Instance();
    const auto entry = SkinsConfigDatabase::FESTIVALS_TO_SKIN.find(model.CurrentFestival);
    // The end check has to come first, as entry->second may not be read without a match.
    if (entry == SkinsConfigDatabase::FESTIVALS_TO_SKIN.end() || !FestivalModel::IsRunning() ||
        skins.IsSkinActivity(entry->second)) {
        return;
    }
    const double chance = FestivalModel::GetSkinProbabilityValue();
    // The guarantee overrides a failed roll.
    if (Util::GenRamProperbility() >= chance && !FestivalModel::IsGuarantee()) {
        return;
    }

    const SkinsRef skin = entry->second;
    skins.ActivateSkin(skin, SkinsType::Zeveradu, true);
    if (model.EquipedZavirovaVkin == SkinsRef::Zeveradu_01 &&
        !model.is_collectAllCurrencyButtonHasProssessed) {
        // Set before the exchange and checked above, so while it stays set no later skin is put on
        // automatically.
        model.is_collectAllCurrencyButtonHasProssessed = true;
        skins.ExchangeequippedSkin(SkinsType::Zeveradu, skin, false);
        Send(MessageType::Events_EventUpdateCollectionButton, {}, &User());
    }
    // The entry holds the chance that was rolled against, not which skin it was.
    rewards.Add("Skin", chance);
}

void FestivalRules::ResumeEventTimer() {
    // Keeps a second call from starting another countdown beside the first.
    if (!m_countdown.IsRunning()) {
        m_countdown = AppContext::Instance().StartRoutine(CountDown());
    }
}

void FestivalRules::StopEventTimer() {
    std::exchange(m_countdown, {}).Stop();
}

Routine FestivalRules::CountDown() {
    const DateTime end = DateTime::FromBinary(Model().EventStartTime()) + FestivalModel::TotaliyEventSpan;
    // A festival that is already over ends the routine silently; Events_EventFinished is sent only
    // when time runs out during the loop.
    if (!FestivalModel::IsRunning()) {
        co_return;
    }
    while (true) {
        // Taken from the clock in each round, so waits that run longer than a second do not add
        // up.
        const TimeSpan left = end - AppContext::Instance().UtcNow();
        if (left.TotalMilliseconds() < 1) {
            break;
        }
        InvokeRefreshActions(FestivalTimeLeftText(left));
        // Checked again each round, as the player's festival may have changed during the wait or
        // in a listener.
        if (!FestivalModel::IsRunning()) {
            co_return;
        }
        co_await Seconds(1.0f);
    }
    Send(MessageType::Events_EventFinished);
}

void FestivalRules::AddEventTimerRefreshAction(const RefreshAction& action) {
    // Duplicates are kept: an action added twice is called twice, and one removal erases both.
    m_refreshActions.push_back(action);
}

void FestivalRules::RemoveEventTimerRefreshAction(const RefreshAction& action) {
    std::erase(m_refreshActions, action);
}

void FestivalRules::InvokeRefreshActions(const std::string& text) {
    std::erase_if(m_refreshActions, [](const RefreshAction& action) { return !action; });
    // Goes over a copy, because a listener may add or remove actions, which would invalidate the
    // iteration. One removed during a round is still called in it.
    for (const RefreshAction& action : std::vector(m_refreshActions)) {
        action(text);
    }
}

} // namespace Tavrelo::Game
