/*
 * Runs the client against an HTTP server in the same process and checks what arrives on both
 * sides. The server handlers store the last request in received, and the client's completions add
 * a line to answers. A completion runs while the test polls or waits, so most tests send, wait
 * until the client is idle and then compare the two. Two further tests check the rules for
 * addresses and URLs directly, without a server.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Object.h"
#include "support/ExpectedError.h"

#include <thread>

#include <arpa/inet.h>

#include <gmock/gmock.h>
#include <httplib.h>

namespace Tavrelo {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Talks to a real server on this machine, which keeps the last request and answers with its path.
class HttpClientTest : public testing::Test {
protected:
    // Binding comes before the thread starts, so m_port is known by the time a test builds a URL,
    // and a free port lets several runs share a machine.
    HttpClientTest() {
        m_server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            if (request.path == "/slow") {
                std::this_thread::sleep_for(std::chrono::milliseconds(40));
            }
            // The server may handle requests on several threads, so the lock keeps received whole.
            // The delay for /slow comes before it and so holds up no other request.
            const std::scoped_lock lock(m_mutex);
            received = request;
            response.status = request.path == "/broken" ? 500 : 200;
            // The body for /huge is one byte more than 64 MiB; other paths are echoed.
            response.set_content(request.path == "/huge" ? std::string((64 << 20) + 1, 'x') : request.path,
                                 "text/plain");
        });
        m_server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(m_mutex);
            received = request;
            response.set_content(request.path, "text/plain");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // A stop that came before the loop was running could leave the thread listening and the
        // destructor's join waiting.
        while (!m_server.is_running()) {
            std::this_thread::yield();
        }
    }

    // The loop has to stop before the join can return, and the thread must be joined before
    // m_thread goes, since destroying a joinable std::thread ends the process.
    ~HttpClientTest() override {
        m_server.stop();
        m_thread.join();
    }

    // Sets the JSON type on each request, so that a test can tell whether a form replaced it.
    HttpRequest Post(const std::string& path, HttpFields form = {}) const {
        return {fmt::format("http://127.0.0.1:{}{}", m_port, path),
                HttpMethod::Post,
                {{"Content-Type", "application/json"}},
                std::move(form)};
    }

    // Adds one line for each completion, such as "500 /broken", or "none" when the response is
    // null. The sender matters: once it is destroyed, its completions are dropped.
    void Send(const Object& sender, HttpRequest request) {
        client.Send(sender, std::move(request), [this](const HttpResponse* response) {
            answers.push_back(response ? fmt::format("{} {}", response->status, response->body) : "none");
        });
    }

    // Returns once the client is idle, so received and answers can then be read without the lock.
    void Exchange(HttpRequest request) {
        Send(owner, std::move(request));
        client.WaitUntilIdle();
    }

    int Port() const { return m_port; }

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
    // These 7 characters and 249 times "é" make 256 characters but 505 bytes, so the limit must
    // count characters. The signs at the start have a meaning in an encoded form and must come
    // back unchanged.
    std::string text = "a&b=c +";
    for (int count = 7; count < 256; ++count) {
        text += "é";
    }
    Exchange(Post("/form", {{"text", text}}));
    EXPECT_EQ(received.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(received.get_param_value("text"), text);

    // One character more, 257, turns the whole form into multipart, the short field included.
    Exchange(Post("/form", {{"short", "1"}, {"text", text + "x"}}));
    EXPECT_THAT(received.get_header_value("Content-Type"), StartsWith("multipart/form-data; boundary="));
    EXPECT_EQ(received.get_file_value("short").content, "1");
    EXPECT_EQ(received.get_file_value("text").content, text + "x");
}

TEST_F(HttpClientTest, WithoutAFormTheBodyAndItsTypeStand) {
    HttpRequest request = Post("/raw");
    request.body = "{}";
    // A line break inside a value must not begin a header of its own.
    request.headers.emplace_back("token", "abc\r\nInjected: yes");
    Exchange(request);

    EXPECT_EQ(received.body, "{}");
    EXPECT_EQ(received.get_header_value("Content-Type"), "application/json");
    EXPECT_FALSE(received.has_header("Injected"));
}

TEST_F(HttpClientTest, PollingNeverWaitsAndDeliversAnyStatus) {
    Send(owner, Post("/slow"));
    // The server holds /slow for 40 ms, so a Poll right after sending has to return empty-handed.
    client.Poll();
    EXPECT_TRUE(answers.empty());

    Send(owner, Post("/broken"));
    while (!client.IsIdle()) {
        client.Poll();
    }
    // Status 500 counts as an answer, not as null. The order is left open, because /broken can
    // overtake /slow.
    EXPECT_THAT(answers, testing::UnorderedElementsAre("200 /slow", "500 /broken"));
}

TEST_F(HttpClientTest, AnAnswerPastTheLargestArrivesAsTooLargeWithoutItsBody) {
    std::optional<HttpResponse> answer;
    client.Send(owner, Post("/huge"), [&answer](const HttpResponse* response) {
        // A failed ASSERT leaves just this lambda. The answer then stays empty, and the
        // ASSERT_TRUE below ends the test before it is read.
        ASSERT_NE(response, nullptr);
        answer = *response;
    });
    client.WaitUntilIdle();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->isTooLarge);
    EXPECT_EQ(answer->body, "");
    Exchange(Post("/fast"));
    EXPECT_THAT(answers, ElementsAre("200 /fast"));
}

TEST_F(HttpClientTest, LockstepAnswersInTheOrderOfSending) {
    client.SetLockstep(true);
    Send(owner, Post("/slow"));
    Send(owner, Post("/fast"));
    // A single Poll must bring both answers here, waiting for /slow, where without lockstep it
    // returns at once.
    client.Poll();
    EXPECT_THAT(answers, ElementsAre("200 /slow", "200 /fast"));
}

TEST_F(HttpClientTest, ACompletionThatThrowsOrDestroysAnOwnerHarmsNoOther) {
    const ExpectedError thrown("careless");
    auto page = std::make_unique<Object>();
    // The completion destroys its own sender and then throws. That also drops the answer to
    // /second, sent for the same page, while /third belongs to owner and still arrives.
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
    // The server is running and reachable, so this "none" comes from the offline switch alone.
    client.SetOffline(true);
    Exchange(Post("/reachable"));
    EXPECT_THAT(answers, ElementsAre("none", "none", "none"));
}

// A player's avatar address is fetched by every friend's phone, so it must not reach a service of the phone
// or of its network: by name or by number, before any packet leaves. The game's own server stays reachable.
TEST_F(HttpClientTest, AnAddressThatAnotherPlayerGaveReachesOnlyThePublicOrTheTrustedHost) {
    const std::string own = fmt::format("http://127.0.0.1:{}", Port());
    const auto othersAddress = [](std::string url, std::string trusted = {}) {
        HttpRequest request{std::move(url)};
        request.isOthersAddress = true;
        request.trustedOrigin = std::move(trusted);
        return request;
    };
    Exchange(othersAddress(own + "/picture.png"));
    Exchange(othersAddress(fmt::format("http://localhost:{}/picture.png", Port())));
    // The same loopback address written as an IPv6 one, which must be recognised by the IPv4 part
    // inside.
    Exchange(othersAddress(fmt::format("http://[::ffff:127.0.0.1]:{}/picture.png", Port())));
    // An origin includes its port, so trusting the next port does not open this one.
    Exchange(othersAddress(own + "/picture.png", fmt::format("http://127.0.0.1:{}", Port() + 1)));
    // A file URL is refused even when it equals the trusted origin.
    Exchange(othersAddress("file:///etc/hostname", "file:///etc/hostname"));
    EXPECT_THAT(answers, ElementsAre("none", "none", "none", "none", "none"));
    // An empty path shows that no request reached the server, not merely that the answers were
    // withheld.
    EXPECT_EQ(received.path, "");

    answers.clear();
    // A trusted origin may end in a slash, and the scheme is compared without regard to case. The
    // last request is not marked as another's address, so no such limit applies to it.
    Exchange(othersAddress(own + "/picture.png", own + "/"));
    Exchange(othersAddress(fmt::format("HTTP://127.0.0.1:{}/upper.png", Port()), own));
    Exchange(Post("/the-server-itself"));
    EXPECT_THAT(answers, ElementsAre("200 /picture.png", "200 /upper.png", "200 /the-server-itself"));
}

TEST(PublicAddresses, OnlyHostsOfTheOpenInternetArePublic) {
    const auto isPublic = [](const char* text) {
        sockaddr_in6 v6{.sin6_family = AF_INET6};
        sockaddr_in v4{.sin_family = AF_INET};
        // inet_pton returns 1 only for text in the family asked for, so whatever is not IPv4 is
        // tried as IPv6. The family field tells the callee which structure lies behind the
        // reference.
        if (inet_pton(AF_INET, text, &v4.sin_addr) == 1) {
            return IsPublicAddress(reinterpret_cast<const sockaddr&>(v4));
        }
        EXPECT_EQ(inet_pton(AF_INET6, text, &v6.sin6_addr), 1) << text;
        return IsPublicAddress(reinterpret_cast<const sockaddr&>(v6));
    };
    // Some of these lie just past a reserved block, to catch a range taken too wide. The NAT64 and
    // 6to4 forms are judged by the IPv4 address they carry: 808:808 is four bytes of 8.
    for (const char* address : {"93.184.215.14", "8.8.8.8", "172.32.0.1", "100.128.0.1", "2606:4700::1111",
                                "::ffff:93.184.215.14", "64:ff9b::808:808", "2002:5db8:d70e::1"}) {
        EXPECT_TRUE(isPublic(address)) << address;
    }
    // Both ends of some ranges appear, and private addresses wrapped in IPv6: a00:1 holds the
    // bytes 10, 0, 0 and 1.
    for (const char* address : {"127.0.0.1",
                                "127.255.0.9",
                                "0.0.0.0",
                                "10.1.2.3",
                                "172.16.0.1",
                                "172.31.255.255",
                                "192.168.1.1",
                                "169.254.169.254",
                                "100.64.0.1",
                                "192.0.0.8",
                                "192.0.2.1",
                                "198.18.0.1",
                                "198.51.100.7",
                                "203.0.113.9",
                                "224.0.0.251",
                                "239.255.255.250",
                                "240.0.0.1",
                                "255.255.255.255",
                                "::",
                                "::1",
                                "::ffff:127.0.0.1",
                                "::ffff:10.0.0.1",
                                "64:ff9b::a00:1",
                                "2002:0a00:0001::1",
                                "fe80::1",
                                "fc00::1",
                                "fd12:3456::1",
                                "ff02::1",
                                "2001:db8::1",
                                "2001::1",
                                "100::1",
                                "::127.0.0.1"}) {
        EXPECT_FALSE(isPublic(address)) << address;
    }
}

TEST(PermittedUrls, PlainHttpReachesThisMachineOnly) {
    for (const char* url :
         {"https://game.example", "http://127.0.0.1:80/v1", "http://localhost", "http://[::1]:9"}) {
        EXPECT_TRUE(IsPermittedUrl(url)) << url;
    }
    // The host must match as a whole: one of these merely begins with the loopback number, and in
    // another localhost is the user name before the @.
    for (const char* url : {"", "game.example", "http://game.example", "http://127.0.0.1.game.example",
                            "http://localhost@game.example", "ftp://127.0.0.1"}) {
        EXPECT_FALSE(IsPermittedUrl(url)) << url;
    }
}

} // namespace
} // namespace Tavrelo
