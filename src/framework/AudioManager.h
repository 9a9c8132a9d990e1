#pragma once

#include "framework/AudioType.h"
#include "framework/MonoSingleton.h"

#include <vector>

namespace Tavrelo {
class AudioSource;
}

namespace Tavrelo::Framework {

// Plays the music and the sounds at the volumes that the player chose.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    static constexpr int MAX_BUFFER_COUNT = 3;

    // Plays a sound, or starts the music when none is set. Does nothing before login.
    void PlayAudio(AudioType type);

    void ExchangeBGM(AudioType type, bool fade);
    void ExchangeAudio(AudioType type);
    // These choose the current world's piece, unless the boost's music plays.
    void CheckAndPlayBGMAfterClearWorld();
    void CheckAndExchangeBGMAfterClearWorld(bool boostEnded, bool fade);

    void SwitchBGMVolume(VolumeType volume);
    void StopBGM();
    void PauseBGM();
    void UnPauseBGM();

    static float GetBGMVolume(VolumeType volume);
    static float GetSoundVolume(VolumeType volume) { return GetBGMVolume(volume); }

    const AudioSource& MusicSource() const { return *m_BGMAudioSource; }
    // Least recently used first.
    const std::vector<AudioSource*>& SoundSources() const { return m_soundsSources; }

protected:
    void Init() override;

private:
    Routine PlayWhenLoaded(AudioType type);
    Routine FadeOverTo(AudioType type);
    void PlayMusic(AudioType type);
    void PlaySound(AudioType type);

    AudioSource* m_BGMAudioSource = nullptr;
    std::vector<AudioSource*> m_soundsSources;
    RoutineHandle m_fade;
};

} // namespace Tavrelo::Framework
