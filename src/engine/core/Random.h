#pragma once

#include <cstdint>
#include <string>

namespace Tavrelo {

// A small generator that gives the same sequence for the same seed on every platform. Not for secrets.
class Random {
public:
    // Takes the next seed of the process.
    Random();
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    // Makes all generators created from now on repeatable. Without it they are seeded by the system.
    static void SeedProcess(std::uint64_t seed);
    // The engine's own generator, for looks and for rules that do not share the game's. Main thread only.
    static Random& Shared();

    std::uint64_t NextBits();
    // From 0 up to, not including, 1.
    double NextDouble();
    // The upper bound is excluded; min when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    // 36 characters in the usual 8-4-4-4-12 form.
    std::string NewGuid();

private:
    std::uint64_t m_state;
};

} // namespace Tavrelo
