#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "support/CountAllocations.h"
#include "support/StepFrames.h"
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
    StepFrames(120);
    EXPECT_EQ(s_allocations, before);
}

} // namespace
} // namespace Tavrelo
