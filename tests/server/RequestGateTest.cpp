#include "server/LocalServer.h"

#include "server/RequestGate.h"

#include "support/TempFolder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

#include <fmt/format.h>
#include <httplib.h>

namespace Tavrelo::Server {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr size_t LIMIT = 4 << 20;
constexpr const char* REFUSED = "\"isSuccess\":false";

// A connection that writes the request as a test gives it, from an address of this machine.
class Wire {
public:
    explicit Wire(int port, const char* from = "127.0.0.1") : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in source{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &source.sin_addr);
        EXPECT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&source), sizeof(source)), 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    }
    ~Wire() { close(m_socket); }

    int Socket() const { return m_socket; }

    void Send(std::string_view bytes) {
        EXPECT_EQ(send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }

    // What comes within that long, up to the end of the connection, or the first bytes if only some are
    // wanted.
    std::string Receive(int milliseconds = 5000, size_t wanted = SIZE_MAX) {
        std::string received;
        char buffer[4096];
        pollfd watched{.fd = m_socket, .events = POLLIN};
        while (received.size() < wanted && poll(&watched, 1, milliseconds) > 0) {
            const ssize_t read =
                recv(m_socket, buffer, std::min(sizeof(buffer), wanted - received.size()), 0);
            if (read <= 0) {
                break;
            }
            received.append(buffer, read);
        }
        return received;
    }

    // Whether the server ends the connection within that long, having sent nothing.
    bool Closed(int milliseconds) {
        pollfd watched{.fd = m_socket, .events = POLLIN};
        char byte = 0;
        return poll(&watched, 1, milliseconds) > 0 && recv(m_socket, &byte, 1, 0) <= 0;
    }

private:
    int m_socket;
};

class RequestGateTest : public testing::Test {
protected:
    std::string Head(std::string_view path, std::string_view more) const {
        return fmt::format("POST /v1{} HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                           "Content-Type: application/x-www-form-urlencoded\r\n{}\r\n",
                           path, more);
    }

    TempFolder folder;
    LocalServer server{ServerOptions{.dataFolder = folder.GetPath()}};
};

TEST_F(RequestGateTest, EachFramingIsReadAndHeldToTheLimit) {
    const std::string login = "deviceId=gate&manufacturer=test";
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {Head("/member/login", fmt::format("Content-Length: {}\r\n", login.size())) + login, "HTTP/1.1 200",
         "\"token\""},
        {Head("/member/login", "Transfer-Encoding: chunked\r\n") +
             fmt::format("4;note\r\n{}\r\n{:x}\r\n{}\r\n0\r\nTrailer: yes\r\n\r\n", login.substr(0, 4),
                         login.size() - 4, login.substr(4)),
         "HTTP/1.1 200", "\"token\""},
        {"GET /v1/invite?id=abc HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 200", "Open Lumfern"},
        // Refused from what the head or a chunk's size says, before the body comes.
        {Head("/member/login", fmt::format("Content-Length: {}\r\n", LIMIT + 1)), "HTTP/1.1 413", REFUSED},
        {Head("/member/login", "Content-Length: 18446744073709551615\r\n"), "HTTP/1.1 413", REFUSED},
        // A size that no count can hold is no size at all.
        {Head("/member/login", "Content-Length: 18446744073709551616\r\n"), "HTTP/1.1 400", REFUSED},
        {Head("/member/login", "Content-Length: 99999999999999999999999\r\n"), "HTTP/1.1 400", REFUSED},
        {Head("/member/login", "Transfer-Encoding: chunked\r\n") + fmt::format("{:x}\r\n", LIMIT + 1),
         "HTTP/1.1 413", REFUSED},
        {Head("/member/login", "Transfer-Encoding: chunked\r\n") + "ffffffffffffffffffffffff\r\n",
         "HTTP/1.1 400", REFUSED},
        // Sizes that would wrap the count of what came, however they are written.
        {Head("/member/login", "Transfer-Encoding: chunked\r\n") + "1\r\na\r\nffffffffffffffff\r\n",
         "HTTP/1.1 413", REFUSED},
        {Head("/member/login", "Transfer-Encoding: chunked\r\n") + "1;a=b\r\na\r\n" + std::string(200, '0') +
             "ffffffffffffffff;c=\"d\"\r\n",
         "HTTP/1.1 413", REFUSED},
        {Head("/member/login", "Transfer-Encoding: chunked\r\n") + std::string(100'000, '0'), "HTTP/1.1 400",
         REFUSED},
        {Head("/member/login", "Transfer-Encoding: chunked\r\n") + "1;" + std::string(100'000, 'x'),
         "HTTP/1.1 400", REFUSED},
        {Head("/member/login", "Transfer-Encoding: chunked\r\n") +
             fmt::format("{:0>40x}\r\n{}\r\n0\r\n\r\n", login.size(), login),
         "HTTP/1.1 200", "\"token\""},
        {Head("/member/login", "Transfer-Encoding: gzip, chunked\r\n") + "0\r\n\r\n", "HTTP/1.1 400",
         REFUSED},
        {Head("/member/login", "Transfer-Encoding: chunked\r\n") + "zz\r\n", "HTTP/1.1 400", REFUSED},
        {Head("/member/login", "Transfer-Encoding: gzip\r\n"), "HTTP/1.1 400", REFUSED},
        {Head("/member/login", "Content-Length: 3\r\nContent-Length: 4\r\n") + "abcd", "HTTP/1.1 400",
         REFUSED},
        {Head("/member/login", "Content-Length: -1\r\n"), "HTTP/1.1 400", REFUSED},
        {Head("/member/login", "No colon here\r\n"), "HTTP/1.1 400", REFUSED},
        // A body that the answering server would unpack past the limit, however its encoding is hidden.
        {Head("/member/login", "Content-Encoding: gzip\r\nContent-Length: 4\r\n") + "abcd", "HTTP/1.1 415",
         REFUSED},
        {Head("/member/login", "X-Note: a\nContent-Encoding: gzip\r\nContent-Length: 4\r\n") + "abcd",
         "HTTP/1.1 400", REFUSED},
        {Head("/member/login",
              fmt::format("X-Note: a\nContent-Length: 3\r\nContent-Length: {}\r\n", login.size())) +
             login,
         "HTTP/1.1 400", REFUSED},
        {"POST /v1/member/login HTTP/1.1\nContent-Encoding: gzip\r\nContent-Length: 4\r\n\r\nabcd",
         "HTTP/1.1 400", REFUSED},
        {"POST /v1/member/login HTTP/1.1\r\n" + std::string(70'000, 'x'), "HTTP/1.1 431", REFUSED},
    };
    for (const auto& [request, status, shows] : cases) {
        Wire wire(server.Port());
        wire.Send(request);
        const std::string answer = wire.Receive();
        EXPECT_THAT(answer, StartsWith(status)) << request.substr(0, 200);
        EXPECT_THAT(answer, HasSubstr(shows)) << request.substr(0, 200);
    }
}

// The parser takes a trailer whole and cannot hold a field of 64 KiB: each line is bounded before it is
// handed over, and the game goes on whatever the request.
TEST_F(RequestGateTest, ATrailerOrSizeLineLongerThanAnyClientSendsIsRefusedAndTheServerGoesOn) {
    const std::string login = "deviceId=gate&manufacturer=test";
    const auto trailed = [&](std::string_view trailer) {
        return Head("/member/login", "Transfer-Encoding: chunked\r\n") +
               fmt::format("{:x}\r\n{}\r\n0\r\n{}\r\n\r\n", login.size(), login, trailer);
    };
    const std::string requests[] = {
        trailed("X-Note: " + std::string(65'536, 'v')),
        trailed(std::string(65'536, 'n') + ": a"),
        trailed("X-Note: " + std::string(9'000, 'v')),
        Head("/member/login", "Transfer-Encoding: chunked\r\n") + "1;x=" + std::string(70'000, 'e') +
            "\r\na\r\n0\r\n\r\n",
    };
    for (const std::string& request : requests) {
        Wire wire(server.Port());
        wire.Send(request);
        EXPECT_THAT(wire.Receive(), StartsWith("HTTP/1.1 400")) << request.substr(request.size() - 100);
    }
    Wire wire(server.Port());
    wire.Send(trailed("X-Note: short"));
    EXPECT_THAT(wire.Receive(), HasSubstr("\"token\""));
}

TEST_F(RequestGateTest, ABodyOverTheLimitInManyChunksIsCutOffWhereItPassesIt) {
    Wire wire(server.Port());
    wire.Send(Head("/errorlog/submit", "Transfer-Encoding: chunked\r\n"));
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", 1 << 16, std::string(1 << 16, 'a'));
    for (size_t sent = 0; sent <= LIMIT; sent += 1 << 16) {
        wire.Send(chunk);
    }
    EXPECT_THAT(wire.Receive(), StartsWith("HTTP/1.1 413"));
}

TEST_F(RequestGateTest, AClientThatExpectsToContinueIsToldToBeforeItSendsTheBody) {
    const std::string login = "deviceId=gate&manufacturer=test";
    Wire wire(server.Port());
    wire.Send(
        Head("/member/login", fmt::format("Expect: 100-continue\r\nContent-Length: {}\r\n", login.size())));
    EXPECT_EQ(wire.Receive(5000, 25), "HTTP/1.1 100 Continue\r\n\r\n");
    wire.Send(login);
    const std::string answer = wire.Receive();
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(answer, HasSubstr("\"token\""));
}

// The server inside the game, which any user of the machine can reach, keeps no more of such a body than
// the limit before it refuses it.
TEST_F(RequestGateTest, AChunkSizeThatWouldWrapTheCountIsRefusedBeforeItsBytesAreKept) {
    Wire wire(server.Port());
    wire.Send(Head("/errorlog/submit", "Transfer-Encoding: chunked\r\n") + "1\r\na\r\nffffffffffffffff\r\n");
    const std::string part(1 << 16, 'a');
    pollfd answered{.fd = wire.Socket(), .events = POLLIN};
    size_t sent = 0;
    while (sent < 8 * LIMIT && poll(&answered, 1, 0) == 0) {
        wire.Send(part);
        sent += part.size();
    }
    EXPECT_THAT(wire.Receive(), StartsWith("HTTP/1.1 413"));
    // What the sockets between hold comes on top of the limit.
    EXPECT_LT(sent, 4 * LIMIT);
}

TEST_F(RequestGateTest, IdleConnectionsFromOneAddressKeepNoPlayerOfItOut) {
    std::vector<std::unique_ptr<Wire>> held;
    for (int at = 0; at < 300; ++at) {
        held.push_back(std::make_unique<Wire>(server.Port()));
        held.back()->Send("P");
    }
    const auto started = std::chrono::steady_clock::now();
    Wire wire(server.Port());
    wire.Send("GET /v1/invite?id=abc HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_THAT(wire.Receive(), StartsWith("HTTP/1.1 200"));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

// A gate of few connections, in front of a server whose one route answers when the test lets it.
class FullGateTest : public testing::Test {
protected:
    FullGateTest() {
        answering.Get("/held", [this](const httplib::Request&, httplib::Response& response) {
            letGo.wait();
            response.set_content("let go", "text/plain");
        });
        answering.Get("/at-once", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("at once", "text/plain");
        });
        answering.Post("/upload", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(fmt::format("took {}", request.body.size()), "text/plain");
        });
        answering.set_address_family(AF_UNIX);
        EXPECT_TRUE(answering.bind_to_port(socketPath, 1));
        listener = std::thread([this] { answering.listen_after_bind(); });
        while (!answering.is_running()) {
            std::this_thread::yield();
        }
        gate = std::make_unique<RequestGate>("127.0.0.1", 0, socketPath,
                                             GateLimits{.maxHeldBytes = 1 << 20, .connections = 4},
                                             [](int status) { return fmt::format("refused {}", status); });
    }
    ~FullGateTest() override {
        release.set_value();
        gate.reset();
        answering.stop();
        listener.join();
    }

    static std::string Get(std::string_view path) {
        return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", path);
    }
    static std::string Upload(size_t bytes, size_t sent) {
        return fmt::format("POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", bytes,
                           std::string(sent, 'a'));
    }

    TempFolder folder;
    std::string socketPath = (folder / "answers").string();
    std::promise<void> release;
    std::shared_future<void> letGo = release.get_future().share();
    httplib::Server answering;
    std::thread listener;
    std::unique_ptr<RequestGate> gate;
};

TEST_F(FullGateTest, AFullGateShedsTheOldestIdleConnectionForANewOne) {
    std::vector<std::unique_ptr<Wire>> idle;
    for (int at = 0; at < 4; ++at) {
        idle.push_back(std::make_unique<Wire>(gate->Port()));
        idle.back()->Send("G");
    }
    // Answered and still open, each newer than the idle ones.
    std::vector<std::unique_ptr<Wire>> answered;
    for (int at = 0; at < 3; ++at) {
        answered.push_back(std::make_unique<Wire>(gate->Port()));
        answered.back()->Send(Get("/at-once"));
        EXPECT_THAT(answered.back()->Receive(), HasSubstr("at once"));
    }
    EXPECT_TRUE(idle[0]->Closed(2000));
    EXPECT_TRUE(idle[2]->Closed(2000));
    EXPECT_FALSE(idle[3]->Closed(200));
}

TEST_F(FullGateTest, AGateFullOfRequestsBeingAnsweredTellsANewcomerToComeBack) {
    std::vector<std::unique_ptr<Wire>> waiting;
    for (int at = 0; at < 4; ++at) {
        waiting.push_back(std::make_unique<Wire>(gate->Port()));
        waiting.back()->Send(Get("/held"));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Wire newcomer(gate->Port());
    const std::string answer = newcomer.Receive();
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 503"));
    EXPECT_THAT(answer, HasSubstr("Retry-After: 1"));
    EXPECT_THAT(answer, HasSubstr("refused 503"));
    release.set_value();
    release = {};
    for (const auto& wire : waiting) {
        EXPECT_THAT(wire->Receive(), HasSubstr("let go"));
    }
}

TEST_F(FullGateTest, AnAddressThatOpensConnectionsWithoutEndShedsOnlyItsOwn) {
    std::vector<std::unique_ptr<Wire>> others;
    for (int at = 0; at < 2; ++at) {
        others.push_back(std::make_unique<Wire>(gate->Port(), "127.0.0.2"));
        others.back()->Send("G");
    }
    std::vector<std::unique_ptr<Wire>> crowd;
    for (int at = 0; at < 20; ++at) {
        crowd.push_back(std::make_unique<Wire>(gate->Port()));
        crowd.back()->Send("G");
    }
    EXPECT_TRUE(crowd[0]->Closed(2000));
    for (const auto& other : others) {
        other->Send(Get("/at-once").substr(1));
        EXPECT_THAT(other->Receive(), HasSubstr("at once"));
    }
}

TEST_F(FullGateTest, ARequestWhoseBytesAreComingIsNotShedForNewcomersThatSendNone) {
    Wire upload(gate->Port());
    upload.Send(Upload(100'000, 10'000));
    std::vector<std::unique_ptr<Wire>> newcomers;
    for (int piece = 0; piece < 9; ++piece) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        upload.Send(std::string(10'000, 'a'));
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        newcomers.push_back(std::make_unique<Wire>(gate->Port()));
    }
    upload.Send(std::string(10'000, 'a'));
    EXPECT_THAT(upload.Receive(), HasSubstr("took 100000"));
}

// A client may declare a body as long as it likes: what it holds of the gate is what it has sent.
TEST_F(FullGateTest, BodiesThatAreDeclaredAndNotSentHoldNothingOfTheGate) {
    std::vector<std::unique_ptr<Wire>> declaring;
    for (int at = 0; at < 3; ++at) {
        declaring.push_back(std::make_unique<Wire>(gate->Port()));
        declaring.back()->Send(Upload(300'000, 10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Wire upload(gate->Port(), "127.0.0.2");
    upload.Send(Upload(800'000, 800'000));
    EXPECT_THAT(upload.Receive(), HasSubstr("took 800000"));
}

TEST_F(FullGateTest, RequestsThatHoldMoreThanTheGateSparesGiveUpTheOneThatSentLeastLatelyFirst) {
    Wire largest(gate->Port());
    largest.Send(Upload(800'000, 700'000));
    // Long enough that what it sent counts for less than what the smaller one sends now.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    Wire smaller(gate->Port());
    smaller.Send(Upload(500'000, 400'000));
    EXPECT_THAT(largest.Receive(), StartsWith("HTTP/1.1 503"));
    smaller.Send(std::string(100'000, 'a'));
    EXPECT_THAT(smaller.Receive(), HasSubstr("took 500000"));
}

TEST_F(FullGateTest, AHeadOfMoreFieldsThanAnyClientSendsIsRefused) {
    std::string fields;
    for (int at = 0; at < 101; ++at) {
        fields += fmt::format("X-{}: a\r\n", at);
    }
    Wire wire(gate->Port());
    wire.Send("GET /at-once HTTP/1.1\r\n" + fields + "\r\n");
    EXPECT_THAT(wire.Receive(), StartsWith("HTTP/1.1 431"));
}

} // namespace
} // namespace Tavrelo::Server
