#include "server/LocalServer.h"

#include "support/TempFolder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

namespace Tavrelo::Server {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr size_t LIMIT = 4 << 20;
constexpr const char* REFUSED = "\"isSuccess\":false";

// A connection that writes the request as a test gives it.
class Wire {
public:
    explicit Wire(int port) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    }
    ~Wire() { close(m_socket); }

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
        {Head("/member/login", "Content-Length: 99999999999999999999999\r\n"), "HTTP/1.1 413", REFUSED},
        {Head("/member/login", "Transfer-Encoding: chunked\r\n") + fmt::format("{:x}\r\n", LIMIT + 1),
         "HTTP/1.1 413", REFUSED},
        {Head("/member/login", "Transfer-Encoding: chunked\r\n") + "ffffffffffffffffffffffff\r\n",
         "HTTP/1.1 413", REFUSED},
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

TEST_F(RequestGateTest, OneAddressMayHoldOnlySoManyConnections) {
    std::vector<std::unique_ptr<Wire>> held;
    for (int at = 0; at < 32; ++at) {
        held.push_back(std::make_unique<Wire>(server.Port()));
        held.back()->Send("P");
    }
    // The gate takes them in the order they came; the last shows that it has seen them all.
    Wire over(server.Port());
    EXPECT_TRUE(over.Closed(2000));
    held.clear();
    for (int attempt = 0; attempt < 100; ++attempt) {
        Wire wire(server.Port());
        wire.Send("GET /v1/invite?id=abc HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        if (!wire.Receive().empty()) {
            return;
        }
    }
    ADD_FAILURE() << "no connection is taken once the held ones have closed";
}

} // namespace
} // namespace Tavrelo::Server
