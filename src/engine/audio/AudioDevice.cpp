#include "engine/audio/AudioDevice.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace Tavrelo {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;

AudioDevice* s_openDevice = nullptr;

} // namespace

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
    } else if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) != 0) {
        Log::Info("Playing without sound: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        Mix_AllocateChannels(CHANNEL_COUNT);
        s_openDevice = this;
    }
}

AudioDevice::~AudioDevice() {
    if (s_openDevice != this) {
        return;
    }
    s_openDevice = nullptr;
    for (const auto& [file, sound] : m_sounds) {
        Mix_FreeChunk(sound);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Current() {
    return s_openDevice;
}

Mix_Chunk* AudioDevice::Load(const std::filesystem::path& sound) {
    const auto [entry, isNew] = m_sounds.try_emplace(sound, nullptr);
    if (isNew) {
        entry->second = Mix_LoadWAV(sound.c_str());
        if (!entry->second) {
            Log::Error("The sound {} cannot be read: {}", sound.string(), Mix_GetError());
        }
    }
    return entry->second;
}

std::optional<int> AudioDevice::Start(const std::filesystem::path& sound, bool loop, float volume) {
    const auto free = std::ranges::find(m_taken, false);
    Mix_Chunk* samples = Load(sound);
    if (free == m_taken.end() || !samples) {
        return std::nullopt;
    }
    *free = true;
    const int channel = static_cast<int>(free - m_taken.begin());
    Adjust(channel, volume, false);
    Mix_PlayChannel(channel, samples, loop ? -1 : 0);
    return channel;
}

void AudioDevice::Adjust(int channel, float volume, bool paused) {
    Mix_Volume(channel, RoundToInt(volume * MIX_MAX_VOLUME));
    if (paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

void AudioDevice::Release(int channel) {
    Mix_HaltChannel(channel);
    m_taken.at(channel) = false;
}

} // namespace Tavrelo
