/*
 * Renders a score into two channels of samples and packs them as a 16-bit WAV file. Notes are
 * mixed dry with their panning, then the room is added, and after that a loop is folded onto its
 * start. Loudness is set on that result, and a recording that does not loop is trimmed last. Both
 * channels keep the same length throughout, which the later steps rely on.
 */
#include "bake/sound/Recording.h"

#include "bake/sound/Instrument.h"
#include "bake/sound/Score.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Tavrelo::Bake {

namespace {

using Samples = std::vector<float>;

// Low enough that three effects over the music seldom reach full scale together.
constexpr float HIGHEST_PEAK = 0.5f;
constexpr size_t ROOM_TAIL = SAMPLE_RATE * 3 / 2;
// A fifth of a second, or 8820 samples; the closing fade is 882.
constexpr size_t LOUDNESS_WINDOW = SAMPLE_RATE / 5;
constexpr size_t CLOSING_FADE = SAMPLE_RATE / 50;

void MixIn(Samples& mix, const Samples& samples, size_t start, double gain) {
    // Grows the mix when needed and never shortens it, so notes may come in any order.
    mix.resize(std::max(mix.size(), start + samples.size()));
    for (size_t index = 0; index < samples.size(); ++index)
        mix[start + index] += static_cast<float>(samples[index] * gain);
}

// One echo that feeds back on itself, duller each time.
Samples Echoes(const Samples& dry, size_t delay) {
    // The result is as long as the input, so echoes past its end are lost unless the caller has
    // added a tail.
    Samples wet(dry.size());
    float dulled = 0;
    for (size_t index = delay; index < dry.size(); ++index) {
        dulled = std::lerp(dulled, wet[index - delay], 0.6f);
        // The factor must stay below 1, or the echo would never die away.
        wet[index] = dry[index - delay] + 0.8f * dulled;
    }
    return wet;
}

// An all-pass filter: it smears the sound in time while leaving the strength of each frequency as
// it was.
Samples Diffused(const Samples& input, size_t delay) {
    Samples output(input.size());
    for (size_t index = 0; index < input.size(); ++index) {
        const float earlier = index < delay ? 0 : input[index - delay] + 0.5f * output[index - delay];
        output[index] = earlier - 0.5f * input[index];
    }
    return output;
}

// The spread lengthens the delays, so that the two ears hear different rooms.
void AddRoom(Samples& samples, double share, size_t spread) {
    Samples room;
    // The delays have no simple ratios to each other, so the echoes seldom fall together and do
    // not ring as one tone.
    for (size_t delay : {1117, 1277, 1423, 1559, 1613, 1747})
        MixIn(room, Echoes(samples, delay + spread), 0, 0.25);
    MixIn(samples, Diffused(Diffused(room, 557 + spread), 223), 0, share);
}

// What rings on past the end is heard at the start, so the loop has no seam.
void WrapAround(Samples& samples, size_t length) {
    for (size_t index = length; index < samples.size(); ++index)
        samples[index % length] += samples[index];
    samples.resize(length);
}

void SetLoudness(Recording& recording, double loudness) {
    const auto& [left, right] = recording.channels;
    const auto power = [&](size_t index) {
        return (left[index] * left[index] + right[index] * right[index]) / 2;
    };
    double window = 0;
    double loudest = 0;
    float peak = 0;
    for (size_t index = 0; index < left.size(); ++index) {
        // The window slides by adding the newest power and taking off the one that leaves it, so
        // the loudest stretch is found in one pass.
        window += power(index) - (index < LOUDNESS_WINDOW ? 0 : power(index - LOUDNESS_WINDOW));
        loudest = std::max(loudest, window);
        peak = std::max({peak, std::abs(left[index]), std::abs(right[index])});
    }
    // Silence has no loudness to scale, and would mean dividing by zero.
    if (peak == 0)
        return;
    // The smaller gain wins. For a loudness of 0.1, a measured 0.2 and a peak of 0.8, that is 0.5
    // rather than 0.625. Both channels share it, which keeps the panning.
    const float gain = std::min<float>(loudness / std::sqrt(loudest / LOUDNESS_WINDOW), HIGHEST_PEAK / peak);
    for (Samples& samples : recording.channels) {
        for (float& sample : samples)
            sample *= gain;
    }
}

void TrimSilence(Recording& recording) {
    constexpr float SILENCE = 0.001f;
    const auto& [left, right] = recording.channels;
    size_t length = left.size();
    // Stops at the length of the fade, so the loop below cannot run past the start. The tail added
    // for the room ensures there are that many samples.
    while (length > CLOSING_FADE && std::abs(left[length - 1]) + std::abs(right[length - 1]) < SILENCE)
        --length;
    for (Samples& samples : recording.channels) {
        samples.resize(length);
        // The last sample is multiplied by 0, so the sound ends without a click.
        for (size_t fromEnd = 0; fromEnd < CLOSING_FADE; ++fromEnd)
            samples[length - 1 - fromEnd] *= static_cast<float>(fromEnd) / CLOSING_FADE;
    }
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    // The lowest byte comes first. A negative sample arrives wrapped to unsigned, and its low two
    // bytes are its two's complement: -2 gives FE FF.
    for (int index = 0; index < size; ++index)
        bytes += static_cast<char>(value >> (8 * index));
}

} // namespace

Recording Recording::Of(const Score& score) {
    Recording recording;
    auto& [left, right] = recording.channels;
    for (const Note& note : score.notes) {
        const Samples samples = note.instrument->Play(note);
        const size_t start = std::lround(note.start * SAMPLE_RATE);
        // The squares of the two gains add up to 1, so a note keeps its power wherever it is
        // panned; in the middle each is about 0.71.
        MixIn(left, samples, start, std::sqrt((1 - note.pan) / 2));
        MixIn(right, samples, start, std::sqrt((1 + note.pan) / 2));
    }
    const size_t loopLength = std::lround(score.loopLength * SAMPLE_RATE);
    for (Samples& samples : recording.channels) {
        // The tail has to be there before the room is added, because the echoes do not lengthen
        // their input.
        samples.resize(samples.size() + ROOM_TAIL);
        AddRoom(samples, score.room, &samples == &left ? 0 : 29);
        if (loopLength > 0)
            WrapAround(samples, loopLength);
    }
    SetLoudness(recording, score.loudness);
    // Trimming comes after the loudness, so silence is judged at the final level. A loop must keep
    // its exact length.
    if (loopLength == 0)
        TrimSilence(recording);
    return recording;
}

std::string Recording::ToWav() const {
    // Two channels of two bytes each.
    constexpr uint32_t FRAME_BYTES = 4;
    constexpr uint32_t FORMAT_PCM = 1;
    const uint32_t dataBytes = channels[0].size() * FRAME_BYTES;
    std::string wav = "RIFF";
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data chunk's header, which makes 36, and then the samples.
    AppendLittleEndian(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, 16, 4);
    AppendLittleEndian(wav, FORMAT_PCM, 2);
    AppendLittleEndian(wav, channels.size(), 2);
    AppendLittleEndian(wav, SAMPLE_RATE, 4);
    AppendLittleEndian(wav, SAMPLE_RATE * FRAME_BYTES, 4);
    AppendLittleEndian(wav, FRAME_BYTES, 2);
    AppendLittleEndian(wav, 16, 2);
    wav += "data";
    AppendLittleEndian(wav, dataBytes, 4);
    for (size_t index = 0; index < channels[0].size(); ++index) {
        // Samples alternate, left then right, within each frame.
        for (const Samples& samples : channels)
            AppendLittleEndian(wav, std::lround(samples[index] * INT16_MAX), 2);
    }
    return wav;
}

} // namespace Tavrelo::Bake
