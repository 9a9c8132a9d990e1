#pragma once

#include "state/rules/BoostTimerAffectedFlag.h"
#include "state/rules/CurrencyPriceModel.h"
#include "state/rules/UserContextPart.h"

namespace Tavrelo::Game {

// The speed boost: for a while every timed process runs eighteen times as fast. Spent uses come back one
// cool-down at a time.
class BoostRules : public UserContextPart {
public:
    static constexpr double BOOST_TIMER_DURATION_SECONDS = 150.0;
    static constexpr double BOOST_TIMER_DURATION_SECONDS_CHINA = 150.0;
    static constexpr int BOOST_TIMER_FACTOR = 18;
    static constexpr double BOOST_TIMER_COOLDOWN_SECONDS = 14400.0;
    static constexpr int BOOST_TIMER_MAX_USE_TIMES = 4;
    static constexpr double GIFT_PACK_SEND_BOOST_TIMER_SECONDS = 300.0;
    static const CurrencyPriceModel BOOST_TIMER_PRICE;

    // State
    bool IsRunningBoostTimer() const;
    bool IsCoolingDownBoostTimer() const;
    bool HasBoostTimerLeftUseTime() const;
    bool IsBoostTimerUseTimeFull() const;
    // The game seconds that the running boost is still worth.
    double GetBoostSeconds() const;
    bool BoostTimerBadgeFlag() const;
    void SetBoostTimerBadgeFlag(bool shown);

    // Starting: with one of the player's uses, or as a gift, which lengthens a running boost.
    void StartNewBoostTimer();
    void SendBoostTimer(double seconds);

    // After a login
    void CheckThenInitBoostTimerModel();
    void ResumeBoostTimer();
    void ResumeBoostTimerCoolDown();

    // A timed process converts the real seconds since its checkpoint, applies them, and then removes its
    // flag. One that restarts with time to catch up adds its flag first: the boost stays frozen until all
    // have caught up, so that each gets its share of a boost that ran while the game was closed.
    double GetConvertedDeltaSecondsWithBoostTimer(double realSeconds, BoostTimerAffectedFlag process) const;
    void AddBoostTimerAffectedFlag(BoostTimerAffectedFlag process);
    void RemoveBoostTimerAffectedFlag(BoostTimerAffectedFlag process);
    // The flags of the processes that have yet to catch up.
    int CurrenctWaitingFlag() const { return m_CurrenctWaitingFlag; }

protected:
    int m_CurrenctWaitingFlag = 0;

private:
    void SetUpBoost(double seconds);
    void RunBoostTimer();
    void OnBoostTimerTimedEvent();
    void StartBoostTimerCoolDown();
    void StopBoostTimerCoolDown();
    void OnBoostTimerCoolDownEvent();
};

} // namespace Tavrelo::Game
