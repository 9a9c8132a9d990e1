#include "engine/net/HttpClient.h"

#include "engine/core/Object.h"
#include "support/ExpectedError.h"

#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

namespace Tavrelo {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Talks to a real server on this machine, which keeps the last request and answers with its path.
class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() {
        m_server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            if (request.path == "/slow") {
                std::this_thread::sleep_for(std::chrono::milliseconds(40));
            }
            const std::scoped_lock lock(m_mutex);
            received = request;
            response.status = request.path == "/broken" ? 500 : 200;
            response.set_content(request.path, "text/plain");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~HttpClientTest() override {
        m_server.stop();
        m_thread.join();
    }

    HttpRequest Post(const std::string& path, HttpFields form = {}) const {
        return {fmt::format("http://127.0.0.1:{}{}", m_port, path),
                HttpMethod::Post,
                {{"Content-Type", "application/json"}},
                std::move(form)};
    }

    void Send(const Object& sender, HttpRequest request) {
        client.Send(sender, std::move(request), [this](const HttpResponse* response) {
            answers.push_back(response ? fmt::format("{} {}", response->status, response->body) : "none");
        });
    }

    void Exchange(HttpRequest request) {
        Send(owner, std::move(request));
        client.WaitUntilIdle();
    }

    HttpClient client;
    Object owner;
    httplib::Request received;
    std::vector<std::string> answers;

private:
    httplib::Server m_server;
    std::thread m_thread;
    std::mutex m_mutex;
    int m_port = 0;
};

TEST_F(HttpClientTest, FormTurnsMultipartAtTheFirstValueOfMoreThan256Characters) {
    std::string text = "a&b=c +";
    for (int count = 7; count < 256; ++count) {
        text += "é";
    }
    Exchange(Post("/form", {{"text", text}}));
    EXPECT_EQ(received.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(received.get_param_value("text"), text);

    Exchange(Post("/form", {{"short", "1"}, {"text", text + "x"}}));
    EXPECT_THAT(received.get_header_value("Content-Type"), StartsWith("multipart/form-data; boundary="));
    EXPECT_EQ(received.get_file_value("short").content, "1");
    EXPECT_EQ(received.get_file_value("text").content, text + "x");
}

TEST_F(HttpClientTest, WithoutAFormTheBodyAndItsTypeStand) {
    HttpRequest request = Post("/raw");
    request.body = "{}";
    request.headers.emplace_back("token", "abc\r\nInjected: yes");
    Exchange(request);

    EXPECT_EQ(received.body, "{}");
    EXPECT_EQ(received.get_header_value("Content-Type"), "application/json");
    EXPECT_FALSE(received.has_header("Injected"));
}

TEST_F(HttpClientTest, PollingNeverWaitsAndDeliversAnyStatus) {
    Send(owner, Post("/slow"));
    client.Poll();
    EXPECT_TRUE(answers.empty());

    Send(owner, Post("/broken"));
    while (!client.IsIdle()) {
        client.Poll();
    }
    EXPECT_THAT(answers, testing::UnorderedElementsAre("200 /slow", "500 /broken"));
}

TEST_F(HttpClientTest, LockstepAnswersInTheOrderOfSending) {
    client.SetLockstep(true);
    Send(owner, Post("/slow"));
    Send(owner, Post("/fast"));
    client.Poll();
    EXPECT_THAT(answers, ElementsAre("200 /slow", "200 /fast"));
}

TEST_F(HttpClientTest, ACompletionThatThrowsOrDestroysAnOwnerHarmsNoOther) {
    const ExpectedError thrown("careless");
    auto page = std::make_unique<Object>();
    client.Send(*page, Post("/first"), [&](const HttpResponse*) {
        page.reset();
        throw std::runtime_error("careless");
    });
    Send(*page, Post("/second"));
    Exchange(Post("/third"));
    EXPECT_THAT(answers, ElementsAre("200 /third"));
}

TEST_F(HttpClientTest, NoAnswerComesFromAClosedPortAFileOrWithoutANetwork) {
    Exchange({"http://127.0.0.1:1/"});
    Exchange({"file:///etc/hostname"});
    client.SetOffline(true);
    Exchange(Post("/reachable"));
    EXPECT_THAT(answers, ElementsAre("none", "none", "none"));
}

TEST(PermittedUrls, PlainHttpReachesThisMachineOnly) {
    for (const char* url :
         {"https://game.example", "http://127.0.0.1:80/v1", "http://localhost", "http://[::1]:9"}) {
        EXPECT_TRUE(IsPermittedUrl(url)) << url;
    }
    for (const char* url : {"", "game.example", "http://game.example", "http://127.0.0.1.game.example",
                            "http://localhost@game.example", "ftp://127.0.0.1"}) {
        EXPECT_FALSE(IsPermittedUrl(url)) << url;
    }
}

} // namespace
} // namespace Tavrelo
