#pragma once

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
};

} // namespace Tavrelo::Game
