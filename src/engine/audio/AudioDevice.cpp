/*
 * Opens SDL's audio output and lends the mixer's channels to callers. SDL calls Fill on a thread
 * of its own, which mixes straight into the device's buffer, while Start, Adjust and Release
 * change channels under the device's lock. Loaded sounds stay in the map as long as this object
 * lives, so the mixer can hold bare pointers to them. The table of taken channels is used without
 * the lock, as Fill does not read it.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace Tavrelo {

namespace {

constexpr int BUFFER_SAMPLES = 1024;

AudioDevice* s_openDevice = nullptr;

} // namespace

// Keeps the device's thread out of the mixer while the game changes a channel.
class AudioDevice::Lock {
public:
    explicit Lock(std::uint32_t device) : m_device(device) { SDL_LockAudioDevice(m_device); }
    Lock(const Lock&) = delete;
    ~Lock() { SDL_UnlockAudioDevice(m_device); }

private:
    std::uint32_t m_device;
};

AudioDevice::AudioDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::MIX_RATE;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Mixer::MIX_CHANNELS;
    wanted.samples = BUFFER_SAMPLES;
    wanted.callback = Fill;
    wanted.userdata = &m_mixer;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        return;
    }
    // Without allowed changes SDL converts for the card, so the mixer always works in its own format.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (m_device == 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens a device paused, so Fill is first called after this.
    SDL_PauseAudioDevice(m_device, 0);
    s_openDevice = this;
}

AudioDevice::~AudioDevice() {
    // Also true after a failed opening, when the constructor has left nothing to close.
    if (s_openDevice != this) {
        return;
    }
    s_openDevice = nullptr;
    // Waits for a running Fill to end, while the mixer it uses still exists.
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Current() {
    return s_openDevice;
}

void AudioDevice::Fill(void* mixer, std::uint8_t* stream, int length) {
    // Mix adds to what the buffer holds, so it has to begin as silence.
    std::memset(stream, 0, length);
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<std::int16_t*>(stream), length / sizeof(std::int16_t)});
}

const Sound* AudioDevice::Load(const std::filesystem::path& sound) {
    const auto [entry, isNew] = m_sounds.try_emplace(sound, nullptr);
    // The null entry made above stays after a failure, which is how a later call knows not to try
    // again.
    if (isNew) {
        if (std::optional<Sound> samples = ReadWav(sound)) {
            entry->second = std::make_unique<const Sound>(std::move(*samples));
        } else {
            Log::Error("The sound {} cannot be read: {}", sound.string(), SDL_GetError());
        }
    }
    return entry->second.get();
}

std::optional<int> AudioDevice::Start(const std::filesystem::path& sound, bool loop, float volume) {
    const auto free = std::ranges::find(m_taken, false);
    // Loaded before the lock is taken, so that reading a file does not hold up the device's
    // thread.
    const Sound* samples = Load(sound);
    if (free == m_taken.end() || !samples) {
        return std::nullopt;
    }
    *free = true;
    const int channel = static_cast<int>(free - m_taken.begin());
    const Lock lock(m_device);
    m_mixer.SetVolume(channel, volume);
    m_mixer.Play(channel, *samples, loop);
    return channel;
}

void AudioDevice::Adjust(int channel, float volume, bool paused) {
    const Lock lock(m_device);
    m_mixer.SetVolume(channel, volume);
    m_mixer.SetPaused(channel, paused);
}

void AudioDevice::Release(int channel) {
    {
        const Lock lock(m_device);
        m_mixer.Halt(channel);
    }
    m_taken.at(channel) = false;
}

} // namespace Tavrelo
