#include "app/shell/LoadingPage.h"
#include "app/rules/LoadingFlow.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "framework/LocalizationService.h"
#include "support/ScreenTest.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

// A server that takes the connection and never answers.
class StalledServerTest : public ScreenTest {
protected:
    StalledServerTest() {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof(address);
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), length);
        listen(m_listener, 16);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_options.game.edition = Device::Edition::World;
        m_options.game.server = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    ~StalledServerTest() override { close(m_listener); }

    int m_listener = -1;
};

TEST_F(StalledServerTest, TheTipGivesWayToWordThatTheServerIsSlowUntilTheAlertTellsMore) {
    const auto tip = [] {
        return Scene::FindComponent<LoadingProgress>()
            ->GetNode()
            .Child("Border/Tips")
            .Require<Text>()
            .GetText();
    };
    Play("live-network\nwait 4s");
    const std::string shownTip = tip();
    EXPECT_NE(shownTip, Tr("loading.slowServer"));
    Play("wait 2s");
    EXPECT_EQ(tip(), Tr("loading.slowServer"));
    EXPECT_GT(Scene::FindComponent<LoadingFlow>()->Progress(), 0.9f);
    EXPECT_LT(Scene::FindComponent<LoadingFlow>()->Progress(), 0.91f);
    // The virtual clock races ahead of the client's time-out, which is real.
    const auto started = std::chrono::steady_clock::now();
    while (!Scene::Find("AlertCanvas(Clone)") &&
           std::chrono::steady_clock::now() - started < std::chrono::seconds(30)) {
        Play("wait 100ms");
    }
    Play("expect AlertCanvas/**/Detail \"" + Tr("alert.connectionerror.desc") + "\"");
    EXPECT_EQ(tip(), shownTip);
}

} // namespace
} // namespace Tavrelo::Game
