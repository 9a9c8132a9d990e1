/*
 * Checks that frames of a settled page make no heap allocation. Each test builds a page, runs it
 * until what it needs has been allocated, notes s_allocations and expects the same count after
 * more frames.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/Text.h"
#include "support/CountAllocations.h"
#include "support/PointerScript.h"
#include "support/TestBundles.h"

namespace Tavrelo {
namespace {

Routine TickForever() {
    while (true) {
        co_await Seconds(0.1f);
    }
}

TEST(FrameLoop, AFrameOfIdleAnimationsAllocatesNothing) {
    TestBundles bundles;
    bundles.AddClips("home", "sway", R"(<clips><clip name="idle" loop="true">
        <track path="leaf" property="rotation" keys="0: 0; 0.2: 9"/></clip></clips>)");
    Node& page = Template::Parse(R"(<node><Canvas/><ClipPlayer clips="home/sway" play="idle"/>
        <node name="leaf"><Image/></node></node>)")
                     .Instantiate();
    Sequence(&page).Append(ScaleTo(page.Child("leaf"), 2, 0.2f)).SetLoops(Tween::FOREVER);
    Scheduler::Start(TickForever());
    StepFrames(2);

    const int before = s_allocations;
    // At 60 frames a second this is two seconds, or ten rounds of the 0.2 second clip, so the
    // restarts of loops are measured too.
    StepFrames(120);
    EXPECT_EQ(s_allocations, before);
}

TEST(FrameLoop, DrawingLabelsThatNeedNoNewGlyphAllocatesNothing) {
    Node& page = BuildPage(R"(<node name="a" size="900 200"><Text text="Größe Ёж 花园" outline="4"/></node>
        <node name="b" size="900 200" at="0 300"><Text text="ひらがな ¿qué?"/></node>)");
    Painter painter;
    const auto paint = [&painter] {
        painter.BeginFrame();
        DisplayList::Current().Paint(painter);
    };
    // Painting before the count is taken lets the glyphs of both labels be drawn for the first
    // time.
    paint();
    StepFrames();
    paint();

    const int before = s_allocations;
    for (int frame = 0; frame < 10; ++frame) {
        StepFrames();
        paint();
    }
    EXPECT_EQ(s_allocations, before);

    page.Child<Text>("b").SetText("ひらがな ¡qué!");
    StepFrames();
    // Read after the frame step, so that the rise belongs to painting the two new exclamation
    // marks. It also proves that the counter notices glyph work.
    const int rasterised = s_allocations;
    paint();
    EXPECT_GT(s_allocations, rasterised);
}

} // namespace
} // namespace Tavrelo
