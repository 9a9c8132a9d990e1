/*
 * Drives the audio path from WAV bytes to mixed output. Helpers build sounds and small WAV files
 * in memory, ReadWav turns a file into interleaved left and right 16-bit samples, and Mixer adds
 * its playing channels into a buffer that the caller supplies. The mixer tests pull a few frames
 * at a time, so each expectation depends on how many frames earlier calls took. The last test goes
 * through AudioDevice, which hands out channel numbers and starts sounds from a path.
 */
#include "engine/audio/Mixer.h"
#include "engine/audio/AudioDevice.h"
#include "support/ExpectedError.h"
#include "support/TempFolder.h"

#include <fstream>

namespace Tavrelo {
namespace {

using testing::Each;
using testing::ElementsAre;

// Frames of a sound whose left and right samples are the same.
Sound Frames(std::initializer_list<std::int16_t> values) {
    // A frame is a left sample followed by a right one, so {1, 2} becomes 1, 1, 2, 2.
    Sound sound;
    for (const std::int16_t value : values) {
        sound.insert(sound.end(), {value, value});
    }
    return sound;
}

// Takes the even places of an interleaved buffer, which are the left samples.
std::vector<std::int16_t> Left(const std::vector<std::int16_t>& buffer) {
    std::vector<std::int16_t> left;
    for (std::size_t i = 0; i < buffer.size(); i += 2) {
        left.push_back(buffer[i]);
    }
    return left;
}

// Mixes the next frames into silence and gives their left samples.
std::vector<std::int16_t> Next(Mixer& mixer, int frames) {
    // Two samples for each frame, all zero at the start; Mix adds to what it finds, so the zeros
    // make the result the mixer's output alone.
    std::vector<std::int16_t> buffer(std::size_t(frames) * 2);
    mixer.Mix(buffer);
    return Left(buffer);
}

// Writes the lowest byte first: 44100 is 0xAC44, so four bytes come out as 44 AC 00 00. The size
// must not pass 4, as a shift by 32 or more is undefined for a 32-bit value.
void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes += char((value >> (8 * i)) & 0xFF);
    }
}

// A WAV file of PCM samples, given as raw bytes in the file's own layout.
std::string Wav(int channels, int rate, int bits, const std::string& samples) {
    // Stereo of 16 bits gives 4 bytes. The division drops a remainder, so 3 channels of 12 bits
    // also give 4 rather than 4.5.
    const int frameBytes = channels * bits / 8;
    std::string wav = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36, and the samples come on top.
    AppendLittleEndian(wav, 36 + samples.size(), 4);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, 16, 4);
    // Format code 1 means plain PCM.
    AppendLittleEndian(wav, 1, 2);
    AppendLittleEndian(wav, channels, 2);
    AppendLittleEndian(wav, rate, 4);
    AppendLittleEndian(wav, rate * frameBytes, 4);
    AppendLittleEndian(wav, frameBytes, 2);
    AppendLittleEndian(wav, bits, 2);
    wav += "data";
    AppendLittleEndian(wav, samples.size(), 4);
    return wav + samples;
}

std::string Samples16(const std::vector<std::int16_t>& values) {
    std::string bytes;
    for (const std::int16_t value : values) {
        // A negative sample goes out in two's complement: -200 is 0xFF38 and is written as 38 FF.
        AppendLittleEndian(bytes, std::uint16_t(value), 2);
    }
    return bytes;
}

class WavFiles : public testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path file = m_folder / name;
        // The stream is a temporary, so it is flushed and closed by the end of this statement and
        // the file is whole before its path is handed on. Binary mode keeps sample bytes that look
        // like line ends unchanged.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    TempFolder m_folder;
};

TEST_F(WavFiles, AreReadInTheMixersFormatWhateverTheirOwn) {
    // A file already at 44100 Hz, stereo and 16 bits must come through sample for sample, with no
    // rounding allowed.
    const Sound same =
        ReadWav(Write("same.wav", Wav(2, 44100, 16, Samples16({100, -200, 300, -400})))).value();
    EXPECT_THAT(same, ElementsAre(100, -200, 300, -400));

    const Sound mono = ReadWav(Write("mono.wav", Wav(1, 44100, 16, Samples16({1000, -2000, 3000})))).value();
    // Widening goes through floating point, which may move the last bit.
    const auto about = [](int value) {
        return testing::AllOf(testing::Ge(value - 1), testing::Le(value + 1));
    };
    EXPECT_THAT(mono,
                ElementsAre(about(1000), about(1000), about(-2000), about(-2000), about(3000), about(3000)));

    // Half the rate, 8-bit unsigned: twice the frames, and a steady level stays where it was.
    const Sound slow = ReadWav(Write("slow.wav", Wav(1, 22050, 8, std::string(2000, char(192))))).value();
    // 2000 mono frames at 22050 Hz become about 4000 at 44100 Hz, and two samples each make 8000.
    // The margin leaves room for a resampler that gives slightly more or fewer at the ends.
    EXPECT_NEAR(slow.size(), 2 * 4000, 64);
    // Silence in unsigned 8-bit sound is 128, so 192 lies 64 above it, and one 8-bit step is 256
    // steps of 16 bits. The sample is taken from the middle, away from any effect of resampling at
    // the ends.
    EXPECT_NEAR(slow[slow.size() / 2], 64 * 256, 256);
    EXPECT_EQ(slow[slow.size() / 2], slow[slow.size() / 2 + 1]);
}

TEST_F(WavFiles, ThatAreDamagedOrMissingGiveNone) {
    EXPECT_FALSE(ReadWav(m_folder / "missing.wav"));
    EXPECT_FALSE(ReadWav(Write("text.wav", "not a sound at all")));
    // Thirty bytes end inside the body of the format chunk, which runs from byte 20 to 36, so the
    // data chunk is never reached.
    EXPECT_FALSE(ReadWav(Write("cut.wav", Wav(2, 44100, 16, Samples16({1, 2, 3, 4})).substr(0, 30))));
    EXPECT_FALSE(ReadWav(Write("odd.wav", Wav(3, 12345, 12, "abcdef"))));
}

TEST(Mixers, LoopAcrossTheEndOfEachBuffer) {
    Mixer mixer;
    const Sound sound = Frames({1, 2, 3});
    mixer.Play(0, sound, true);
    // Eight frames are two full rounds and two frames more, so the next buffer has to begin with
    // the 3.
    EXPECT_THAT(Next(mixer, 8), ElementsAre(1, 2, 3, 1, 2, 3, 1, 2));
    EXPECT_THAT(Next(mixer, 4), ElementsAre(3, 1, 2, 3));
    EXPECT_TRUE(mixer.IsPlaying(0));
}

TEST(Mixers, LetASoundGoWhenItEndsAndPlayItAgainFromTheStart) {
    Mixer mixer;
    const Sound sound = Frames({5, 6, 7});
    mixer.Play(3, sound, false);
    EXPECT_THAT(Next(mixer, 2), ElementsAre(5, 6));
    // One frame was left; the rest of the buffer stays silent and the channel is freed during this
    // same call.
    EXPECT_THAT(Next(mixer, 4), ElementsAre(7, 0, 0, 0));
    EXPECT_FALSE(mixer.IsPlaying(3));
    // Halting a channel whose sound has already ended must change nothing.
    mixer.Halt(3);
    EXPECT_THAT(Next(mixer, 2), Each(0));

    mixer.Play(3, sound, false);
    EXPECT_THAT(Next(mixer, 2), ElementsAre(5, 6));
}

TEST(Mixers, ScaleByVolumeAndHoldTheirPlaceWhilePaused) {
    Mixer mixer;
    const Sound sound = Frames({1000, 2000, 3000, 4000});
    // Set before anything plays on the channel, the volume has to hold for the sound that starts
    // afterwards.
    mixer.SetVolume(1, 0.5f);
    mixer.Play(1, sound, false);
    EXPECT_THAT(Next(mixer, 1), ElementsAre(500));
    mixer.SetPaused(1, true);
    // The two paused frames are not taken from the sound: after resuming, the next sample is the
    // second one, 2000.
    EXPECT_THAT(Next(mixer, 2), Each(0));
    EXPECT_TRUE(mixer.IsPlaying(1));
    mixer.SetPaused(1, false);
    // A volume above 1 counts as 1, so the sample comes out as 2000 and not 14000. Below, -1
    // counts as 0 and does not turn the wave over.
    mixer.SetVolume(1, 7.0f);
    EXPECT_THAT(Next(mixer, 1), ElementsAre(2000));
    mixer.SetVolume(1, -1.0f);
    EXPECT_THAT(Next(mixer, 1), ElementsAre(0));
}

TEST(Mixers, HoldTheSumAtTheSampleRangeAndAddToWhatIsThere) {
    Mixer mixer;
    const Sound loud = Frames({30000, -30000, 100});
    mixer.Play(0, loud, false);
    mixer.Play(7, loud, false);
    std::vector<std::int16_t> buffer(6, 5);
    mixer.Mix(buffer);
    // Each sum starts from the 5 already in the buffer: 60005 is held at 32767, -59995 at -32768,
    // and 5 + 100 + 100 gives 205. Clamping has to replace wrapping round, which would turn a loud
    // sound into noise.
    EXPECT_THAT(Left(buffer), ElementsAre(32767, -32768, 205));
}

TEST(Mixers, PlayNothingForAnEmptySoundEvenLooped) {
    Mixer mixer;
    const Sound empty;
    // A loop over no frames could never fill a buffer, so such a sound must not count as playing
    // at all.
    mixer.Play(2, empty, true);
    EXPECT_FALSE(mixer.IsPlaying(2));
    EXPECT_THAT(Next(mixer, 3), Each(0));
}

TEST_F(WavFiles, PlayOnTheDeviceUntilEveryChannelIsTaken) {
    const AudioDevice device;
    // Stops the test here if the new device is not the current one, because the lines below call
    // through this pointer.
    ASSERT_EQ(AudioDevice::Current(), &device);
    const std::filesystem::path sound = Write("tick.wav", Wav(1, 22050, 16, Samples16({1, 2, 3})));
    std::vector<int> channels;
    // The sounds loop, so no channel frees itself while the others are being taken. The loop ends
    // when Start gives no channel, which is after 0 to 7 are all in use.
    while (const std::optional<int> channel = AudioDevice::Current()->Start(sound, true, 1.0f)) {
        channels.push_back(*channel);
    }
    EXPECT_THAT(channels, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    AudioDevice::Current()->Release(4);
    // Channel 4 is the only free one, so Start has to find it again.
    EXPECT_EQ(AudioDevice::Current()->Start(sound, false, 0.5f), 4);

    const ExpectedError unreadable("The sound " + (m_folder / "text.wav").string() + " cannot be read");
    AudioDevice::Current()->Release(0);
    EXPECT_FALSE(AudioDevice::Current()->Start(Write("text.wav", "noise"), false, 1.0f));
    // The failed start must not have kept channel 0, or there would be none left to give here.
    EXPECT_EQ(AudioDevice::Current()->Start(sound, false, 1.0f), 0);
}

} // namespace
} // namespace Tavrelo
