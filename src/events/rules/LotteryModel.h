#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/FieldsFwd.h"

#include <string>

namespace Tavrelo::Game {

struct LotteryDefines {
    static constexpr TimeSpan TotallyEventSpan{7 * TimeSpan::TICKS_PER_DAY};
    // Free with each lottery.
    static constexpr int SendTickets = 3;
    // The rubies paid for each ticket left at the end.
    static constexpr int TicketExchangeRate = 10;
};

// The player's latest lottery.
struct LotteryModel {
    std::string EventId;
    // When it began for this player, in UTC.
    DateTime StartTime;
    int DrawCount = 0;
    // Its leftover tickets have been exchanged.
    bool Closed = true;

    DateTime EndTime() const;
    bool IsValid() const;

    static const FieldTable<LotteryModel>& Fields();
};

} // namespace Tavrelo::Game
