/*
 * Checks the scene tree: the order of component hooks, destruction during a frame, searches by
 * path, scene changes and the placement of rectangles. The hook tests attach a recorder that
 * writes each call to a shared diary, step some frames, then take the diary and compare it. The
 * other tests build nodes and ask them directly.
 */
#include "engine/core/Statics.h"
#include "engine/scene/Scene.h"
#include "support/ExpectedError.h"
#include "support/StepFrames.h"

#include <gmock/gmock.h>

namespace Tavrelo {
namespace {

using testing::ElementsAre;

struct HookDiary {
    std::vector<std::string> lines;
};

class HookRecorder : public Component {
public:
    // Runs inside OnUpdate after the note is made, so a test can destroy nodes or throw in the
    // middle of a frame.
    std::function<void()> duringUpdate;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnUpdate() override {
        Note("update");
        if (duringUpdate) {
            duringUpdate();
        }
    }

private:
    // Reads the node's name even from OnDestroy, so the node must still be usable during that
    // hook.
    void Note(const std::string& hook) { Static<HookDiary>().lines.push_back(GetNode().Name() + " " + hook); }
};

// Empties the diary as it reads it, so each comparison sees the hooks since the last one.
std::vector<std::string> TakeHooks() {
    return std::exchange(Static<HookDiary>().lines, {});
}

TEST(Node, HooksFollowTheLifecycle) {
    Node& page = Node::Create("page");
    Node::Create("a", &page).Add<HookRecorder>();
    StepFrames();
    EXPECT_THAT(TakeHooks(), ElementsAre("a create", "a enable", "a first", "a update", "a late"));

    page.SetActive(false);
    StepFrames();
    page.SetActive(true);
    StepFrames();
    // The frame spent hidden brings no update, and "first" is not repeated when the node is shown
    // again.
    EXPECT_THAT(TakeHooks(), ElementsAre("a disable", "a enable", "a update", "a late"));

    page.Destroy();
    // A second call changes nothing: one disable and one destroy follow.
    page.Destroy();
    StepFrames();
    EXPECT_THAT(TakeHooks(), ElementsAre("a disable", "a destroy"));
}

TEST(Node, DestroyedInAnUpdateIsGoneAtOnceButStillReadable) {
    HookRecorder& first = Node::Create("a").Add<HookRecorder>();
    const Ref<Node> second = Node::Create("b").Add<HookRecorder>().GetNode();
    Node::Create("child", second.Get());
    first.duringUpdate = [&] {
        // The Ref turns empty as soon as the node is destroyed, so a plain reference is taken
        // first to look at the node afterwards.
        Node& doomed = *second;
        doomed.Destroy();
        EXPECT_FALSE(second);
        EXPECT_EQ(Scene::Find("child"), nullptr);
        EXPECT_TRUE(doomed.Child("child").IsDestroyed());
        // The recorder also destroys its own node while its update is running, which must keep "a
        // late" from being noted.
        first.GetNode().Destroy();
    };
    StepFrames(2);
    EXPECT_THAT(TakeHooks(), testing::Not(testing::Contains(testing::AnyOf("b update", "a late"))));
    EXPECT_THROW(second->Name(), std::exception);
}

TEST(Node, AThrowingHookIsLoggedAndOthersStillRun) {
    Node::Create("a").Add<HookRecorder>().duringUpdate = [] { throw std::runtime_error("wilted"); };
    Node::Create("b").Add<HookRecorder>();
    const ExpectedError error("wilted");
    StepFrames();
    EXPECT_THAT(TakeHooks(), testing::Contains("b update"));
}

TEST(Node, PathsFindHiddenChildrenAndOddNames) {
    Node& page = Node::Create("page");
    Node& folder = Node::Create("icons/", &page);
    Node& leaf = Node::Create("big leaf", &folder);
    folder.SetActive(false);
    EXPECT_EQ(page.Find("icons/"), &folder);
    // The folder's name itself ends in a slash, so the path is "icons/", a separator and "big
    // leaf". For the same reason "icons" alone finds nothing.
    EXPECT_EQ(page.Find("icons//big leaf"), &leaf);
    EXPECT_EQ(leaf.Find("../.."), &page);
    EXPECT_EQ(page.Find("icons"), nullptr);
    // Find returns null for a missing child, while Child throws and names it.
    EXPECT_THAT([&] { page.Child("stem"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("stem")));
}

TEST(Scene, SearchesSeeActiveNodesNewestPageFirst) {
    Node& older = Node::Create("ok", &Node::Create("bar", &Node::Create("older")));
    Node& newer = Node::Create("ok", &Node::Create("bar", &Node::Create("newer")));
    EXPECT_EQ(Scene::Find("bar/ok"), &newer);
    EXPECT_EQ(Scene::Find("/older/bar/ok"), &older);
    // A leading slash ties the path to a root, and bar is not one. Without the slash a path may
    // start at any depth, but with a whole name.
    EXPECT_EQ(Scene::Find("/bar/ok"), nullptr);
    EXPECT_EQ(Scene::Find("ar/ok"), nullptr);
    newer.Root().SetActive(false);
    EXPECT_EQ(Scene::Find("ok"), &older);
}

TEST(Scene, LoadingWaitsForTheFrameToEndAndSparesKeptRoots) {
    const Ref<Node> page = Node::Create("page");
    const Ref<Node> service = Node::Create("service");
    service->KeepAcrossScenes();
    Scene::Define("main", [] { Node::Create("home"); });
    // Only asks for the change: the old page lives until the frame ends.
    Scene::Load("main");
    EXPECT_TRUE(page);
    StepFrames();
    EXPECT_FALSE(page);
    EXPECT_TRUE(service);
    EXPECT_NE(Scene::Find("home"), nullptr);
}

TEST(Node, RectanglesFollowTheirAnchors) {
    Node& parent = Node::Create("parent");
    Node& bar = Node::Create("bar", &parent);
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetOffsets({10, -40}, {-30, 0});
    // The parent is 100 by 100 around the origin, so the bar runs from -50 + 10 to 50 - 30 across
    // and from 50 - 40 to 50 upwards.
    EXPECT_EQ(bar.WorldRect(), (Rect{-40, 10, 60, 40}));

    parent.SetSize({400, 200});
    parent.SetPivot({0, 0});
    parent.SetLocalScale(2);
    EXPECT_EQ(bar.Size(), Vec2(360, 40));
    // Size ignores scale: 400 - 10 - 30 is 360. In the world everything doubles from the lower
    // left corner, so x is 20, y is (200 - 40) * 2 = 320 and the width is 720.
    EXPECT_EQ(bar.WorldRect(), (Rect{20, 320, 720, 80}));
}

TEST(Node, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    Node& turned = Node::Create("turned");
    turned.SetLocalPosition({100, 0});
    turned.SetRotation(90);
    turned.SetLocalScale(2);
    Node& node = Node::Create("node");
    node.SetLocalPosition({10, 0});

    node.SetParent(&turned);
    // The local 10, 0 is doubled to 20, 0, turned by 90 degrees to 0, 20 and moved by 100, 0.
    EXPECT_LT(Distance(node.WorldPosition(), {100, 20}), 1e-3);
    node.SetParent(nullptr, Keep::World);
    EXPECT_LT(Distance(node.LocalPosition(), {100, 20}), 1e-3);
    EXPECT_NEAR(node.Rotation(), 90, 1e-3);
    EXPECT_NEAR(node.LocalScale().y, 2, 1e-3);
    // A node placed under its own child would close a loop in the tree.
    EXPECT_THROW(node.SetParent(&Node::Create("inner", &node)), std::logic_error);
}

} // namespace
} // namespace Tavrelo
