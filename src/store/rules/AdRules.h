#pragma once

#include "state/rules/CurrencyPriceModel.h"
#include "state/rules/UserContextPart.h"

#include <memory>
#include <string>

namespace Tavrelo::Game {

class AdController;

// The player's advertisement service, and the questions that pages ask before they offer a video.
class AdRules : public UserContextPart {
public:
    void InitializeAd();
    // Null before InitializeAd.
    AdController* adController() const { return m_adController.get(); }

    // Tickets. The display is the tickets a button uses over those owned, such as "1/5".
    bool HasAdTicket() const;
    std::string GetAdTicketDisplay(int useCount) const;

    // Whether to offer a video in place of rubies: those that finish an order, or else those that cover a
    // missing price.
    bool IsPlayRewardedVideo(CustomDouble rubyCount, bool accTrigger) const;
    bool IsPlayRewardedVideoByTime(CustomDouble seconds) const;

    // Videos that pay rubies
    bool IsEnablePlayRubyRewardedVideoToday() const;
    int GetMaxRubyRewardVideoTime() const;

    // The offer of four times an order's energy
    bool IsEnableEarnEnergyOnSubmitOrder() const;
    static bool IsEnergyPrices(const CurrencyPriceModel& price);
    void WatchAdEarnEnergyTimes(CurrencyPriceModel& reward);
    void RefuseWatchAdEarnEnergy();

private:
    bool IsAdReady() const;

    std::shared_ptr<AdController> m_adController;
};

} // namespace Tavrelo::Game
