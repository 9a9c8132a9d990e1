/*
 * Synthesizes notes from a fixed table of timbres. For each sample, Play works out the current
 * pitch, adds up decaying sine partials and filtered noise, and shapes the sum with one envelope.
 * The phase and the noise filter carry over from sample to sample, so samples must be made in
 * order.
 */
#include "bake/sound/Instrument.h"

#include "bake/sound/Score.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace Tavrelo::Bake {

namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double VIBRATO_RATE = 5.2;
// Partials above this only add harshness.
constexpr double HIGHEST_PARTIAL = 11000;

// The values are name, attack, release, partials, noise and vibrato. Empty braces for the noise
// leave its level at 0, which turns it off.
const std::vector<Instrument> INSTRUMENTS = {
    {"marimba", 0.003, 0.25, {{1, 1, 0.35}, {4, 0.22, 0.07}, {9.8, 0.04, 0.02}}},
    {"kalimba", 0.003, 0.5, {{1, 1, 0.6}, {2, 0.1, 0.3}, {5.9, 0.1, 0.04}}},
    {"bell", 0.002, 0.9, {{1, 1, 0.55}, {2, 0.2, 0.3}, {3.01, 0.1, 0.18}, {5.4, 0.04, 0.06}}},
    {"harp", 0.004, 0.5, {{1, 1, 0.7}, {2, 0.42, 0.35}, {3, 0.2, 0.2}, {4, 0.09, 0.12}, {5, 0.04, 0.08}}},
    {"flute", 0.05, 0.14, {{1, 1, 5}, {2, 0.2, 3}, {3, 0.07, 2}}, {2, 0.04, 0.3}, 0.004},
    {"horn",
     0.025,
     0.16,
     {{1, 1, 2}, {2, 0.55, 1.4}, {3, 0.3, 0.9}, {4, 0.14, 0.6}, {5, 0.06, 0.4}},
     {},
     0.003},
    {"pad", 0.6, 0.9, {{0.998, 0.5, 9}, {1.002, 0.5, 9}, {2.001, 0.16, 6}, {3, 0.05, 4}}},
    {"bass", 0.008, 0.12, {{1, 1, 0.8}, {2, 0.45, 0.4}, {3, 0.18, 0.2}}},
    {"bubble", 0.004, 0.04, {{1, 1, 0.12}, {2, 0.08, 0.05}}},
    {"drum", 0.002, 0.08, {{1, 1, 0.09}, {2.3, 0.15, 0.03}}},
    {"block", 0.001, 0.04, {{1, 1, 0.025}, {2.6, 0.3, 0.012}}, {2, 0.25, 0.006}},
    {"shaker", 0.008, 0.04, {}, {1, 1, 0.035}},
    {"wind", 0.14, 0.25, {}, {1, 1, 2}},
};

// White noise through a resonant filter whose centre may move.
class NoiseBand {
public:
    explicit NoiseBand(unsigned seed) : m_random(seed) {}

    double Next(double centre) {
        constexpr double DAMPING = 0.5;
        // The limit of 7000 keeps this factor below 1, at about 0.96, where the filter stays
        // stable. The centre must be above 0, since the result is divided by the factor's root.
        const double tuning = 2 * std::sin(std::numbers::pi * std::min(centre, 7000.0) / SAMPLE_RATE);
        const double white = 2.0 * m_random() / m_random.max() - 1;
        m_low += tuning * m_band;
        m_band += tuning * (white - m_low - DAMPING * m_band);
        // A low band lets less through, which this makes up for.
        return m_band * 0.5 / std::sqrt(tuning);
    }

private:
    std::minstd_rand m_random;
    double m_low = 0;
    double m_band = 0;
};

// Rises from 0 to 1 with no slope at either end, so fades have no corners: 0.25 gives about 0.16.
double Smoothed(double ramp) {
    const double share = std::clamp(ramp, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

} // namespace

const Instrument& Instrument::Named(std::string_view name) {
    const auto found = std::ranges::find(INSTRUMENTS, name, &Instrument::name);
    if (found == INSTRUMENTS.end())
        throw std::invalid_argument("no instrument is named " + std::string(name));
    // Refers into the constant table, so it stays valid while the program runs.
    return *found;
}

std::vector<float> Instrument::Play(const Note& note) const {
    const double duration = note.length + release;
    std::vector<float> samples(static_cast<size_t>(duration * SAMPLE_RATE));
    // Seeded from the note's start, so a score sounds the same on every run while notes at
    // different times get different noise.
    NoiseBand band(static_cast<unsigned>(note.start * SAMPLE_RATE) + 1);
    double phase = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        const double time = static_cast<double>(index) / SAMPLE_RATE;
        // Glides by equal ratios: from 220 to 880 the pitch is 440 halfway. It reaches the end
        // pitch at the note's length and holds it through the release.
        double pitch = note.pitch * std::pow(note.endPitch / note.pitch, std::min(1.0, time / note.length));
        // The vibrato fades in over the first third of a second.
        if (vibrato > 0)
            pitch *= 1 + vibrato * Smoothed(time * 3) * std::sin(TURN * VIBRATO_RATE * time);
        // Summing up the phase keeps the wave unbroken while the pitch moves; computing it from
        // time and pitch would make it jump.
        phase += TURN * pitch / SAMPLE_RATE;

        double value = 0;
        for (const Partial& partial : partials) {
            // Tests the starting pitch, so a partial is in or out for the whole note and does not
            // click off during a glide.
            if (partial.ratio * note.pitch < HIGHEST_PARTIAL)
                value += partial.level * std::exp(-time / partial.decay) * std::sin(phase * partial.ratio);
        }
        if (noise.level > 0)
            value += noise.level * std::exp(-time / noise.decay) * band.Next(pitch * noise.ratio);
        // The two ramps are multiplied, so a note shorter than its attack still fades out
        // smoothly.
        const double envelope = Smoothed(time / attack) * Smoothed((duration - time) / release);
        samples[index] = static_cast<float>(value * envelope * note.gain);
    }
    return samples;
}

} // namespace Tavrelo::Bake
