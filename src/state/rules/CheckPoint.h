#pragma once

#include "engine/core/DateTime.h"

namespace Tavrelo::Game {

// Moves a countdown's checkpoint to the trusted time now, and gives the real seconds by which it moved. A
// clock set back behind the checkpoint gives nothing and leaves it, so that the time already counted is
// neither taken back nor, once the clock is forward again, counted twice: the countdown waits for it.
double AdvanceCheckPoint(DateTime& checkPoint);

// The same for time that the player spends, such as a running boost: a clock set back gives nothing but
// moves the checkpoint, so that the time goes on being spent from now rather than standing still.
double SpendCheckPoint(DateTime& checkPoint);

} // namespace Tavrelo::Game
