#include "app/AppTest.h"
#include "soak/process/ServerProcess.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace Tavrelo::Game {
namespace {

constexpr const char* INBOX_PATH = "/v1/message/get";

// Stands between the phone and the server. It can lose the inbox's answer after the server has given it, and
// send the server an earlier inbox request of the phone's again in place of the present one, as a network
// that retries would.
class InboxProxy {
public:
    explicit InboxProxy(int serverPort) : m_serverPort(serverPort) {
        m_http.Post(R"(/v1/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            Forward(request, response);
        });
        m_port = m_http.bind_to_any_port("127.0.0.1");
        m_listener = std::thread([this] { m_http.listen_after_bind(); });
        while (!m_http.is_running()) {
            std::this_thread::yield();
        }
    }
    ~InboxProxy() {
        m_http.stop();
        m_listener.join();
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", m_port); }

    std::atomic<bool> losesInboxAnswers = false;
    std::atomic<bool> repeatsFirstInboxRequest = false;

private:
    void Forward(const httplib::Request& request, httplib::Response& response) {
        std::string body = request.body;
        if (request.path == INBOX_PATH) {
            const std::lock_guard lock(m_mutex);
            if (!m_firstInboxBody) {
                m_firstInboxBody = body;
            } else if (repeatsFirstInboxRequest) {
                body = *m_firstInboxBody;
            }
        }
        httplib::Headers headers;
        for (const auto& [name, value] : request.headers) {
            if (name != "Host" && name != "Content-Length" && name != "Content-Type" &&
                !name.starts_with("REMOTE_") && !name.starts_with("LOCAL_")) {
                headers.emplace(name, value);
            }
        }
        httplib::Client server("127.0.0.1", m_serverPort);
        const auto answer =
            server.Post(request.path, headers, body, request.get_header_value("Content-Type"));
        if (!answer || (request.path == INBOX_PATH && losesInboxAnswers)) {
            response.status = 502;
            return;
        }
        response.status = answer->status;
        response.set_content(answer->body, answer->get_header_value("Content-Type"));
    }

    int m_serverPort;
    int m_port = 0;
    httplib::Server m_http;
    std::thread m_listener;
    std::mutex m_mutex;
    std::optional<std::string> m_firstInboxBody;
};

// The game against a lumfern-server of its own, through the proxy.
class LostInboxAnswers : public AppTest {
protected:
    void SetUp() override {
        server.Start();
        proxy = std::make_unique<InboxProxy>(server.Port());
        options.server = proxy->Url();
        Start();
    }
    void TearDown() override {
        AppTest::TearDown();
        proxy.reset();
        server.Stop();
    }

    // As the server's operator does, while it runs.
    void PostReward(int rubies) {
        const std::vector<std::string> commandLine{
            SERVER_PROGRAM, "--data-dir", folder / "server",     "post",
            "reward",       "--to",       Model().shortId,       "--currency",
            "ruby",         "--quantity", std::to_string(rubies)};
        EXPECT_EQ(Soak::ChildProcess(commandLine, folder / "post.log").Wait(30), 0);
    }

    // Whether the inbox's answer reached the game.
    static bool Fetch() {
        const MessageLog answers({MessageType::Model_Social_ServerMessageSuccessed,
                                  MessageType::Model_Social_ServerMessageFailed});
        App().RequestSocialMessage();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (answers.Count() == 0 && std::chrono::steady_clock::now() < giveUp) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return answers.Count() == 1 && answers.Types()[0] == MessageType::Model_Social_ServerMessageSuccessed;
    }

    static std::vector<double> InboxRewards() {
        std::vector<double> rewards;
        for (const SocialMessagePtr& message : Model().SocialMessageList()) {
            rewards.push_back(message->currencyQuantity);
        }
        return rewards;
    }

    Soak::ServerProcess server{SERVER_PROGRAM, folder / "server", folder / "server.log"};
    std::unique_ptr<InboxProxy> proxy;
};

TEST_F(LostInboxAnswers, BringTheirMessagesAgainAndEachIsPaidOnce) {
    PostReward(7);
    PostReward(5);
    proxy->losesInboxAnswers = true;
    EXPECT_FALSE(Fetch());
    proxy->losesInboxAnswers = false;
    ASSERT_TRUE(Fetch());
    EXPECT_THAT(InboxRewards(), testing::ElementsAre(7, 5));

    const double rubies = Possessed(CurrencyType::Ruby);
    EXPECT_TRUE(User().ClaimSocialMessage(Model().SocialMessageList().front()));
    proxy->repeatsFirstInboxRequest = true;
    ASSERT_TRUE(Fetch());
    EXPECT_THAT(InboxRewards(), testing::ElementsAre(5));

    proxy->repeatsFirstInboxRequest = false;
    PostReward(3);
    game.reset();
    Start();
    ASSERT_TRUE(Fetch());
    EXPECT_THAT(InboxRewards(), testing::ElementsAre(5, 3));
    while (!Model().SocialMessageList().empty()) {
        EXPECT_TRUE(User().ClaimSocialMessage(Model().SocialMessageList().front()));
    }
    ASSERT_TRUE(Fetch());
    EXPECT_TRUE(Model().SocialMessageList().empty());
    EXPECT_EQ(Possessed(CurrencyType::Ruby), rubies + 15);
}

} // namespace
} // namespace Tavrelo::Game
