/*
 * Instantiates the kit's templates and steps frames by hand to see their animations and button
 * states through. Time passes only through RunKitFrames, so a check on an animation's end must
 * first run enough frames.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Tavrelo {
namespace {

void RunKitFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        FrameLoop::Step();
}

// A mistake in a template is a logged error, which fails the test.
TEST(KitTest, EveryPieceBuildsAndRuns) {
    const Bundle kit = Assets::FindBundle("kit");
    // Without this, an empty bundle would pass, as the loop would have nothing to build.
    ASSERT_FALSE(kit.TemplateNames().empty());
    for (const std::string& name : kit.TemplateNames())
        kit.LoadTemplate(name).Instantiate();
    RunKitFrames(30);
}

TEST(KitTest, ADialogPopsOpenAndTellsWhenItHasGone) {
    Node& page = Template::Load("kit/dialog_page").Instantiate();
    const Node& panel = page.Child("root/bg_alert");
    // No clip is played here: the page opens by itself, and after one frame the panel must still
    // be growing.
    RunKitFrames(1);
    EXPECT_LT(panel.LocalScale().x, 1);
    RunKitFrames(30);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1);

    std::vector<std::string> events;
    ClipPlayer& player = page.Require<ClipPlayer>();
    // Listening starts once the dialog is open and before the dismissal, so exactly one event is
    // expected, from the closing alone.
    player.onEvent.Add(&page, [&](const std::string& name) { events.push_back(name); });
    player.Play("dismiss");
    RunKitFrames(30);
    EXPECT_THAT(events, testing::ElementsAre("OnDismissAnimationFinished"));
}

TEST(KitTest, AButtonIsGreyWhileSwitchedOffAndKeepsAColourGivenMeanwhile) {
    Node& node = Template::Load("kit/button_blue").Instantiate();
    Button& button = node.Require<Button>();
    Image& image = node.Require<Image>();

    button.SetInteractable(false);
    EXPECT_EQ(image.GetSprite(), Assets::FindSprite("kit/button_grey"));
    button.SetInteractable(true);
    EXPECT_EQ(image.GetSprite(), Assets::FindSprite("kit/button_blue"));

    button.SetInteractable(false);
    // Set while the button is off, orange must win over the blue it had before, so switching on
    // may not simply restore the old sprite.
    image.SetSprite(Assets::FindSprite("kit/button_orange"));
    button.SetInteractable(true);
    EXPECT_EQ(image.GetSprite(), Assets::FindSprite("kit/button_orange"));
}

} // namespace
} // namespace Tavrelo
