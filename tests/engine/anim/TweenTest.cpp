/*
 * Checks easing curves, single tweens and sequences by stepping time and reading the node they
 * move. Values in mid-flight are compared with a tolerance, while end values must match exactly.
 * Several tests also pin down lifetime: a tween ends with its owner, a kill stays silent, and
 * callbacks may destroy the node that is being animated.
 */
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "support/StepFrames.h"

#include <gmock/gmock.h>

namespace Tavrelo {
namespace {

constexpr float CLOSE = 1e-2f;

TEST(Ease, CurvesHaveTheirShape) {
    // The expected values follow from the formulas, such as 0.5^5 = 0.03125 for InQuint and 4 *
    // 0.25^3 = 0.0625 for InOutCubic. OutBack goes beyond 1 before it settles, and Step stays at 0
    // until the end.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::OutQuad, 0.5f, 0.75f},  {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::OutBack, 0.6f, 1.099f}, {Ease::OutBounce, 0.5f, 0.7656f},
        {Ease::InOutSine, 0.5f, 0.5f},      {Ease::Step, 0.99f, 0.0f},
    };
    for (const auto& [ease, progress, expected] : cases) {
        EXPECT_NEAR(ApplyEase(ease, progress), expected, 1e-3) << ToString(ease);
    }
}

TEST(Tween, ReadsItsStartAfterTheDelayAndLandsExactly) {
    Node& node = Node::Create("seed");
    int completions = 0;
    const Tween tween = AnchorMoveXTo(node, 0.1f, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
    // Moved after the tween was made but during its delay, so this must be the start. Halfway, the
    // default OutQuad has covered 75 of the 100 units: 100.1 - 75 = 25.1.
    node.SetAnchoredPosition({100.1f, 7});
    StepSeconds(1);
    EXPECT_NEAR(node.AnchoredPosition().x, 25.1f, CLOSE);

    tween.Pause();
    StepSeconds(2);
    tween.Play();
    EXPECT_EQ(completions, 0);
    StepSeconds(0.5f);
    EXPECT_EQ(node.AnchoredPosition(), Vec2(0.1f, 7));
    EXPECT_FALSE(tween.IsActive());
    StepFrames(5);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, EndsWithItsOwnerOrWhenKilled) {
    Node& gone = Node::Create("gone");
    Node& kept = Node::Create("kept");
    std::vector<std::string> completed;
    ScaleTo(gone, 2, 1).OnComplete([&] { completed.push_back("gone"); });
    ScaleTo(kept, 2, 1).OnComplete([&] { completed.push_back("killed"); });
    // Has to come before RotateTo, which would otherwise be killed along with the scaling. A kill
    // leaves the scale where it is and runs no callback, whereas Complete jumps to the end and
    // runs it.
    Tween::KillAllOf(&kept);
    RotateTo(kept, 90, 1).OnComplete([&] { completed.push_back("forced"); }).Complete();
    gone.Destroy();
    StepSeconds(2);
    EXPECT_THAT(completed, testing::ElementsAre("forced"));
    EXPECT_EQ(kept.LocalScale(), Vec2(1));
    EXPECT_EQ(kept.Rotation(), 90);
}

TEST(Sequence, AppendsJoinsAndCallsInOrderEveryRound) {
    Node& node = Node::Create("seed");
    std::vector<float> seenByCallback;
    const Sequence sequence(&node);
    // One round lasts two seconds: the move to 10 until 0.5, a pause until 1, then the move to 30
    // with the scaling joined to its start. The scaling is thus done at 1.5, when x is 20.
    sequence.Append(LocalMoveXTo(node, 10, 0.5f))
        .AppendCallback([&] { seenByCallback.push_back(node.LocalPosition().x); })
        .AppendInterval(0.5f)
        .Append(LocalMoveXTo(node, 30, 1).SetEase(Ease::Linear))
        .Join(ScaleTo(node, 3, 0.5f))
        .SetLoops(2);
    for (int round = 0; round < 2; ++round) {
        StepSeconds(0.25f);
        // In the second round this shows that position and scale were rewound before the first
        // move started again.
        EXPECT_NEAR(node.LocalPosition().x, 7.5f, CLOSE);
        EXPECT_EQ(node.LocalScale(), Vec2(1));
        StepSeconds(1.25f);
        EXPECT_NEAR(node.LocalPosition().x, 20, CLOSE);
        EXPECT_EQ(node.LocalScale(), Vec2(3));
        StepSeconds(0.5f);
    }
    EXPECT_THAT(seenByCallback, testing::ElementsAre(10, 10));
    EXPECT_FALSE(sequence.IsActive());
}

TEST(Sequence, AnEndlessYoyoKeepsItsPhase) {
    Node& node = Node::Create("seed");
    Sequence(&node)
        .Append(LocalMoveXTo(node, 10, 0.5f).SetEase(Ease::Linear))
        .Append(LocalMoveXTo(node, 50, 0.5f).SetEase(Ease::Linear))
        .SetLoops(Tween::FOREVER, LoopType::Yoyo);
    // After 21 whole rounds of one second the 22nd runs backwards, so 0.25 into it equals 0.75
    // forwards: halfway from 10 to 50, which is 30. Half a second later it equals 0.25, halfway to
    // 10.
    StepSeconds(21.25f);
    EXPECT_NEAR(node.LocalPosition().x, 30, 0.1f);
    StepSeconds(0.5f);
    EXPECT_NEAR(node.LocalPosition().x, 5, 0.1f);
}

TEST(Sequence, StopsWhereACallbackDestroysItsOwner) {
    Node& node = Node::Create("seed");
    bool wentOn = false;
    // Both callbacks are due at once, so the sequence has to notice between them that its owner is
    // gone.
    Sequence(&node).AppendCallback([&] { node.Destroy(); }).AppendCallback([&] { wentOn = true; });
    StepFrames(2);
    EXPECT_FALSE(wentOn);
}

TEST(Tween, JumpsPunchesAndPathsPassThroughTheirPoints) {
    Node& jumper = Node::Create("jumper");
    Node& punched = Node::Create("punched");
    Node& walker = Node::Create("walker");
    JumpTo(jumper, {4, 0}, 2, 1, 1);
    PunchScale(punched, {0, 1}, 1);
    MoveAlong(walker, {{5, 5}, {10, 0}}, 1).SetEase(Ease::Linear);
    StepSeconds(0.1f);
    // The punch is at its full extra height of 1 after a tenth of a second, then swings back to
    // the scale it started from.
    EXPECT_NEAR(punched.LocalScale().y, 2, CLOSE);
    StepSeconds(0.4f);
    EXPECT_LT(Distance(jumper.WorldPosition(), {2, 2}), CLOSE);
    EXPECT_LT(Distance(walker.WorldPosition(), {5, 5}), CLOSE);
    StepSeconds(0.5f);
    EXPECT_EQ(jumper.WorldPosition(), Vec2(4, 0));
    EXPECT_EQ(punched.LocalScale(), Vec2(1));
    EXPECT_EQ(walker.WorldPosition(), Vec2(10, 0));
}

// The node is passed as a pointer, which the coroutine keeps in its frame across the wait; the
// node itself has to outlive it.
Routine GrowThenHide(Node* node) {
    co_await ScaleTo(*node, 2, 0.5f);
    node->SetActive(false);
}

TEST(Tween, ARoutineGoesOnInTheFrameInWhichItEnds) {
    Node& node = Node::Create("seed");
    Scheduler::Start(&node, GrowThenHide(&node));
    // Half a second is 30 frames at 60 a second. The routine must resume within the 30th, not one
    // frame later.
    StepFrames(29);
    EXPECT_TRUE(node.ActiveSelf());
    StepFrames();
    EXPECT_FALSE(node.ActiveSelf());
}

} // namespace
} // namespace Tavrelo
