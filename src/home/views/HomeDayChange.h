#pragma once

#include "engine/core/DateTime.h"
#include "home/views/HomePart.h"

namespace Tavrelo::Game {

// Tells the rest of the game, just after each local midnight, that a new day has begun.
class HomeDayChange : public HomePart {
public:
    void AddTimerListeners() override { ReAddDayChangedListener(); }

protected:
    void OnEnable() override;

private:
    void ReAddDayChangedListener();
    void OnTimerEventHandler();
    void CheckClock();

    // The instant at which the day is due to change, the local date and the zone's offset when it was armed.
    DateTime m_due;
    DateTime m_day;
    TimeSpan m_offset;
};

} // namespace Tavrelo::Game
