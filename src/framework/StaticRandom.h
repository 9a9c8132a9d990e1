#pragma once

#include "framework/Namespaces.h"

#include <cstdint>
#include <span>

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
};

} // namespace Tavrelo::Framework
