#pragma once

#include "engine/audio/Mixer.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

namespace Tavrelo {

// The sound card, open while this object lives. Without one, or when it cannot be opened, the game is silent.
class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    // Null when there is none.
    static AudioDevice* Current();

    // Gives a channel, which stays the caller's until it is released; none when the sound cannot be played.
    std::optional<int> Start(const std::filesystem::path& sound, bool loop, float volume);
    void Adjust(int channel, float volume, bool paused);
    void Release(int channel);

private:
    class Lock;

    // Runs on the device's thread.
    static void Fill(void* mixer, std::uint8_t* stream, int length);

    // Null for a file that cannot be read, which is tried only once.
    const Sound* Load(const std::filesystem::path& sound);

    std::uint32_t m_device = 0;
    Mixer m_mixer;
    std::map<std::filesystem::path, std::unique_ptr<const Sound>> m_sounds;
    std::array<bool, Mixer::CHANNEL_COUNT> m_taken{};
};

} // namespace Tavrelo
