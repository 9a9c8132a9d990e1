/*
 * Checks background music and sound effects through the names of the clips their sources hold.
 * Sounds requested before the audio bundle is loaded are kept back, so most cases preload it
 * first. Music fades are followed by stepping frames and reading the volume, the clip and the type
 * stored in the model.
 */
#include "framework/AudioManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "framework/AssetManager.h"
#include "support/PlayerTest.h"
#include "support/StepFrames.h"

namespace Tavrelo::Game {
namespace {

class AudioManagerTest : public PlayerTest {
protected:
    static AudioManager& Audio() { return AudioManager::Instance(); }
    // ASSERT_TRUE needs a function that returns void, so the bundle is not handed back.
    static void Preload() { ASSERT_TRUE(AssetManager::LoadAssetBundleFromStreamingAssetsWithName("audio")); }
    static std::string Music() { return Audio().MusicSource().Clip().stem(); }

    // Names come in the order of the sources, oldest first, which is how a test sees which sound
    // was cut off.
    static std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const AudioSource* source : Audio().SoundSources()) {
            names.push_back(source->Clip().stem());
        }
        return names;
    }
};

TEST_F(AudioManagerTest, SoundsWaitForTheirBundleAndAFourthCutsOffTheOldest) {
    Model().SoundType = VolumeType::Low;
    // Four sounds are requested for three places. Once the bundle is there, Growth, the oldest, is
    // missing.
    for (const AudioType type :
         {AudioType::Growth, AudioType::LevelUp, AudioType::SellPlant, AudioType::PlantUp}) {
        Audio().PlayAudio(type);
    }
    StepFrames(3);
    EXPECT_THAT(Sounds(), testing::IsEmpty());
    Preload();
    StepFrames();
    EXPECT_THAT(Sounds(), testing::ElementsAre("PlayersLevelUp", "Recycal", "PlantUp"));
    EXPECT_EQ(Audio().SoundSources().back()->Volume(), 0.1f);

    Model().SoundType = VolumeType::Mute;
    Audio().PlayAudio(AudioType::Growth);
    EXPECT_EQ(Sounds().back(), "PlantUp");
}

TEST_F(AudioManagerTest, EveryTypeHasASoundThatTheMixerReads) {
    // The device must exist while the clips play, so that the mixer really reads them.
    const AudioDevice device;
    ASSERT_NE(AudioDevice::Current(), nullptr);
    Preload();
    for (const AudioType type : EnumValues<AudioType>()) {
        // Types up to BoosterTimer are music and those after it are sounds, so a new type has to
        // be added on the right side of that border.
        if (type <= AudioType::BoosterTimer) {
            Audio().ExchangeBGM(type, false);
            EXPECT_TRUE(Audio().MusicSource().IsPlaying()) << ToString(type);
        } else {
            const std::vector<std::string> before = Sounds();
            Audio().PlayAudio(type);
            // With three places taken, a new sound still changes the list: A, B, C becomes B, C,
            // D.
            EXPECT_NE(Sounds(), before) << ToString(type);
        }
    }
}

TEST_F(AudioManagerTest, TheMusicFollowsTheWorldExceptDuringABoost) {
    Preload();
    Audio().CheckAndPlayBGMAfterClearWorld();
    // Neither call changes the music: PlayAudio does not start a music type, and ExchangeBGM does
    // not accept a sound.
    Audio().PlayAudio(AudioType::BgmAfterClear);
    Audio().ExchangeBGM(AudioType::Growth, false);
    EXPECT_EQ(Music(), "BgmBeforeClear");

    Audio().ExchangeBGM(AudioType::BoosterTimer, false);
    // Six plants make the world count as cleared, but the boost music stays until a call passes
    // true first.
    World().PossessedPlantConfigIds = {"a", "b", "c", "d", "e", "f"};
    Audio().CheckAndExchangeBGMAfterClearWorld(false, false);
    EXPECT_EQ(Music(), "BoosterTimer_02");

    Audio().CheckAndExchangeBGMAfterClearWorld(true, true);
    // Near the middle of the fade-out the old type is still in the model; it changes along with
    // the clip, not when the fade begins.
    StepFrames(49);
    EXPECT_NEAR(Audio().MusicSource().Volume(), 0.5f, 0.001f);
    EXPECT_EQ(Model().BGM, AudioType::BoosterTimer);
    StepFrames(160);
    EXPECT_EQ(Music(), "BgmAfterClear");
    EXPECT_EQ(Model().BGM, AudioType::BgmAfterClear);
    EXPECT_EQ(Audio().MusicSource().Volume(), 1);
}

TEST_F(AudioManagerTest, AFadeBegunDuringAnotherStopsIt) {
    Preload();
    Audio().ExchangeBGM(AudioType::BoosterTimer, true);
    // The first fade is 130 frames old when the second starts. If both went on, they would set the
    // volume and clip of the same source against each other.
    StepFrames(130);
    Audio().ExchangeBGM(AudioType::BgmAfterClear, true);
    StepFrames(140);
    EXPECT_EQ(Music(), "BgmAfterClear");
    EXPECT_EQ(Audio().MusicSource().Volume(), 1);
}

} // namespace
} // namespace Tavrelo::Game
