#pragma once

#include <string>
#include <vector>

namespace Tavrelo::Bake {

struct Instrument;

struct Note {
    const Instrument* instrument = nullptr;
    // Seconds.
    double start = 0;
    double length = 0;
    // Hertz at the start and at the end; they differ for a glide.
    double pitch = 0;
    double endPitch = 0;
    double gain = 1;
    // From -1 (left) to 1.
    double pan = 0;
};

// A piece of music or an effect, read from the text that docs/assets.md describes.
struct Score {
    std::vector<Note> notes;
    // Seconds; 0 for a sound that plays once.
    double loopLength = 0;
    // The share of reverberation.
    double room = 0.15;
    // The root mean square of the loudest stretch, as a share of full scale.
    double loudness = 0.14;

    // The name is for messages. Throws SourceError.
    static Score Parse(const std::string& name, const std::string& text);
};

} // namespace Tavrelo::Bake
