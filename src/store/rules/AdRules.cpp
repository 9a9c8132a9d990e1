/*
 * Owns the player's AdController and decides whether a page may offer a video. InitializeAd has to
 * come first, as the offers that need a ready ad are refused without a controller. The decisions
 * join that readiness with the player's daily counters and the limits in AdvertiseDatabase.
 * Accepting the energy offer raises the very counter that limits it.
 */
#include "store/rules/AdRules.h"

#include "app/rules/AppContext.h"
#include "engine/core/Random.h"
#include "state/rules/Player.h"
#include "store/rules/AdController.h"
#include "store/rules/AdvertiseDatabase.h"
#include "tasks/rules/TaskOrderController.h"

namespace Tavrelo::Game {

void AdRules::InitializeAd() {
    // A second call replaces the controller, so a pointer from adController() should not be kept
    // across it.
    m_adController = std::make_shared<AdController>();
    User().FetchFirebaseRemoteConfig();
}

bool AdRules::IsAdReady() const {
    return m_adController && m_adController->HasAd();
}

bool AdRules::HasAdTicket() const {
    return User().AffordSpendCurrency(CurrencyType::AdTicket, 1);
}

std::string AdRules::GetAdTicketDisplay(int useCount) const {
    return fmt::format("{}/{}", useCount, User().GetPossessedCurrency(CurrencyType::AdTicket).ToString());
}

bool AdRules::IsPlayRewardedVideo(CustomDouble rubyCount, bool accTrigger) const {
    const auto trigger = accTrigger ? AdvertiseDatabase::HasAdvertiseAccelerationTrigger
                                    : AdvertiseDatabase::HasAdvertiseReplaceResourceTrigger;
    // With accTrigger the answer may rest on a random draw, so the same question can be answered
    // differently the next time. A page should ask once and keep the result.
    return IsAdReady() && trigger(rubyCount, Model().PlayAdvertiseTimeToday(), Model().isIAPUser());
}

bool AdRules::IsPlayRewardedVideoByTime(CustomDouble seconds) const {
    return IsAdReady() && AdvertiseDatabase::HasAdvertiseAccelerationTriggerByTime(
                              seconds, Model().PlayAdvertiseTimeToday(), Model().isIAPUser());
}

bool AdRules::IsEnablePlayRubyRewardedVideoToday() const {
    return AdvertiseDatabase::IsEnablePlayIAPRubyAdvertiseToday(Model().PlayRubyAdvertiseTimeToday());
}

int AdRules::GetMaxRubyRewardVideoTime() const {
    return AdvertiseDatabase::maxIAPRewardRubyPlayTime();
}

bool AdRules::IsEnableEarnEnergyOnSubmitOrder() const {
    constexpr float OFFER_CHANCE = 0.8f;
    // The draw comes last and lets about four in five otherwise valid offers through. Each call
    // draws anew. With a daily limit of 4, counts from 0 to 3 pass.
    return User().CurrenctWaitingFlag() == 0 &&
           Model().PlayEarnEnergyTimeToday() < AdvertiseDatabase::energyEarnedCountPerDay &&
           User().GetTaskOrderController().GetOrderPlaceCount() >=
               AdvertiseDatabase::energyEarnedOpenOrderCount &&
           IsAdReady() && Random::Shared().Range(0.0f, 1.0f) < OFFER_CHANCE;
}

bool AdRules::IsEnergyPrices(const CurrencyPriceModel& price) {
    // Other currencies in the price are not looked at and do not change the answer.
    return price[CurrencyType::Energy] > 0 && price[CurrencyType::Ruby] <= 0 &&
           price[CurrencyType::Purplegem] <= 0;
}

void AdRules::WatchAdEarnEnergyTimes(CurrencyPriceModel& reward) {
    const float energy = static_cast<float>(reward[CurrencyType::Energy]);
    // The caller's reward is changed in place and the fraction dropped: 12.3 energy times 4 is
    // 49.2 and becomes 49. A second call on the same reward would multiply it again.
    reward.Set(CurrencyType::Energy, std::trunc(energy * AdvertiseDatabase::energyEarnedTimes));
    Model().SetPlayEarnEnergyTimeToday(Model().PlayEarnEnergyTimeToday() + 1);
    AppContext::Instance().isNewSessionToEernEnergyOrder = false;
}

void AdRules::RefuseWatchAdEarnEnergy() {
    // Refusing clears the same flag as accepting, but leaves the daily count alone.
    AppContext::Instance().isNewSessionToEernEnergyOrder = false;
}

} // namespace Tavrelo::Game
