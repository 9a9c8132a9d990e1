#pragma once

#include <string_view>
#include <vector>

namespace Tavrelo::Bake {

struct Note;

constexpr int SAMPLE_RATE = 44100;

// A timbre: sine partials and a band of noise, each dying away at its own rate.
struct Instrument {
    struct Partial {
        // A multiple of the note's pitch.
        double ratio = 1;
        double level = 0;
        // Seconds in which it falls to about a third.
        double decay = 1;
    };

    std::string_view name;
    // Seconds.
    double attack;
    double release;
    std::vector<Partial> partials;
    Partial noise;
    // Depth, as a share of the pitch.
    double vibrato = 0;

    // Throws std::invalid_argument for a name that no instrument has.
    static const Instrument& Named(std::string_view name);

    // The samples of the note and its release, which begin and end in silence.
    std::vector<float> Play(const Note& note) const;
};

} // namespace Tavrelo::Bake
