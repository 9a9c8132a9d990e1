/*
 * Commands for the script itself: one plays a list of commands several times, the other restarts
 * the random draws from a given seed.
 */
#include "drive/Command.h"
#include "drive/Scenario.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "framework/StaticRandom.h"

#include <sstream>

namespace Tavrelo::Drive {
namespace {

void Repeat(Driver& driver, Arguments& arguments) {
    const int rounds = arguments.Integer();
    // PlayScenario reads lines, so each semicolon becomes a line break, even one inside a text.
    const std::string commands = ReplaceAll(arguments.Rest(), ";", "\n");
    for (int round = 1; round <= rounds; ++round) {
        // A stream is used up by reading, so each round gets a new one.
        std::istringstream lines(commands);
        PlayScenario(driver, lines, fmt::format("round {}", round));
    }
}

void Reseed(Driver&, Arguments& arguments) {
    const int seed = arguments.Integer();
    Framework::StaticRandom::Reseed(seed);
    Random::Shared() = Random(seed);
}

const Command s_repeat("repeat", "N COMMAND; COMMAND...", "plays the commands that many times", &Repeat);
const Command s_seed("seed", "N", "fixes the next random draws, whatever was drawn before", &Reseed);

} // namespace
} // namespace Tavrelo::Drive
