#include "app/shell/LoadingPage.h"
#include "app/rules/LoadingFlow.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "framework/LocalizationService.h"
#include "support/ScreenTest.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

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

// A server that answers too slowly to be done in the game's patience, though fast enough not to count as
// stalled, so that the page may be looked at for as long as a test likes.
class SlowAnswerTest : public ScreenTest {
protected:
    SlowAnswerTest() {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof(address);
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), length);
        listen(m_listener, 16);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_options.game.edition = Device::Edition::World;
        m_options.game.server = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        m_server = std::thread([this] { AnswerSlowly(); });
    }
    ~SlowAnswerTest() override {
        m_stopping = true;
        shutdown(m_listener, SHUT_RDWR);
        m_server.join();
        close(m_listener);
    }

private:
    void AnswerSlowly() const {
        const int client = accept(m_listener, nullptr, nullptr);
        if (client < 0) {
            return;
        }
        const std::string head =
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n";
        send(client, head.data(), head.size(), MSG_NOSIGNAL);
        const std::string blanks(100, ' ');
        while (!m_stopping && send(client, blanks.data(), blanks.size(), MSG_NOSIGNAL) > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        close(client);
    }

    int m_listener = -1;
    std::atomic<bool> m_stopping = false;
    std::thread m_server;
};

// The tip stays the one drawn when the page came, however long the answer takes.
TEST_F(SlowAnswerTest, TheBarRestsJustAbove90WithItsTipWhileTheServerIsSlow) {
    const auto textAt = [](const char* path) {
        return Scene::FindComponent<LoadingProgress>()->GetNode().Child(path).Require<Text>().GetText();
    };
    const auto tip = [&textAt] { return textAt("Border/Tips"); };
    Play("live-network\nwait 1s");
    const std::string drawn = tip();
    Play("wait 6s");
    EXPECT_EQ(tip(), drawn);
    EXPECT_GT(Scene::FindComponent<LoadingFlow>()->Progress(), 0.9f);
    EXPECT_LT(Scene::FindComponent<LoadingFlow>()->Progress(), 0.91f);
    // Sixteen steps of 0.05 from 0.1 come to just above 0.9, which is rounded up.
    EXPECT_EQ(textAt("Border/Text"), "91%");
    Play("expect-no AlertCanvas");
}

} // namespace
} // namespace Tavrelo::Game
