#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>

struct Mix_Chunk;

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
    static constexpr int CHANNEL_COUNT = 8;

    Mix_Chunk* Load(const std::filesystem::path& sound);

    std::map<std::filesystem::path, Mix_Chunk*> m_sounds;
    std::array<bool, CHANNEL_COUNT> m_taken{};
};

} // namespace Tavrelo
