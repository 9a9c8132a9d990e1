/*
 * Plays the game's music through one looping source and its sounds through a small pool of
 * sources. PlayAudio waits for the audio bundle and then sends the type to PlayMusic or PlaySound,
 * while ExchangeBGM swaps the music at once or by a fade. The player's record holds the volume
 * settings and the current music, so the choice of what to play next is made from it. Init has to
 * run first, because the music methods use the source it creates.
 */
#include "framework/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scheduler.h"
#include "framework/AssetBundleManager.h"
#include "framework/LogUtil.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldModel.h"

#include <algorithm>

namespace Tavrelo::Framework {

namespace {

constexpr float FADE_STEP_PER_FRAME = 0.01f;
constexpr size_t PLANT_KINDS_OF_CLEARED_WORLD = 6;

// In the order of AudioType.
constexpr std::string_view AUDIO_CLIP_NAMES[] = {
    "BgmAfterClear",  "BgmBeforeClear",  "BoosterTimer_02", "CleaningCompletedPop",
    "PlayersLevelUp", "Cleaning",        "ClickedPlants",   "Plant",
    "PlantUp",        "Recycal",         "WorldChange",     "SynthesisComplete",
    "Growth",         "OpenBox",         "SubmitOrder",     "UnlockWorld",
    "CompleteUnlock", "CompleteConsume", "ClickedButton",   "Zavirovav",
};
// Catches a name added or left out when AudioType changes, but not two names in the wrong order.
static_assert(std::size(AUDIO_CLIP_NAMES) == ToInt(AudioType::Zavirovav) + 1);

bool IsMusic(AudioType type) {
    // Relies on the music types standing first in AudioType, up to BoosterTimer. A new piece of
    // music has to go before that member, or it would play as a sound.
    return type <= AudioType::BoosterTimer;
}

bool IsAudioBundleReady() {
    const bool ready = AssetBundleManager::GetLoadedAssetBundle("audio") != nullptr;
    if (!ready) {
        LogUtil::Log(SectionFlags::Verbose, "waiting preloader assetbundles...");
    }
    return ready;
}

std::filesystem::path AudioClipOf(AudioType type) {
    const LoadedAssetBundle* audio = AssetBundleManager::GetLoadedAssetBundle("audio");
    // The member check comes before the lookup, so a type outside the enumeration gives an empty
    // path and never indexes past the table.
    return audio && IsMember(type) ? audio->m_AssetBundle.FindSound(AUDIO_CLIP_NAMES[ToInt(type)]) : "";
}

Game::UserModel& Listener() {
    return Game::Player().GetUserModel();
}

AudioType MusicOfCurrentWorld() {
    const auto world = Listener().CurrentWorld();
    // Five kinds of plants still give the music of an uncleared world and six give the cleared
    // one. Without a current world it is the uncleared music.
    const bool cleared = world && world->PossessedPlantConfigIds.size() >= PLANT_KINDS_OF_CLEARED_WORLD;
    return cleared ? AudioType::BgmAfterClear : AudioType::BgmBeforeClear;
}

} // namespace

void AudioManager::Init() {
    m_BGMAudioSource = &GetNode().Add<AudioSource>();
    m_BGMAudioSource->SetLoop(true);
}

void AudioManager::PlayAudio(AudioType type) {
    if (Game::HasPlayer()) {
        Scheduler::Start(this, PlayWhenLoaded(type));
    }
}

Routine AudioManager::PlayWhenLoaded(AudioType type) {
    co_await Until(&IsAudioBundleReady);
    // The wait can last many frames, so the player is checked again here, and a type without a
    // clip ends quietly.
    if (!Game::HasPlayer() || AudioClipOf(type).empty()) {
        co_return;
    }
    if (IsMusic(type)) {
        PlayMusic(type);
    } else {
        PlaySound(type);
    }
}

void AudioManager::PlayMusic(AudioType type) {
    // Only a source without a clip takes the requested type. Music that is already set stays, and
    // changing it is the work of ExchangeBGM.
    if (m_BGMAudioSource->Clip().empty()) {
        m_BGMAudioSource->SetClip(AudioClipOf(type));
    }
    SwitchBGMVolume(Listener().BGMType);
    if (!m_BGMAudioSource->IsPlaying()) {
        m_BGMAudioSource->Play();
    }
}

void AudioManager::PlaySound(AudioType type) {
    if (Listener().SoundType == VolumeType::Mute) {
        return;
    }
    if (std::ssize(m_soundsSources) < MAX_BUFFER_COUNT) {
        m_soundsSources.push_back(&GetNode().Add<AudioSource>());
    } else {
        // The sources stand from the longest unused to the latest. With three in the pool, A B C
        // becomes B C A, so A is taken from the front and given the new clip.
        std::ranges::rotate(m_soundsSources, m_soundsSources.begin() + 1);
    }
    AudioSource& source = *m_soundsSources.back();
    source.SetClip(AudioClipOf(type));
    source.SetVolume(GetSoundVolume(Listener().SoundType));
    source.Play();
}

void AudioManager::ExchangeBGM(AudioType type, bool fade) {
    if (!IsMusic(type)) {
        return;
    }
    // A fade still under way is stopped first, or two routines would pull at the volume of the
    // same source.
    m_fade.Stop();
    if (fade) {
        m_fade = Scheduler::Start(this, FadeOverTo(type));
    } else {
        StopBGM();
        ExchangeAudio(type);
    }
}

void AudioManager::ExchangeAudio(AudioType type) {
    if (!IsAudioBundleReady() || !Game::HasPlayer()) {
        return;
    }
    // The record is what the world checks below compare against, so it changes together with the
    // clip.
    Listener().BGM = type;
    m_BGMAudioSource->SetClip(AudioClipOf(type));
    SwitchBGMVolume(Listener().BGMType);
    m_BGMAudioSource->Play();
}

Routine AudioManager::FadeOverTo(AudioType type) {
    if (!IsAudioBundleReady()) {
        co_return;
    }
    AudioSource& music = *m_BGMAudioSource;
    // The step is per frame, so full volume takes about 100 frames to fade and 0.5 about 50.
    while (music.Volume() > 0.0f) {
        music.SetVolume(music.Volume() - FADE_STEP_PER_FRAME);
        co_await NextFrame();
    }
    if (Game::HasPlayer()) {
        // Written once the old music is silent, so a fade stopped on its way down leaves the old
        // music on record.
        Listener().BGM = type;
    }
    music.SetClip(AudioClipOf(type));
    music.Play();
    co_await NextFrame();
    // The target is read anew each frame, so a volume setting changed during the rise is followed.
    while (Game::HasPlayer() && music.Volume() < GetBGMVolume(Listener().BGMType)) {
        music.SetVolume(music.Volume() + FADE_STEP_PER_FRAME);
        co_await NextFrame();
    }
}

void AudioManager::CheckAndPlayBGMAfterClearWorld() {
    // The record still names the boost's music if the game was closed while that faded out.
    if (Listener().BGM != AudioType::BoosterTimer || !Game::Player().IsRunningBoostTimer()) {
        ExchangeBGM(MusicOfCurrentWorld(), false);
    }
}

void AudioManager::CheckAndExchangeBGMAfterClearWorld(bool boostEnded, bool fade) {
    const AudioType current = Listener().BGM;
    // Boost music gives way only when the caller says the boost has ended. Music that already
    // suits the world is not started over.
    if ((boostEnded || current != AudioType::BoosterTimer) && current != MusicOfCurrentWorld()) {
        ExchangeBGM(MusicOfCurrentWorld(), fade);
    }
}

void AudioManager::SwitchBGMVolume(VolumeType volume) {
    m_BGMAudioSource->SetVolume(GetBGMVolume(volume));
    // Muting pauses the music instead of stopping it, so that it can go on when the volume is
    // turned up again.
    if (volume == VolumeType::Mute) {
        PauseBGM();
    } else {
        UnPauseBGM();
    }
}

void AudioManager::StopBGM() {
    m_BGMAudioSource->Stop();
}

void AudioManager::PauseBGM() {
    m_BGMAudioSource->Pause();
}

void AudioManager::UnPauseBGM() {
    m_BGMAudioSource->UnPause();
}

float AudioManager::GetBGMVolume(VolumeType volume) {
    switch (volume) {
    case VolumeType::Mute:
        return 0.0f;
    case VolumeType::Low:
        return 0.1f;
    case VolumeType::Medium:
        return 0.5f;
    // Any value other than the three above plays at full volume.
    default:
        return 1.0f;
    }
}

} // namespace Tavrelo::Framework
