/*
 * Checks the sound bake at three stages: the notes parsed from a score, the samples rendered from
 * one, and the finished files of the game.
 */
#include "bake/Support.h"
#include "bake/sound/Instrument.h"
#include "bake/sound/Recording.h"
#include "bake/sound/Score.h"

namespace Tavrelo::Bake {
namespace {

// At tempo 60 a beat is one second. The chord starts at 1 and the dash holds it for a second step
// of 0.5, the bar line takes no time, the dot rests at 2, and the slide fills 2.5 to 3, where the
// repeat begins.
TEST(SoundTest, StepsHoldsChordsAndRepeatsFallOnTheBeat) {
    const Score score =
        Score::Parse("x", "tempo 60\nvoice bell step 0.5 start 1 times 2\nA4+A5 - | . A#3>Bb4");
    std::vector<std::string> notes;
    for (const Note& note : score.notes)
        notes.push_back(
            fmt::format("{} {} {:.0f}>{:.0f}", note.start, note.length, note.pitch, note.endPitch));
    EXPECT_THAT(notes, testing::ElementsAre("1 1 440>440", "1 1 880>880", "2.5 0.5 233>466", "3 1 440>440",
                                            "3 1 880>880", "4.5 0.5 233>466"));
}

TEST(SoundTest, ANoteThatRingsPastTheEndOfALoopGoesOnAtItsStart) {
    const Recording recording = Recording::Of(Score::Parse("x", "tempo 60\nloop 1\nvoice pad\nE2"));
    const std::vector<float>& samples = recording.channels[0];
    ASSERT_EQ(std::ssize(samples), SAMPLE_RATE);

    // Going on across the seam means that the step from the last sample to the first is about as
    // large as the one before it.
    const float stepBefore = samples.back() - samples[samples.size() - 2];
    EXPECT_NEAR(samples.front() - samples.back(), stepBefore, 1e-4);
    // Silence at both ends would pass the check above, so the first fiftieth of a second must also
    // be heard.
    EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + SAMPLE_RATE / 50), 0.02);
}

TEST(SoundTest, TheGamesSoundsAreAudibleWithHeadroomAndEndWhereTheyBegin) {
    constexpr size_t HEADER_BYTES = 44;
    const Path folder = std::filesystem::canonical("/proc/self/exe").parent_path() /
                        "../../assets/AssetBundles/Android/audio";
    const std::vector<Path> files = FilesBelow(folder, ".wav");
    ASSERT_EQ(files.size(), 20u);
    for (const Path& file : files) {
        const std::string wav = Bake::ReadFile(folder / file);
        const std::span samples(reinterpret_cast<const int16_t*>(wav.data() + HEADER_BYTES),
                                (wav.size() - HEADER_BYTES) / sizeof(int16_t));
        // Negating the lowest sample happens in int, so even -32768 has a positive counterpart.
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(6000), testing::Lt(17000)))
            << file;
        EXPECT_NEAR(samples.front(), samples[samples.size() - 2], 300) << file;
    }
}

} // namespace
} // namespace Tavrelo::Bake
