#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Params.h"
#include "engine/scene/Routine.h"

namespace Tavrelo::Game {

// Ticks at once and then every second. Started by a view, it ends when the view is hidden.
Routine EverySecond(Action tick);

// To a local time, read in the phone's zone now, or to an instant. Negative once the time has passed.
double SecondsUntilLocal(DateTime time);
DateTime EndOfLocalDay();

} // namespace Tavrelo::Game
