/*
 * Plays small clips on a character made from templates and checks poses, events and hand-over
 * between clips. The fixture registers sprites, clips and a template in test bundles, builds the
 * player from them and logs each event and clip end in m_heard. Tests then step time by hand and
 * compare the body node and the log, so the order of entries matters as much as their content.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "support/ExpectedError.h"
#include "support/StepFrames.h"
#include "support/TestBundles.h"

#include <gmock/gmock.h>

namespace Tavrelo {
namespace {

class Popper : public Component {
public:
    void Pop() { GetNode().Destroy(); }
};

// Registration lets the template create a Popper by name and lets the clip event "Pop" reach the
// method of that name.
LUMFERN_COMPONENT(Popper).Method("Pop", &Popper::Pop);

class ClipPlayerTest : public testing::Test {
protected:
    ClipPlayerTest() {
        m_bundles.AddSprite("home", "open", 1, 1);
        m_bundles.AddSprite("home", "shut", 1, 1);
        m_bundles.AddClips("home", "dino", R"(<clips>
            <clip name="idle" loop="true">
                <track path="body" property="rotation" keys="0: 0; 1: 10"/>
                <event time="0" name="Breathe"/>
            </clip>
            <clip name="cheer" next="idle">
                <track path="body" property="offset" keys="0: 0 0; 1: 0 100 OutQuad"/>
                <track path="body" property="sprite" keys="0: home/open; 0.75: home/shut"/>
                <track path="body" property="alpha" keys="0: 1; 1: 0"/>
                <event time="0.5" name="Sparkle"/>
            </clip>
            <clip name="burst"><event time="0.1" name="Pop"/><event time="0.1" name="Late"/></clip>
            <skin name="red"><track path="body" property="color" keys="0: #ff0000"/></skin>
        </clips>)");
        m_bundles.AddTemplate("home", "Dino", R"(<node><ClipPlayer clips="home/dino" play="idle"/>
            <node name="body" at="5 5" sprite="home/open"/></node>)");
        m_player = &Template::Parse(R"(<node><Popper/><ClipPlayer character="home/Dino"/></node>)")
                        .Instantiate()
                        .Require<ClipPlayer>();
        // The listeners are added after the default clip was set to play, yet its event at time 0
        // is still heard: events fire as frames are stepped, not during Instantiate.
        m_player->onEvent.Add(m_player.Get(), [this](const std::string& name) { m_heard.push_back(name); });
        m_player->onComplete.Add(m_player.Get(),
                                 [this](const std::string& name) { m_heard.push_back("end of " + name); });
    }

    Node& Body() const { return m_player->GetNode().Child("Dino(Clone)/body"); }

    TestBundles m_bundles;
    Ref<ClipPlayer> m_player;
    std::vector<std::string> m_heard;
};

TEST_F(ClipPlayerTest, LoopsItsDefaultClipAndReportsEachRound) {
    // Half a second into the second round the rotation is halfway to 10. The event at time 0 fires
    // again with each round, after the end of the one before.
    StepSeconds(1.5f);
    EXPECT_NEAR(Body().Rotation(), 5, 0.01f);
    EXPECT_THAT(m_heard, testing::ElementsAre("Breathe", "end of idle", "Breathe"));
}

TEST_F(ClipPlayerTest, AnotherClipTakesOverAndThenHandsBack) {
    StepSeconds(0.5f);
    m_heard.clear();
    m_player->SetSkin("red");
    m_player->PlayThen("cheer", [this] { m_heard.push_back("then"); });
    StepSeconds(0.5f);
    const Image& image = Body().Require<Image>();
    // The new clip has no rotation track, so the 5 degrees left by idle must go back to rest. The
    // offset adds to the rest position: OutQuad gives 75 of 100 at half time, plus 5 makes 80.
    EXPECT_EQ(Body().Rotation(), 0);
    EXPECT_NEAR(Body().AnchoredPosition().y, 80, 0.1f);
    EXPECT_NEAR(image.Alpha(), 0.5f, 0.01f);
    EXPECT_EQ(image.GetSprite().Name(), "open.png");
    StepSeconds(0.25f);
    EXPECT_EQ(image.GetSprite().Name(), "shut.png");

    StepSeconds(0.25f);
    // The clip's end is reported before the callback runs. Afterwards offset and alpha return to
    // rest, while the skin's red outlives the change of clip.
    EXPECT_THAT(m_heard, testing::ElementsAre("Sparkle", "end of cheer", "then"));
    EXPECT_EQ(m_player->CurrentClip(), "idle");
    EXPECT_EQ(Body().AnchoredPosition(), Vec2(5, 5));
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 1}));
}

TEST_F(ClipPlayerTest, AnEventMayDestroyThePlayer) {
    m_player->Play("burst");
    StepSeconds(0.2f);
    EXPECT_FALSE(m_player);
    // Both events share the time 0.1, so the player has to stop between them: neither "Late" nor
    // the end of the clip may be reported once its node is gone.
    EXPECT_THAT(m_heard, testing::ElementsAre("Pop"));
}

TEST_F(ClipPlayerTest, AMissingClipIsNamedAndHoldsNobodyUp) {
    const ExpectedError error("no clip \"dance\"");
    bool wentOn = false;
    m_player->PlayThen("dance", [&] { wentOn = true; });
    StepFrames();
    EXPECT_TRUE(wentOn);
}

TEST_F(ClipPlayerTest, ABadTrackGivesFileAndLine) {
    m_bundles.AddClips("home", "bad",
                       "<clips><clip name='a'>\n<track property='scale' keys='1: 1; 0: 2'/>"
                       "</clip></clips>");
    const ExpectedError error("home/bad.clip.xml:2: \"1: 1; 0: 2\" is not in order of time");
    EXPECT_TRUE(ClipSet::Load("home/bad")->clips.contains("a"));
}

} // namespace
} // namespace Tavrelo
