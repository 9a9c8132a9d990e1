/*
 * Generates numbers from a single 64-bit state, and seeds default-built generators from one
 * process-wide source behind a mutex.
 */
#include "engine/core/Random.h"

#include "engine/core/Statics.h"

#include <mutex>
#include <random>

#include <fmt/format.h>

namespace Tavrelo {
namespace {

std::mutex s_seedMutex;

Random& SeedSource() {
    static Random source(std::uint64_t{std::random_device()()} << 32 | std::random_device()());
    return source;
}

} // namespace

Random::Random() {
    const std::scoped_lock lock(s_seedMutex);
    m_state = SeedSource().NextBits();
}

void Random::SeedProcess(std::uint64_t seed) {
    const std::scoped_lock lock(s_seedMutex);
    // The seeded constructor takes no lock; the default one would lock the mutex a second time
    // here.
    SeedSource() = Random(seed);
}

Random& Random::Shared() {
    return Static<Random>();
}

// SplitMix64.
std::uint64_t Random::NextBits() {
    std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

double Random::NextDouble() {
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

int Random::Range(int min, int max) {
    // Widened first, because the distance between two ints can overflow an int.
    const std::int64_t count = std::int64_t{max} - min;
    return count <= 0 ? min : static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
}

float Random::Range(float min, float max) {
    return min + (max - min) * static_cast<float>(NextDouble());
}

std::string Random::NewGuid() {
    const std::uint64_t high = NextBits();
    const std::uint64_t low = NextBits();
    // The fixed 4 and the 0x8000 mark a version 4 UUID, so the fourth group begins with 8, 9, a or
    // b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       0x8000 | (low >> 48 & 0x3fff), low & 0xffff'ffff'ffff);
}

} // namespace Tavrelo
