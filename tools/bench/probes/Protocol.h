#pragma once

#include <csignal>

namespace Tavrelo::Bench {

// A watched program writes one byte to this descriptor for each frame that it shows.
constexpr int FRAME_REPORT_DESCRIPTOR = 3;
// Minimises the game's window, or restores it.
constexpr int MINIMISE_SIGNAL = SIGUSR1;

} // namespace Tavrelo::Bench
