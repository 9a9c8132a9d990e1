#pragma once

#include "engine/scene/Component.h"

#include <filesystem>
#include <optional>

namespace Tavrelo {

// Plays one sound at a time on a channel of its own. With no sound device it keeps its state and is silent.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    // The sound's file; empty for none. Changing it stops what plays.
    const std::filesystem::path& Clip() const { return m_clip; }
    void SetClip(std::filesystem::path clip);
    void SetLoop(bool loop) { m_loop = loop; }
    float Volume() const { return m_volume; }
    // Kept between 0 and 1.
    void SetVolume(float volume);

    // Starts from the beginning.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Started, and neither stopped nor paused. The end of a sound is not noticed.
    bool IsPlaying() const { return m_started && !m_paused; }

protected:
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool paused) override;

private:
    void SyncChannel() const;

    std::filesystem::path m_clip;
    std::optional<int> m_channel;
    float m_volume = 1.0f;
    bool m_loop = false;
    bool m_started = false;
    bool m_paused = false;
    bool m_inBackground = false;
};

} // namespace Tavrelo
