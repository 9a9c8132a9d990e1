#include "app/shell/LoadingPage.h"
#include "app/rules/LoadingFlow.h"
#include "engine/scene/Scene.h"
#include "support/ScreenTest.h"

namespace Tavrelo::Game {
namespace {

// No server answers, so the bar stops short of the end behind an alert.
class LoadingPageTest : public ScreenTest {
protected:
    LoadingPageTest() {
        m_options.game.edition = Device::Edition::World;
        m_options.game.server = "http://127.0.0.1:9/";
    }
};

TEST_F(LoadingPageTest, TheBarFillsFromTheLeftOfItsFrameToItsShareOf360) {
    Play("until AlertCanvas");
    const float progress = Scene::FindComponent<LoadingFlow>()->Progress();
    ASSERT_GT(progress, 0.1f);
    const Node& fill = Scene::FindComponent<LoadingProgress>()->GetNode().Child("Border/Value");
    EXPECT_NEAR(fill.Size().x, progress * 360, 0.01f);
    EXPECT_NEAR(fill.WorldRect().x, fill.Parent()->WorldRect().x, 0.01f);
}

} // namespace
} // namespace Tavrelo::Game
