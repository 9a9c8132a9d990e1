#pragma once

#include "engine/core/Random.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tavrelo::Soak {

// Damages texts as a bad network, a bad server or a bad disk would. Each takes its draws from the dice it is
// given, so that the same seed damages the same way.
namespace Mutation {

// What a damage is counted as, and the damage itself.
struct Mutator {
    std::string_view kind;
    std::string (*apply)(std::string text, Random& dice);
};

// Changes some bytes anywhere.
std::string Flip(std::string text, Random& dice);
// Ends the text early.
std::string Cut(std::string text, Random& dice);
// Buries one value of a JSON text under hundreds of arrays and objects.
std::string Nest(std::string text, Random& dice);
// Gives one value of a JSON text another type: a text, a number out of range, null, a list, an object...
std::string SwapType(std::string text, Random& dice);
// Leaves one member of a JSON object out.
std::string DropKey(std::string text, Random& dice);
// Answers something that is not JSON at all.
std::string Garbage(std::string text, Random& dice);

// Applies the mutator to the value of the first member named so, at any depth, and leaves the rest alone. A
// value that is a text is damaged within the text, as for JSON carried in JSON. Without such a member, the
// whole text is damaged.
std::string ApplyWithin(std::string text, std::string_view key, const Mutator& mutator, Random& dice);

// Every mutator that keeps to the text's own bytes, for files as well as answers.
const std::vector<Mutator>& TextMutators();
// One of them, at random, and the kind that it counts as.
std::string ApplyAny(std::string text, Random& dice, std::string_view& kind);

} // namespace Mutation
} // namespace Tavrelo::Soak
