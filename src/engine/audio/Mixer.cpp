/*
 * Adds the playing channels into one buffer of samples, and turns WAV files into the format it
 * adds. Play and the other setters only change a channel's fields; Mix then has each channel add
 * its next samples to a wider sum and cuts the result back to 16 bits. A channel without a sound
 * is idle, and one that does not loop becomes so at its sound's end.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Math.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace Tavrelo {

void Mixer::Play(int channel, const Sound& sound, bool loop) {
    Channel& playing = m_channels.at(channel);
    // An empty sound counts as none: AddTo could never move on in it, and looping it would not
    // end.
    playing.sound = sound.empty() ? nullptr : &sound;
    playing.position = 0;
    playing.loop = loop;
    playing.paused = false;
}

void Mixer::Halt(int channel) {
    m_channels.at(channel).sound = nullptr;
}

void Mixer::SetVolume(int channel, float volume) {
    m_channels.at(channel).gain = RoundToInt(Clamp01(volume) * FULL_GAIN);
}

void Mixer::SetPaused(int channel, bool paused) {
    m_channels.at(channel).paused = paused;
}

bool Mixer::IsPlaying(int channel) const {
    return m_channels.at(channel).sound != nullptr;
}

void Mixer::Mix(std::span<std::int16_t> buffer) {
    // Summed in 32 bits, since several channels together can pass the 16-bit range: 30000 and
    // 10000 make 40000, held at 32767 below.
    m_sum.assign(buffer.begin(), buffer.end());
    for (Channel& channel : m_channels) {
        channel.AddTo(m_sum);
    }
    std::ranges::transform(m_sum, buffer.begin(), [](std::int32_t sample) {
        return std::int16_t(std::clamp<std::int32_t>(sample, INT16_MIN, INT16_MAX));
    });
}

void Mixer::Channel::AddTo(std::span<std::int32_t> sum) {
    std::size_t written = 0;
    while (sound && !paused && written < sum.size()) {
        // Up to the end of the sound or of the buffer, whichever is nearer. With 2 samples left
        // and 5 to fill, a longer looping sound gives 2 and then 3 from its start.
        const std::size_t count = std::min(sound->size() - position, sum.size() - written);
        for (std::size_t i = 0; i < count; ++i) {
            sum[written + i] += (*sound)[position + i] * gain / FULL_GAIN;
        }
        written += count;
        position += count;
        if (position == sound->size()) {
            position = 0;
            sound = loop ? sound : nullptr;
        }
    }
}

std::optional<Sound> ReadWav(const std::filesystem::path& file) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &data, &length)) {
        return std::nullopt;
    }
    // Frees SDL's samples on every way out from here.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wav(data, SDL_FreeWAV);
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                          Mixer::MIX_CHANNELS, Mixer::MIX_RATE) < 0) {
        return std::nullopt;
    }
    // The conversion works in place, in a buffer large enough for every step of it.
    std::vector<Uint8> buffer(std::size_t(length) * conversion.len_mult);
    std::memcpy(buffer.data(), data, length);
    conversion.buf = buffer.data();
    conversion.len = int(length);
    if (SDL_ConvertAudio(&conversion) != 0) {
        return std::nullopt;
    }
    // The converted length is in bytes, and can be less than the buffer holds.
    Sound sound(std::size_t(conversion.len_cvt) / sizeof(std::int16_t));
    std::memcpy(sound.data(), buffer.data(), sound.size() * sizeof(std::int16_t));
    return sound;
}

} // namespace Tavrelo
