#pragma once

#include "soak/inputs/MutatingProxy.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tavrelo::Soak {

// What one kind of bad input damages, and how a player meets it.
struct InputKind {
    std::string name;
    // The answers that the proxy damages; no faults for a kind that damages files or links instead.
    ProxyPlan plan;
    // Errors that the game logs on purpose for this input, with * for anything.
    std::vector<std::string> expectedErrors;
    // The steps come from Fitbit, whose answers the plan damages instead of the game server's.
    bool fromFitbit = false;
    // The server dies after a few requests and comes back a few later.
    bool serverDies = false;
    // What the player does once the game is up, as lines of a scenario.
    std::vector<std::string> play;
    // Whether what was saved before must all be there afterwards. Not for damage to the saved cells
    // themselves, which the game cannot tell from a real value.
    bool keepsProgress = true;
    // The most memory that the game may hold while it plays, and the longest that the play may take, or 0
    // for no bound.
    double mostMegabytes = 0;
    double mostSeconds = 0;
};

// How long each run plays.
enum class PlayLength { Light, Short, Full };

// Every kind, with plays of the given length.
std::vector<InputKind> InputKinds(PlayLength length);

} // namespace Tavrelo::Soak
