#pragma once

#include <array>
#include <string>
#include <vector>

namespace Tavrelo::Bake {

struct Score;

// A score as sound: mixed, given its room, and brought to its loudness with headroom to spare.
struct Recording {
    // Left and right, from -1 to 1.
    std::array<std::vector<float>, 2> channels;

    static Recording Of(const Score& score);
    std::string ToWav() const;
};

} // namespace Tavrelo::Bake
