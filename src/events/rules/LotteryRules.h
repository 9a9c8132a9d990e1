#pragma once

#include "engine/core/DateTime.h"
#include "state/rules/UserContextPart.h"

#include <string>

namespace Tavrelo::Game {

struct LotteryModel;

// The lottery, which the server announces and which then runs for seven days for each player.
class LotteryRules : public UserContextPart {
public:
    // Winding up: once a lottery has ended, leftover tickets become rubies.
    void InitLottery();
    void CheckLotteryClose();

    // Beginning. The announced times only bound when it may begin.
    void PrepareLottery(const std::string& eventId, DateTime openTime, DateTime closeTime);
    void CheckLotteryRefresh();
    void SaveLotteryModel();

    // Delivers a bought pack, whether or not a lottery runs.
    void BuyLotteryTickets(const std::string& productId);
    void DrawLotteryRewards(int count);
    bool GetEventLotteryBadge() const;

private:
    LotteryModel& Lottery() const;

    // The last announcement, which is not stored.
    std::string m_LotteryEventId;
    DateTime m_LotteryOpenTime;
    DateTime m_LotteryCloseTime;
};

} // namespace Tavrelo::Game
