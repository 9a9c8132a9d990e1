// The gate in front of the server, pressed where its limits are: requests formed to break its parser, at a
// lumfern-server and at the real game's own, one address that churns connections faster than players open
// them, connections that declare large bodies and send a byte now and then, and mutated requests by the
// thousand. Honest players of the attacker's own address and of another send meanwhile, and what they got is
// the round's figure.
#include "soak/attacks/AttackCase.h"
#include "soak/attacks/Wire.h"
#include "soak/process/ChildProcess.h"

#include "engine/core/Files.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/format.h>

namespace Tavrelo::Soak {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The attacker's address, and another of this machine's own for the players who are not behind it.
constexpr const char* ATTACKER = "127.0.0.1";
constexpr const char* OTHER = "127.0.0.2";

double SecondsSince(Clock::time_point start) {
    return Seconds(Clock::now() - start).count();
}

// A connection to the server from that address, which sends and reads as the case likes.
class Line {
public:
    // An abrupt one ends with a reset, as an attacker's own would, so that what it leaves of the machine's
    // ports for a while does not slow the attacker down.
    Line(int port, const char* from, bool blocking = true, bool abrupt = false) {
        m_socket = socket(AF_INET, SOCK_STREAM | (blocking ? 0 : SOCK_NONBLOCK), 0);
        // The port is chosen on connecting, where it need be free only toward the server.
        const int yes = 1;
        setsockopt(m_socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof(yes));
        if (abrupt) {
            const linger reset{.l_onoff = 1, .l_linger = 0};
            setsockopt(m_socket, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
        }
        sockaddr_in source{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &source.sin_addr);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        inet_pton(AF_INET, ATTACKER, &address.sin_addr);
        if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr*>(&source), sizeof(source)) != 0 ||
            (connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 &&
             errno != EINPROGRESS)) {
            if (m_socket >= 0) {
                close(m_socket);
            }
            m_socket = -1;
        }
    }
    Line(const Line&) = delete;
    ~Line() {
        if (m_socket >= 0) {
            close(m_socket);
        }
    }

    bool IsOpen() const { return m_socket >= 0; }

    bool Send(std::string_view bytes, double seconds = 10) {
        const auto until = Clock::now() + Seconds(seconds);
        while (m_socket >= 0 && !bytes.empty()) {
            pollfd watched{.fd = m_socket, .events = POLLOUT};
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
            if (wait <= 0 || poll(&watched, 1, static_cast<int>(wait)) <= 0 ||
                (watched.revents & (POLLERR | POLLHUP))) {
                return false;
            }
            const ssize_t sent = send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0 && errno != EAGAIN && errno != EINTR) {
                return false;
            }
            bytes.remove_prefix(std::max<ssize_t>(sent, 0));
        }
        return m_socket >= 0;
    }

    void EndSending() { shutdown(m_socket, SHUT_WR); }

    // What the server sends until it closes or that long has passed.
    std::string Receive(double seconds) {
        std::string received;
        const auto until = Clock::now() + Seconds(seconds);
        char buffer[16384];
        while (m_socket >= 0) {
            pollfd watched{.fd = m_socket, .events = POLLIN};
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
            if (wait <= 0 || poll(&watched, 1, static_cast<int>(wait)) <= 0) {
                break;
            }
            const ssize_t read = recv(m_socket, buffer, sizeof(buffer), MSG_DONTWAIT);
            if (read <= 0) {
                break;
            }
            received.append(buffer, read);
        }
        return received;
    }

private:
    int m_socket = -1;
};

std::string FormRequest(std::string_view path, std::string_view body, std::string_view token = {}) {
    return fmt::format("POST /v1{} HTTP/1.1\r\nHost: 127.0.0.1\r\nlanguage: en\r\n{}"
                       "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                       path, token.empty() ? "" : fmt::format("token: {}\r\n", token), body.size(), body);
}

// A backup of a garden whose record is that many bytes, as the game uploads it: in the parts of a form.
std::string GardenUpload(size_t bytes, std::string_view token) {
    constexpr std::string_view BOUNDARY = "garden-upload-boundary";
    const std::string body =
        fmt::format("--{0}\r\nContent-Disposition: form-data; name=\"forced\"\r\n\r\nFalse\r\n"
                    "--{0}\r\nContent-Disposition: form-data; name=\"gameData\"\r\n\r\n"
                    "{{\"FileVersion\":1,\"Notes\":\"{1}\"}}\r\n--{0}--\r\n",
                    BOUNDARY, std::string(bytes, 'a'));
    return fmt::format("POST /v1/member/update HTTP/1.1\r\nHost: 127.0.0.1\r\nlanguage: en\r\ntoken: {}\r\n"
                       "Content-Type: multipart/form-data; boundary={}\r\nContent-Length: {}\r\n\r\n{}",
                       token, BOUNDARY, body.size(), body);
}

// What honest players got: the server's success, or its refusal (200), the gate's (503), or nothing (0).
struct Tally {
    std::atomic<int> sent = 0;
    std::atomic<int> answered = 0;
    // The first status that was not a success.
    std::atomic<int> other = -1;

    // A success of at least that many bytes, as a login that carries a garden back.
    void Add(const std::string& answer, size_t least = 0) {
        const int status = StatusOf(answer);
        const bool success =
            status == 200 && answer.find("\"isSuccess\":true") != std::string::npos && answer.size() >= least;
        ++sent;
        answered += success ? 1 : 0;
        int none = -1;
        if (!success) {
            other.compare_exchange_strong(none, status);
        }
    }
    std::string Said() const {
        return other < 0 ? fmt::format("{} of {}", answered.load(), sent.load())
                         : fmt::format("{} of {} (else {})", answered.load(), sent.load(), other.load());
    }
    bool Whole() const { return sent > 0 && answered == sent; }
};

// Sends the request in pieces spread over that long, as a phone on a slow line uploads a garden.
std::string SendSpread(int port, const char* from, const std::string& request, double seconds) {
    Line line(port, from);
    constexpr int PIECES = 16;
    const size_t piece = request.size() / PIECES + 1;
    for (size_t at = 0; at < request.size(); at += piece) {
        if (!line.Send(std::string_view(request).substr(at, piece))) {
            return {};
        }
        std::this_thread::sleep_for(Seconds(seconds / PIECES));
    }
    return line.Receive(20);
}

// Connects, says nothing for that long, then logs in, as the member of that id if one is given: the answer
// whole, or empty when none came.
std::string LoginAnswer(int port, const char* from, const std::string& device, double pause,
                        const std::string& id = {}) {
    Line line(port, from);
    std::this_thread::sleep_for(Seconds(pause));
    if (!line.Send(FormRequest("/member/login", fmt::format("deviceId={}&manufacturer=soak&uuid={}&id={}",
                                                            device, device, id)))) {
        return {};
    }
    return line.Receive(20);
}

// A new player logged in at once from that address, or one of no token when it was not answered.
Player LogInFrom(int port, const char* from, const std::string& device) {
    const std::string answer = LoginAnswer(port, from, device, 0);
    const size_t body = answer.find("\r\n\r\n");
    if (StatusOf(answer) != 200 || body == std::string::npos) {
        return {};
    }
    const auto envelope = nlohmann::json::parse(answer.substr(body + 4), nullptr, false);
    if (!envelope.is_object() || !envelope.contains("data") || !envelope["data"].is_object()) {
        return {};
    }
    const nlohmann::json& data = envelope["data"];
    try {
        return {.id = data.value("member", nlohmann::json::object()).value("id", ""),
                .token = data.value("token", "")};
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

// One address that opens connections at that rate and sends nothing on them, keeping as many as it may open,
// for as long as it is let.
class Churner {
public:
    Churner(int port, int perSecond, size_t kept) : m_thread([=, this] { Churn(port, perSecond, kept); }) {}
    ~Churner() {
        m_churning = false;
        m_thread.join();
    }
    int Opened() const { return m_opened; }
    // How many it opened a second, as it went.
    double PerSecond() const { return m_opened / SecondsSince(m_started); }

private:
    void Churn(int port, int perSecond, size_t kept) {
        std::deque<std::unique_ptr<Line>> held;
        constexpr double MOST_SECONDS = 60;
        while (m_churning && SecondsSince(m_started) < MOST_SECONDS) {
            const int due = static_cast<int>(SecondsSince(m_started) * perSecond) - m_tried;
            for (int at = 0; at < due; ++at) {
                held.push_back(std::make_unique<Line>(port, ATTACKER, false, true));
                m_opened += held.back()->IsOpen() ? 1 : 0;
                ++m_tried;
                if (held.size() > kept) {
                    held.pop_front();
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    const Clock::time_point m_started = Clock::now();
    std::atomic<bool> m_churning = true;
    std::atomic<int> m_opened = 0;
    int m_tried = 0;
    std::thread m_thread;
};

// Starts the server with the open-file limit that a shell of few descriptors would give it.
std::unique_ptr<ServerProcess> StartWithFewFiles(AttackRound& round, const std::string& name, rlim_t files) {
    rlimit before{};
    getrlimit(RLIMIT_NOFILE, &before);
    rlimit few = before;
    few.rlim_cur = std::min(files, before.rlim_max);
    setrlimit(RLIMIT_NOFILE, &few);
    std::unique_ptr<ServerProcess> server;
    try {
        server = round.StartServer(name);
    } catch (...) {
        setrlimit(RLIMIT_NOFILE, &before);
        throw;
    }
    setrlimit(RLIMIT_NOFILE, &before);
    return server;
}

// Honest players of both addresses while an attacker presses: uploads spread over a few seconds, and logins
// sent a while after they connect. Prints what each got, and gives the faults.
struct Honest {
    Tally uploads[2];
    Tally logins[2];
};

void PlayHonest(int port, Honest& honest, int rounds, size_t uploadBytes, double uploadSeconds,
                double loginPause) {
    const char* addresses[] = {ATTACKER, OTHER};
    for (int turn = 0; turn < rounds; ++turn) {
        std::vector<std::thread> players;
        for (int side = 0; side < 2; ++side) {
            players.emplace_back([&, side, turn] {
                const Player player =
                    LogInFrom(port, addresses[side], fmt::format("honest-{}-{}-{}", side, turn, uploadBytes));
                honest.uploads[side].Add(player.token.empty()
                                             ? std::string()
                                             : SendSpread(port, addresses[side],
                                                          GardenUpload(uploadBytes, player.token),
                                                          uploadSeconds));
            });
            players.emplace_back([&, side, turn] {
                honest.logins[side].Add(
                    LoginAnswer(port, addresses[side], fmt::format("late-{}-{}", side, turn), loginPause));
            });
        }
        for (std::thread& player : players) {
            player.join();
        }
    }
}

void Report(AttackRound& round, const std::string& name, const Honest& honest, const ServerProcess& server) {
    const char* sides[] = {"own", "other"};
    for (int side = 0; side < 2; ++side) {
        round.Figure(fmt::format("{}_uploads_{}_answered", name, sides[side]), honest.uploads[side].answered);
        round.Figure(fmt::format("{}_uploads_{}_sent", name, sides[side]), honest.uploads[side].sent);
        round.Figure(fmt::format("{}_logins_{}_answered", name, sides[side]), honest.logins[side].answered);
        round.Figure(fmt::format("{}_logins_{}_sent", name, sides[side]), honest.logins[side].sent);
    }
    round.Figure(name + "_peak_memory_mb", PeakMemoryMegabytes(server.Id()));
}

// A chunked login whose trailer holds one field of that name and value.
std::string TrailedLogin(std::string_view name, std::string_view value) {
    const std::string fields = "deviceId=trailed&manufacturer=soak&uuid=trailed";
    return fmt::format("POST /v1/member/login HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                       "Content-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n\r\n"
                       "{:x}\r\n{}\r\n0\r\n{}: {}\r\n\r\n",
                       fields.size(), fields, name, value);
}

// Trailers and size lines of every length about the parser's own bound on a field: each is refused or
// answered, and the server goes on.
void PlayLongTrailers(AttackRound& round) {
    const auto server = round.StartServer("long-trailers");
    const std::string name(65'536, 'n');
    const std::string value(65'536, 'v');
    const std::pair<std::string, std::string> trailers[] = {
        {"X-Note", value},
        {name, "a"},
        {"X-Note", std::string(65'534, 'v')},
        {std::string(65'533, 'n'), "a"},
        {"X-Note", std::string(1 << 20, 'v')},
        {"X-Note", "a"},
    };
    int refused = 0;
    for (const auto& [field, text] : trailers) {
        Line line(server->Port(), ATTACKER);
        line.Send(TrailedLogin(field, text), 5);
        const int status = StatusOf(line.Receive(10));
        refused += status == 400 ? 1 : 0;
        if (status != 200 && status != 400) {
            throw AttackFault(fmt::format("a login with a trailer field of {} and {} bytes was answered {}",
                                          field.size(), text.size(), status));
        }
        LogIn(server->Port(), "after-a-trailer");
    }
    // A chunk's size line whose extension runs on past what any line is given.
    Line line(server->Port(), ATTACKER);
    line.Send("POST /v1/member/login HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n1;x=" +
                  std::string(70'000, 'e') + "\r\na\r\n0\r\n\r\n",
              5);
    if (const int status = StatusOf(line.Receive(10)); status != 400) {
        throw AttackFault(fmt::format("a chunk size line of 70,000 bytes was answered {}", status));
    }
    round.Figure("long_trailers_refused", refused);
    LogIn(server->Port(), "after-the-trailers");
}

// Honest requests, mutated at random: bytes changed, runs of line ends, colons or letters put in, pieces
// taken out or repeated, the end cut off. Whatever each is answered, the server answers a login after them.
void PlayMutatedRequests(AttackRound& round) {
    const auto server = round.StartServer("mutated");
    const int port = server->Port();
    const std::string body = "deviceId=mutant&manufacturer=soak&uuid=mutant";
    const std::string seeds[] = {
        FormRequest("/member/login", body),
        "POST /v1/member/login HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nExpect: 100-continue\r\n\r\n" +
            fmt::format("{:x};a=b\r\n{}\r\n0\r\nX-Trailer: a\r\n\r\n", body.size(), body),
        "GET /v1/invite?id=abc HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n",
    };
    const unsigned seed = 37;
    std::mt19937 random(seed);
    const auto below = [&](size_t bound) {
        return std::uniform_int_distribution<size_t>(0, bound - 1)(random);
    };
    const std::string inserts[] = {"\r\n",
                                   "\n",
                                   "\r",
                                   ":",
                                   " ",
                                   "\t",
                                   ";",
                                   "0",
                                   "f",
                                   std::string(1, '\0'),
                                   "\r\n\r\n",
                                   "Transfer-Encoding: chunked\r\n",
                                   "Content-Length: 99999999\r\n"};
    const int cases = round.Full() ? 20000 : 3000;
    std::map<int, int> statuses;
    const auto started = Clock::now();
    for (int at = 0; at < cases; ++at) {
        std::string request = seeds[below(std::size(seeds))];
        const size_t mutations = 1 + below(4);
        for (size_t m = 0; m < mutations && !request.empty(); ++m) {
            const size_t where = below(request.size());
            switch (below(6)) {
            case 0:
                request[where] = static_cast<char>(below(256));
                break;
            case 1:
                request.insert(where, inserts[below(std::size(inserts))]);
                break;
            case 2:
                request.insert(where, std::string(below(4) == 0 ? 70'000 : below(300), "aA:\r\n"[below(5)]));
                break;
            case 3:
                request.erase(where, below(20));
                break;
            case 4:
                request.insert(where, request.substr(where, below(200)));
                break;
            default:
                request.resize(where);
            }
        }
        Line line(port, ATTACKER);
        line.Send(request, 5);
        line.EndSending();
        ++statuses[StatusOf(line.Receive(10))];
        if (at % 100 == 99) {
            try {
                LogIn(port, "between-mutants");
            } catch (const AttackFault& fault) {
                throw AttackFault(
                    fmt::format("after {} mutated requests (seed {}), {}", at + 1, seed, fault.what()));
            }
        }
    }
    round.Figure("mutated_requests", cases);
    round.Figure("mutated_requests_seconds", SecondsSince(started));
    round.Figure("mutated_requests_refused_400", statuses[400]);
    round.Figure("mutated_requests_answered_200", statuses[200]);
    round.Figure("mutated_peak_memory_mb", PeakMemoryMegabytes(server->Id()));
    LogIn(port, "after-the-mutants");
}

// One address churns idle connections, first at a rate a script keeps up, then, at full length, as fast as it
// can: players of another address lose nothing, and a request whose bytes are coming is never shed for one
// whose are not. The fastest churn is more than a server built with the sanitizers keeps up with, so the
// short round, which is played under them too, keeps to the first rate.
void PlayChurned(AttackRound& round, const std::string& name, std::unique_ptr<ServerProcess> server) {
    const int port = server->Port();
    Honest honest;
    const std::vector<int> rates = round.Full() ? std::vector{2'000, 20'000} : std::vector{2'000};
    for (const int rate : rates) {
        const Churner churner(port, rate, 6'000);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        PlayHonest(port, honest, round.Full() ? 4 : 1, 512 << 10, 4, 0.3);
        round.Figure(fmt::format("{}_{}_opened", name, rate), churner.Opened());
        round.Figure(fmt::format("{}_{}_opened_per_second", name, rate), churner.PerSecond());
    }
    Report(round, name, honest, *server);
    if (!honest.uploads[0].Whole() || !honest.uploads[1].Whole() || !honest.logins[1].Whole()) {
        throw AttackFault(fmt::format("while one address churned connections, uploads of its own got {} and "
                                      "of another {}; logins of another got {}",
                                      honest.uploads[0].Said(), honest.uploads[1].Said(),
                                      honest.logins[1].Said()));
    }
}

void PlayChurnedConnections(AttackRound& round) {
    PlayChurned(round, "churned", round.StartServer("churned"));
}

// The same on a server started where a shell allows few descriptors: it takes what the system allows.
void PlayChurnedWithFewFiles(AttackRound& round) {
    PlayChurned(round, "churned_few_files", StartWithFewFiles(round, "churned-few-files", 256));
}

// Connections that each declare a body a little under the limit of one field, and send a byte every two
// seconds: what they hold is what they sent, so honest uploads and the logins of large gardens go on.
void PlayDeclaredBodies(AttackRound& round) {
    const auto server = round.StartServer("declared-bodies");
    const int port = server->Port();
    constexpr int DECLARING = 2'200;
    std::vector<std::unique_ptr<Line>> declaring;
    for (int at = 0; at < DECLARING; ++at) {
        declaring.push_back(std::make_unique<Line>(port, ATTACKER));
        declaring.back()->Send(
            "POST /v1/member/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 61440\r\n\r\n");
    }
    std::atomic<bool> trickling = true;
    std::thread trickler([&] {
        const auto started = Clock::now();
        while (trickling && SecondsSince(started) < 120) {
            for (const auto& line : declaring) {
                line->Send("a", 0.01);
            }
            for (int at = 0; at < 20 && trickling; ++at) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
    });
    Honest honest;
    PlayHonest(port, honest, round.Full() ? 4 : 1, 600 << 10, 2, 0.1);
    PlayHonest(port, honest, 1, 64 << 10, 1, 0.1);
    // The login of a player whose garden is large carries it back whole.
    for (int side = 0; side < 2; ++side) {
        const char* from = side == 0 ? ATTACKER : OTHER;
        const std::string device = fmt::format("large-garden-{}", side);
        const Player player = LogInFrom(port, from, device);
        honest.uploads[side].Add(SendSpread(port, from, GardenUpload(600 << 10, player.token), 1));
        honest.logins[side].Add(LoginAnswer(port, from, device, 0, player.id), 600 << 10);
    }
    trickling = false;
    trickler.join();
    Report(round, "declared_bodies", honest, *server);
    const bool whole = honest.uploads[0].Whole() && honest.uploads[1].Whole() && honest.logins[0].Whole() &&
                       honest.logins[1].Whole();
    if (!whole) {
        throw AttackFault(
            fmt::format("while {} connections declared bodies of 60 KiB, uploads of their address "
                        "got {} and of another {}; logins {} and {}",
                        DECLARING, honest.uploads[0].Said(), honest.uploads[1].Said(),
                        honest.logins[0].Said(), honest.logins[1].Said()));
    }
}

// The port on which that process listens over TCP, or 0 while it listens on none.
int ListeningPort(pid_t process) {
    std::set<std::string> sockets;
    std::error_code missing;
    for (const auto& entry :
         std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", process), missing)) {
        const std::string target = std::filesystem::read_symlink(entry.path(), missing).string();
        if (target.starts_with("socket:[")) {
            sockets.insert(target.substr(8, target.size() - 9));
        }
    }
    std::ifstream table(fmt::format("/proc/{}/net/tcp", process));
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, user, timeout, inode;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> user >> timeout >>
            inode;
        constexpr std::string_view LISTENING = "0A";
        if (state == LISTENING && sockets.contains(inode) && local.find(':') != std::string::npos) {
            return std::stoi(local.substr(local.find(':') + 1), nullptr, 16);
        }
    }
    return 0;
}

// The real game with no server named runs its own, which any user of the phone's machine can reach: the
// longest trailers reach it while the player plays, are refused, and the game plays on to its end.
void PlayTrailersAtTheGamesOwnServer(AttackRound& round) {
    const auto server = round.StartServer("game-own-server");
    const Path phone = server->DataFolder().parent_path() / "phone";
    const Path scenario = phone.parent_path() / "phone.scenario";
    const Path log = phone.parent_path() / "phone.log";
    // Long enough on the game's own clock to be reached while it plays, then a launch anew.
    if (!Files::Write(scenario, "until-home\nwait 20h\nrestart\nuntil-home\n")) {
        throw AttackFault("the scenario cannot be written");
    }
    const Path driver = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "lumfern-drive";
    ChildProcess game({driver.string(), "--no-shots", "--data-dir", phone.string(), scenario.string()}, log);
    int port = 0;
    for (const auto started = Clock::now(); port == 0 && SecondsSince(started) < 60 && !game.Wait(0.05);) {
        port = ListeningPort(game.Id());
    }
    if (port == 0) {
        throw AttackFault("the game's own server was not reached while the game played");
    }
    int refused = 0;
    for (const auto& [name, value] : {std::pair{std::string("X-Note"), std::string(65'536, 'v')},
                                      std::pair{std::string(65'536, 'n'), std::string("a")}}) {
        Line line(port, ATTACKER);
        line.Send(TrailedLogin(name, value), 5);
        refused += StatusOf(line.Receive(10)) == 400 ? 1 : 0;
    }
    const std::optional<int> status = game.Wait(240);
    if (refused != 2 || status != 0) {
        const std::string said = Files::Read(log).value_or("");
        throw AttackFault(
            fmt::format("the game's own server refused {} of 2 long trailers, and the game {}: {}", refused,
                        status ? DescribeStatus(*status) : "did not end",
                        said.substr(said.size() > 600 ? said.size() - 600 : 0)));
    }
    round.Figure("game_own_server_trailers_refused", refused);
}

const RegisterAttack longTrailers("gate-long-trailers", PlayLongTrailers);
const RegisterAttack gameTrailers("gate-game-trailers", PlayTrailersAtTheGamesOwnServer);
const RegisterAttack mutated("gate-mutated-requests", PlayMutatedRequests);
const RegisterAttack churned("gate-churned-connections", PlayChurnedConnections);
const RegisterAttack churnedFewFiles("gate-churned-few-files", PlayChurnedWithFewFiles);
const RegisterAttack declaredBodies("gate-declared-bodies", PlayDeclaredBodies);

} // namespace
} // namespace Tavrelo::Soak
