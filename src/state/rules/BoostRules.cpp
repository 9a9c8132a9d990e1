/*
 * Keeps the speed boost and the cool-down that gives its uses back. The seconds, counts and
 * checkpoints live in the user model, while the mask of processes still catching up is held only
 * in this object. Starting or resuming a boost registers a tick and raises the rate of the shared
 * timer; the tick that uses up the last second sets the rate back to 1. After a login the model is
 * to be checked before the boost is resumed, because resuming passes the stored factor to the
 * timer.
 */
#include "state/rules/BoostRules.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "state/rules/CheckPoint.h"
#include "state/rules/Player.h"

#include <algorithm>

namespace Tavrelo::Game {

const CurrencyPriceModel BoostRules::BOOST_TIMER_PRICE{0, 1, 0};

bool BoostRules::IsRunningBoostTimer() const {
    return Model().boostTimerRemainSeconds > 0;
}

bool BoostRules::IsCoolingDownBoostTimer() const {
    return Model().boostTimerCoolDownSeconds > 0;
}

bool BoostRules::HasBoostTimerLeftUseTime() const {
    return Model().boostTimerLeftCount > 0;
}

bool BoostRules::IsBoostTimerUseTimeFull() const {
    return Model().boostTimerLeftCount >= BOOST_TIMER_MAX_USE_TIMES;
}

// A full boost of 150 seconds at factor 18 is worth 2700.
double BoostRules::GetBoostSeconds() const {
    return Model().boostTimerRemainSeconds * Model().boostTimerFactor;
}

bool BoostRules::BoostTimerBadgeFlag() const {
    return !Model().boostTimerNoBadge;
}

void BoostRules::SetBoostTimerBadgeFlag(bool shown) {
    Model().boostTimerNoBadge = !shown;
}

// Does not ask whether a use is left or a boost is running: the caller decides that, and a running
// boost would be replaced, not lengthened.
void BoostRules::StartNewBoostTimer() {
    SetUpBoost(APIManager::IsChinaModify() ? BOOST_TIMER_DURATION_SECONDS_CHINA
                                           : BOOST_TIMER_DURATION_SECONDS);
    StartBoostTimerCoolDown();
    RunBoostTimer();
    Send(MessageType::BoostTimer_Start);
    // The player's first boost is on the house.
    if (Model().boostTimerUsedCount > 0) {
        // The test must come before the count below goes up. With 4 uses, the first boost leaves 4
        // and the second leaves 3.
        --Model().boostTimerLeftCount;
    }
    ++Model().boostTimerUsedCount;
    User().SaveUserModel_DB_All();
}

// A gift touches neither the uses nor the cool-down. With 100 seconds left, a gift of 300 makes
// 400; the tick, the checkpoint and the factor go on as they are, and no start is announced.
void BoostRules::SendBoostTimer(double seconds) {
    if (IsRunningBoostTimer()) {
        Model().boostTimerRemainSeconds += seconds;
        return;
    }
    SetUpBoost(seconds);
    RunBoostTimer();
    Send(MessageType::BoostTimer_Start);
    Send(MessageType::BoostTimer_Send);
}

void BoostRules::CheckThenInitBoostTimerModel() {
    // A damaged factor would stop the global tick, or let the boost swallow the time it should multiply.
    if (IsRunningBoostTimer() && Model().boostTimerFactor < 1) {
        Model().boostTimerFactor = BOOST_TIMER_FACTOR;
    }
    if (Model().boostTimerUsedCount == 0) {
        Model().boostTimerLeftCount = BOOST_TIMER_MAX_USE_TIMES;
    }
    if (!IsCoolingDownBoostTimer() && !IsBoostTimerUseTimeFull()) {
        Model().boostTimerCoolDownSeconds = BOOST_TIMER_COOLDOWN_SECONDS;
    }
}

// The stored seconds and checkpoint are kept, so that time passed while the game was closed still
// counts against the boost.
void BoostRules::ResumeBoostTimer() {
    RunBoostTimer();
    Send(MessageType::BoostTimer_Resume);
}

void BoostRules::ResumeBoostTimerCoolDown() {
    AppContext::Instance().GetTimerManager().AddListener({this, &BoostRules::OnBoostTimerCoolDownEvent}, -1);
}

double BoostRules::GetConvertedDeltaSecondsWithBoostTimer(double realSeconds,
                                                          BoostTimerAffectedFlag process) const {
    const UserModel& record = Model();
    // The mark counts only while some process is still catching up. The boost is frozen then, and
    // a process that ticks twice would otherwise draw on the same boosted seconds again.
    const bool hadItsShare =
        m_CurrenctWaitingFlag != 0 && (record.boostTimerHasAffectedFlag & ToInt(process)) != 0;
    if (!IsRunningBoostTimer() || hadItsShare) {
        return realSeconds;
    }
    // Only the part covered by the boost is multiplied. For 200 real seconds with 150 left at
    // factor 18, the result is 150 * 18 + 50 = 2750. If the clock went back during a boost, the
    // result is 0, not negative.
    const double boosted = std::min(realSeconds, record.boostTimerRemainSeconds);
    return std::max(boosted * record.boostTimerFactor + (realSeconds - boosted), 0.0);
}

void BoostRules::AddBoostTimerAffectedFlag(BoostTimerAffectedFlag process) {
    m_CurrenctWaitingFlag |= ToInt(process);
    // The record may have been saved between this process's tick and the boost's; it is owed a new share.
    Model().boostTimerHasAffectedFlag &= ~ToInt(process);
}

void BoostRules::RemoveBoostTimerAffectedFlag(BoostTimerAffectedFlag process) {
    m_CurrenctWaitingFlag &= ~ToInt(process);
    if (IsRunningBoostTimer()) {
        Model().boostTimerHasAffectedFlag |= ToInt(process);
    }
}

void BoostRules::SetUpBoost(double seconds) {
    UserModel& record = Model();
    record.boostTimerRemainSeconds = seconds;
    record.boostTimerFactor = BOOST_TIMER_FACTOR;
    record.boostTimerCheckPointTime = AppContext::UtcNow();
    // A new boost owes every process a share, so marks from the previous one must not carry over.
    record.boostTimerHasAffectedFlag = 0;
}

void BoostRules::RunBoostTimer() {
    TimerManager& timer = AppContext::Instance().GetTimerManager();
    timer.AddListener({this, &BoostRules::OnBoostTimerTimedEvent}, -1);
    timer.StartTimer(Model().boostTimerFactor);
}

void BoostRules::OnBoostTimerTimedEvent() {
    // Returning before the checkpoint is touched loses no time: the first tick after the last
    // process has caught up accounts for the whole span.
    if (m_CurrenctWaitingFlag != 0) {
        return;
    }
    UserModel& record = Model();
    record.boostTimerRemainSeconds -= SpendCheckPoint(record.boostTimerCheckPointTime);
    // The seconds just spent are settled, so the marks for them are dropped and the next span
    // starts clean.
    record.boostTimerHasAffectedFlag = 0;
    if (record.boostTimerRemainSeconds <= 0) {
        // The remainder is set to zero and the timer slowed before the message goes out, so
        // listeners already find the boost over.
        record.boostTimerRemainSeconds = 0;
        TimerManager& timer = AppContext::Instance().GetTimerManager();
        timer.RemoveListener({this, &BoostRules::OnBoostTimerTimedEvent});
        timer.StartTimer(1);
        Send(MessageType::BoostTimer_End);
    }
}

void BoostRules::StartBoostTimerCoolDown() {
    // A cool-down under way is not restarted; using another boost does not push back the next
    // returned use.
    if (IsCoolingDownBoostTimer()) {
        return;
    }
    Model().boostTimerCoolDownSeconds = BOOST_TIMER_COOLDOWN_SECONDS;
    Model().boostTimerCoolDownCheckPointTime = AppContext::UtcNow();
    ResumeBoostTimerCoolDown();
}

void BoostRules::StopBoostTimerCoolDown() {
    Model().boostTimerCoolDownSeconds = 0;
    AppContext::Instance().GetTimerManager().RemoveListener({this, &BoostRules::OnBoostTimerCoolDownEvent});
    Send(MessageType::BoostTimer_CoolDown_End);
}

void BoostRules::OnBoostTimerCoolDownEvent() {
    UserModel& record = Model();
    record.boostTimerCoolDownSeconds -= AdvanceCheckPoint(record.boostTimerCoolDownCheckPointTime);
    if (IsCoolingDownBoostTimer()) {
        return;
    }
    // After an absence several uses may be due; the next cool-down goes on from what is left over.
    while (!IsCoolingDownBoostTimer() && !IsBoostTimerUseTimeFull()) {
        ++record.boostTimerLeftCount;
        record.boostTimerCoolDownSeconds += BOOST_TIMER_COOLDOWN_SECONDS;
    }
    // At the full count the leftover is discarded and the tick removed. Otherwise the cool-down
    // goes on, and one message covers all the uses just returned.
    if (IsBoostTimerUseTimeFull()) {
        StopBoostTimerCoolDown();
    } else {
        Send(MessageType::BoostTimer_CoolDown_End);
    }
}

} // namespace Tavrelo::Game
