#pragma once

#include "framework/Namespaces.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Tavrelo::Framework {

// The random source that the game's rules share, behind a lock. Every upper bound is excluded.
class StaticRandom {
public:
    static int Next();
    static int Next(int max);
    // Gives min when the two are equal, and throws when min is the greater.
    static int Next(int min, int max);
    static double Next(double min, double max);
    static double NextDouble();
    static void NextBytes(std::span<std::uint8_t> buffer);

    // The draws that follow are the same for the same seed.
    static void Reseed(std::uint64_t seed);
};

// Every element is equally likely. An empty list gives the zero value, without a draw.
template <typename T>
T PickRandom(const std::vector<T>& list) {
    return list.empty() ? T() : list[StaticRandom::Next(0, static_cast<int>(list.size()))];
}

} // namespace Tavrelo::Framework
