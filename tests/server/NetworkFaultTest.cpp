/*
 * Breaks the exchange between the game and a real server with a proxy on plain sockets, and checks
 * what the player sees of it: an alert with a retry at login, a quiet end of the waiting on a
 * backup. A test names a fault and a path prefix with Do, and the proxy's acceptor thread looks
 * them up for each request it has read. Requests are served one after another, but a stalled or
 * trickled one is set aside so that it does not hold up the next. The server starts before the
 * proxy, which keeps its port.
 */
#include "app/AppTest.h"
#include "app/rules/SettingActions.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "framework/LocalizationService.h"
#include "soak/process/ServerProcess.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace Tavrelo::Game {
namespace {

// What the network or the server's front does to a request.
enum class Fault {
    None,
    // The connection is reset before anything is answered.
    Reset,
    // The answer stops half-way.
    Cut,
    // A proxy's error page in place of the answer.
    Page,
    // The server's own refusal while it is too busy.
    Busy,
    // Nothing comes back, and the connection stays open.
    Stall,
    // The answer comes a few bytes a second.
    Trickle,
};

// Stands between the game and a real server, one connection to a request, and does a fault to the requests
// whose path begins so.
class FaultProxy {
public:
    // Port 0 lets the system choose a free port, which getsockname then writes back into the
    // address. The acceptor starts last, when the listener and the port are ready.
    explicit FaultProxy(int serverPort) : m_serverPort(serverPort) {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof(address);
        if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(m_listener, 16) != 0 ||
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("the proxy cannot listen");
        }
        m_port = ntohs(address.sin_port);
        m_acceptor = std::thread([this] { AcceptAll(); });
    }
    // m_stopping is set before shutdown wakes the waiting accept, so the loop ends instead of
    // accepting again. The acceptor is joined before m_trickles and m_held are walked, because it
    // is the one that adds to them. A trickle sees m_stopping after its present gap of 250
    // milliseconds.
    ~FaultProxy() {
        m_stopping = true;
        shutdown(m_listener, SHUT_RDWR);
        m_acceptor.join();
        for (std::thread& trickle : m_trickles) {
            trickle.join();
        }
        for (const int client : m_held) {
            close(client);
        }
        close(m_listener);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", m_port); }

    // Both change under one lock, so no request is judged by a new fault and an old prefix. An
    // empty prefix fits every path. A request already taken up keeps its fault.
    void Do(Fault fault, std::string pathPrefix) {
        const std::lock_guard lock(m_mutex);
        m_fault = fault;
        m_pathPrefix = std::move(pathPrefix);
    }

private:
    void AcceptAll() {
        while (!m_stopping) {
            const int client = accept(m_listener, nullptr, nullptr);
            if (client >= 0) {
                Serve(client);
            }
        }
    }

    // Runs on the acceptor thread. The connection is closed at the end unless it is handed on, a
    // stalled one to m_held and a trickled one to its thread.
    void Serve(int client) {
        const std::string request = ReadRequest(client);
        // In "POST /v1/member/login HTTP/1.1" the spaces are at 4 and 21, so the path is the 16
        // characters from 5 on. An empty request has no space: npos + 1 wraps to 0, and the path
        // is empty.
        const std::size_t pathStart = request.find(' ') + 1;
        const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
        Fault fault = Fault::None;
        {
            const std::lock_guard lock(m_mutex);
            if (path.starts_with(m_pathPrefix)) {
                fault = m_fault;
            }
        }
        if (fault == Fault::Reset) {
            // With a linger time of 0, the close below sends a reset instead of ending the
            // connection in the ordinary way.
            const linger abrupt{.l_onoff = 1, .l_linger = 0};
            setsockopt(client, SOL_SOCKET, SO_LINGER, &abrupt, sizeof(abrupt));
        } else if (fault == Fault::Page) {
            Send(client, Answer(502, "text/html", "<html><body><h1>502 Bad Gateway</h1></body></html>"));
        } else if (fault == Fault::Busy) {
            Send(client, Answer(503, "application/json",
                                R"({"isSuccess":false,"errorCode":503,"errorMessage":"Too busy"})"));
        } else if (fault == Fault::Stall) {
            // Left open until the destructor, since a close would tell the game that no answer is
            // coming.
            m_held.push_back(client);
            return;
        } else if (fault == Fault::Trickle) {
            // Forward runs here, before the thread starts, so the server has already carried the
            // request out and only the way back is slow.
            m_trickles.emplace_back([this, client, answer = Forward(request)] { Trickle(client, answer); });
            return;
        } else {
            // A cut request has been carried out by the server as well. If Forward gives nothing,
            // no byte is sent and the game just sees the connection close.
            const std::string answer = Forward(request);
            Send(client, fault == Fault::Cut ? answer.substr(0, answer.size() / 2) : answer);
        }
        close(client);
    }

    void Trickle(int client, const std::string& answer) const {
        // This makes 4 bytes a second, so an answer of 200 bytes takes 50 seconds. As bytes keep
        // arriving, a limit on silence would not end the wait; it takes a limit on the whole
        // answer.
        constexpr auto BYTE_GAP = std::chrono::milliseconds(250);
        for (std::size_t sent = 0; sent < answer.size() && !m_stopping; ++sent) {
            // MSG_NOSIGNAL makes writing to a client that has gone an error instead of a SIGPIPE,
            // which would end the test program.
            if (send(client, answer.data() + sent, 1, MSG_NOSIGNAL) != 1) {
                break;
            }
            std::this_thread::sleep_for(BYTE_GAP);
        }
        close(client);
    }

    // The length is that of the body, so the game gets a complete answer and judges it by its
    // content.
    static std::string Answer(int status, std::string_view type, std::string_view body) {
        return fmt::format(
            "HTTP/1.1 {} Fault\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
            status, type, body.size(), body);
    }

    // The whole request, by its Content-Length.
    static std::string ReadRequest(int client) {
        std::string request;
        char buffer[65536];
        // Stays npos until the end of the head has come, since the length is not known before.
        std::size_t wanted = std::string::npos;
        while (wanted == std::string::npos || request.size() < wanted) {
            const ssize_t count = recv(client, buffer, sizeof(buffer), 0);
            if (count <= 0) {
                break;
            }
            request.append(buffer, count);
            const std::size_t headEnd = request.find("\r\n\r\n");
            if (wanted == std::string::npos && headEnd != std::string::npos) {
                const std::size_t field = ToLower(request.substr(0, headEnd)).find("content-length:");
                const std::size_t length =
                    field == std::string::npos ? 0 : std::stoul(request.substr(field + 15, headEnd));
                // The 4 are the bytes of the blank line. With the head ending at 180 and a length
                // of 42, 226 bytes are wanted; without the field, the request ends with its head.
                wanted = headEnd + 4 + length;
            }
        }
        return request;
    }

    // Empty when the server does not answer, as when it is stopped.
    std::string Forward(const std::string& request) const {
        const int server = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<std::uint16_t>(m_serverPort)),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        std::string answer;
        if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
            Send(server, request);
            char buffer[65536];
            // Reads until the server closes the connection, not by the answer's length, so it
            // relies on the server closing after each answer.
            for (ssize_t count; (count = recv(server, buffer, sizeof(buffer), 0)) > 0;) {
                answer.append(buffer, count);
            }
        }
        close(server);
        return answer;
    }

    // One send may take fewer bytes than offered, so the rest is offered again. A receiver that
    // has gone ends it quietly.
    static void Send(int socket, std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) {
                return;
            }
            bytes.remove_prefix(sent);
        }
    }

    int m_serverPort;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping = false;
    std::mutex m_mutex;
    Fault m_fault = Fault::None;
    std::string m_pathPrefix;
    // The acceptor alone adds to this and to m_trickles, and the destructor reads them after
    // joining it, so neither needs the mutex.
    std::vector<int> m_held;
    std::vector<std::thread> m_trickles;
    std::thread m_acceptor;
};

// The game against a lumfern-server of its own, through the proxy.
class NetworkFaults : public AppTest {
protected:
    // The game is not started here, so a test can set a fault before its first launch.
    void SetUp() override {
        server.Start();
        proxy = std::make_unique<FaultProxy>(server.Port());
        options.server = proxy->Url();
    }
    void TearDown() override {
        AppTest::TearDown();
        proxy.reset();
        server.Stop();
    }

    Soak::ServerProcess server{SERVER_PROGRAM, folder / "server", folder / "server.log"};
    std::unique_ptr<FaultProxy> proxy;
};

// What came back is told as it came, and no answer in the player's language.
TEST_F(NetworkFaults, ALoginThatFailsOffersARetryUntilTheServerIsBack) {
    Start();
    const std::string unreachable = Tr("alert.connectionerror.desc");
    for (const auto& [fault, detail] :
         std::vector<std::pair<Fault, std::string>>{{Fault::Reset, unreachable},
                                                    {Fault::Cut, unreachable},
                                                    {Fault::Page, "Error: Response Data is not json"},
                                                    {Fault::Busy, "Too busy"}}) {
        proxy->Do(fault, "/v1/member/login");
        Launch();
        RunLoading();
        ASSERT_FALSE(IsAtHome());
        EXPECT_EQ(Alert().Get<std::string>("Detail"), detail) << static_cast<int>(fault);
    }

    proxy->Do(Fault::None, "");
    // The proxy still accepts but has nothing to pass on. The alert turns from "Too busy" to the
    // connection text, which shows that the retry was made. The server must then come back on the
    // port that the proxy knows.
    server.Stop();
    PressAlert("LeftAction");
    RunLoading();
    EXPECT_EQ(Alert().Get<std::string>("Detail"), unreachable);
    server.Start();
    PressAlert("LeftAction");
    RunLoading();
    EXPECT_TRUE(IsAtHome());
    EXPECT_FALSE(IsAlertOpen());
}

TEST_F(NetworkFaults, AStalledLoginOffersTheRetryWhileThePlayerStillWaits) {
    constexpr auto LONGEST_WAIT = std::chrono::seconds(20);
    for (const Fault fault : {Fault::Stall, Fault::Trickle}) {
        proxy->Do(fault, "/v1/member/login");
        Launch();
        App().appModel().isShowGDRPAlert = true;
        // As on a phone, the frames go on while the answer is awaited.
        HttpClient::Instance().SetLockstep(false);
        const auto sent = std::chrono::steady_clock::now();
        // An alert that comes too early is wrong as well: none may show in these 360 frames.
        RunFrames(6 * 60);
        EXPECT_FALSE(IsAlertOpen()) << static_cast<int>(fault);

        // Gives up after 40 seconds, twice the limit, so a login that never ends fails the check
        // below instead of hanging the test.
        while (!IsAlertOpen() && std::chrono::steady_clock::now() - sent < 2 * LONGEST_WAIT) {
            RunFrames(10);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - sent, LONGEST_WAIT) << static_cast<int>(fault);
        EXPECT_EQ(Alert().Get<std::string>("Detail"), Tr("alert.connectionerror.desc"));
    }

    proxy->Do(Fault::None, "");
    // The client is one shared instance, so the setting is put back before the retry.
    HttpClient::Instance().SetLockstep(true);
    PressAlert("LeftAction");
    RunLoading();
    EXPECT_TRUE(IsAtHome());
}

// Every page that waits on an answer behind its busy sign ends the same way as this one.
// A backup that fails ends its waiting and says nothing, as the settings have it.
TEST_F(NetworkFaults, AStalledBackupEndsItsWaitingBeforeThePlayerGivesUp) {
    Start();
    for (const Fault fault : {Fault::Stall, Fault::Trickle}) {
        proxy->Do(fault, "/v1/member/update");
        const auto sent = std::chrono::steady_clock::now();
        SettingActions::BackUp();
        // Here the frames wait for the answer, unlike in the login test above, so five are enough
        // and the time measured is the client's own waiting.
        RunFrames(5);
        EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(20))
            << static_cast<int>(fault);
        EXPECT_FALSE(IsOpen(UIType::WaitingIndicatorCanvas));
        EXPECT_FALSE(IsAlertOpen());
    }
}

TEST_F(NetworkFaults, ABackupThatIsLostOnTheWayEndsItsWaitingAndTheNextGoesThrough) {
    Start();
    const DateTime lastBackup = Model().BackupTimeServerUTC;
    // No answer at all, or a page that is no JSON.
    for (const Fault fault : {Fault::Reset, Fault::Cut, Fault::Page}) {
        // With Cut the server has received the backup, but the game has not heard so, and its
        // backup time must stay as it was, just as for the other two.
        proxy->Do(fault, "/v1/member/update");
        SettingActions::BackUp();
        RunFrames(5);
        EXPECT_FALSE(IsOpen(UIType::WaitingIndicatorCanvas)) << static_cast<int>(fault);
        EXPECT_FALSE(IsAlertOpen()) << static_cast<int>(fault);
        EXPECT_EQ(Model().BackupTimeServerUTC, lastBackup);
    }

    proxy->Do(Fault::None, "");
    SettingActions::BackUp();
    RunFrames(5);
    EXPECT_FALSE(IsAlertOpen());
    EXPECT_GT(Model().BackupTimeServerUTC, lastBackup);
}

} // namespace
} // namespace Tavrelo::Game
