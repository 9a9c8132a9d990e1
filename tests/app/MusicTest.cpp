/*
 * Checks through scripted play that the normal music returns after a boost, whether the boost
 * ended while the game was closed, under another page, or just before closing. SetUp leaves each
 * test with the boost's music already playing.
 */
#include "engine/audio/AudioSource.h"
#include "framework/AudioManager.h"
#include "state/rules/Player.h"
#include "support/ScreenTest.h"

namespace Tavrelo::Game {
namespace {

class MusicAfterABoost : public ScreenTest {
protected:
    void SetUp() override {
        Play("grant kinds 12\ngrant tutorials\nwait 1s");
        Player().SendBoostTimer(20);
        Play("wait 1s");
        ASSERT_EQ(Music(), "BoosterTimer_02");
    }

    static std::string Music() {
        const AudioSource& source = AudioManager::Instance().MusicSource();
        // A source that plays at volume 0 counts as silence, so a track faded out cannot pass for
        // music.
        return source.IsPlaying() && source.Volume() > 0 ? source.Clip().stem() : "silence";
    }
};

// The boost ends once every process has caught up, the generator's next pass last.
TEST_F(MusicAfterABoost, ThatEndedWhileTheGameWasClosed) {
    Play("restart 1h\nuntil-home\nwait 9s");
    EXPECT_EQ(Music(), "BgmAfterClear");
}

TEST_F(MusicAfterABoost, ThatEndedUnderAnotherPage) {
    Play("tap SettingBarButton\nwait 30s\nback\nwait 5s");
    EXPECT_EQ(Music(), "BgmAfterClear");
}

TEST_F(MusicAfterABoost, WhoseMusicWasStillFadingWhenTheGameClosed) {
    // Short steps stop just after the boost ends, while its music still fades.
    while (Player().IsRunningBoostTimer()) {
        Play("wait 100ms");
    }
    Play("restart\nuntil-home\nwait 5s");
    EXPECT_EQ(Music(), "BgmAfterClear");
}

} // namespace
} // namespace Tavrelo::Game
