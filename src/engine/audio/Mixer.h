#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace Tavrelo {

// A whole sound in the mixer's format: 16-bit stereo at MIX_RATE, left and right samples in turn.
using Sound = std::vector<std::int16_t>;

// Plays sounds on a few channels and adds them into one buffer. Knows nothing of the device, so that the
// device's thread calls Mix while the owner holds the device's lock for every other call.
class Mixer {
public:
    static constexpr int CHANNEL_COUNT = 8;
    static constexpr int MIX_RATE = 44100;
    static constexpr int MIX_CHANNELS = 2;
    static constexpr int FULL_GAIN = 128;

    // The sound must outlive its playing; a sound that ends is let go, never freed.
    void Play(int channel, const Sound& sound, bool loop);
    void Halt(int channel);
    // Kept between 0 and 1.
    void SetVolume(int channel, float volume);
    void SetPaused(int channel, bool paused);
    // Has a sound that has not ended, paused or not.
    bool IsPlaying(int channel) const;

    // Adds what every playing channel has next into the buffer, holding each sample at its range.
    void Mix(std::span<std::int16_t> buffer);

private:
    struct Channel {
        const Sound* sound = nullptr;
        std::size_t position = 0;
        bool loop = false;
        bool paused = false;
        int gain = FULL_GAIN;

        void AddTo(std::span<std::int32_t> sum);
    };

    std::array<Channel, CHANNEL_COUNT> m_channels;
    std::vector<std::int32_t> m_sum;
};

// Reads a WAV file and converts it to the mixer's format. None when it cannot, with SDL's reason set.
std::optional<Sound> ReadWav(const std::filesystem::path& file);

} // namespace Tavrelo
