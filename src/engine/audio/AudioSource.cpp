/*
 * Holds what the game wants of a sound and passes it on to the channel that Play takes from the
 * device and Stop gives back. Changes of volume and pause are kept in fields and sent by
 * SyncChannel, which does nothing without a channel.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Math.h"

namespace Tavrelo {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(std::filesystem::path clip) {
    if (clip != m_clip) {
        Stop();
        m_clip = std::move(clip);
    }
}

void AudioSource::SetVolume(float volume) {
    m_volume = Clamp01(volume);
    SyncChannel();
}

void AudioSource::Play() {
    Stop();
    m_started = !m_clip.empty();
    if (AudioDevice* device = m_started ? AudioDevice::Current() : nullptr) {
        m_channel = device->Start(m_clip, m_loop, m_volume);
        // Start leaves the channel unpaused, so a source started in the background is paused here.
        SyncChannel();
    }
}

void AudioSource::Stop() {
    AudioDevice* device = AudioDevice::Current();
    if (device && m_channel) {
        device->Release(*m_channel);
    }
    m_channel.reset();
    m_started = false;
    m_paused = false;
}

void AudioSource::Pause() {
    m_paused = true;
    SyncChannel();
}

void AudioSource::UnPause() {
    m_paused = false;
    SyncChannel();
}

void AudioSource::OnApplicationPause(bool paused) {
    m_inBackground = paused;
    SyncChannel();
}

void AudioSource::SyncChannel() const {
    AudioDevice* device = AudioDevice::Current();
    if (device && m_channel) {
        // The two reasons to pause are kept apart, so coming back to the front does not resume a
        // sound that the game paused.
        device->Adjust(*m_channel, m_volume, m_paused || m_inBackground);
    }
}

} // namespace Tavrelo
