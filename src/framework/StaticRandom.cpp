/*
 * Draws the numbers from one shared generator, with the lock taken around each single draw.
 */
#include "framework/StaticRandom.h"

#include "engine/core/Random.h"
#include "engine/core/Statics.h"

#include <limits>
#include <mutex>

namespace Tavrelo::Framework {
namespace {

// A type of its own gives the rules their own entry in Static, apart from a plain Random.
struct RulesRandom : Random {};

std::mutex s_randomLock;

} // namespace

int StaticRandom::Next() {
    return Next(std::numeric_limits<int>::max());
}

int StaticRandom::Next(int max) {
    return Next(0, max);
}

int StaticRandom::Next(int min, int max) {
    if (min > max) {
        throw std::invalid_argument(fmt::format("No random number lies between {} and {}", min, max));
    }
    const std::scoped_lock lock(s_randomLock);
    return Static<RulesRandom>().Range(min, max);
}

double StaticRandom::Next(double min, double max) {
    // No lock is taken here, because NextDouble takes it and the mutex is not recursive. Between 2
    // and 6, a draw of 0.25 gives 3.
    return min + (max - min) * NextDouble();
}

double StaticRandom::NextDouble() {
    const std::scoped_lock lock(s_randomLock);
    return Static<RulesRandom>().NextDouble();
}

void StaticRandom::NextBytes(std::span<std::uint8_t> buffer) {
    for (std::uint8_t& byte : buffer) {
        // The lock is released between bytes, so draws from other threads can fall in between.
        byte = static_cast<std::uint8_t>(Next(256));
    }
}

void StaticRandom::Reseed(std::uint64_t seed) {
    const std::scoped_lock lock(s_randomLock);
    Static<RulesRandom>() = {Random(seed)};
}

} // namespace Tavrelo::Framework
