#include "server/RequestGate.h"

#include "server/RequestGateReader.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

namespace Tavrelo::Server {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Moment = SteadyClock::time_point;

constexpr size_t READ_BYTES = 64 << 10;
// After a refusal, what the client still sends is read for this long, so that the refusal reaches it.
constexpr double DRAIN_SECONDS = 2;
// The answering server's own time for one request.
constexpr double PASS_SECONDS = 60;
// How soon the answering server's full queue, or the process's want of descriptors, is tried again.
constexpr double CONNECT_AGAIN_SECONDS = 0.002;
constexpr double ACCEPT_PAUSE_SECONDS = 0.1;

Moment After(Moment from, double seconds) {
    return from + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
}

const char* Reason(int status) {
    switch (status) {
    case 413:
        return "Payload Too Large";
    case 415:
        return "Unsupported Media Type";
    case 431:
        return "Request Header Fields Too Large";
    case 503:
        return "Service Unavailable";
    default:
        return "Bad Request";
    }
}

enum class Stage { Reading, Passing, Answering, Draining };

// Shed first when the gate is full: connections that have sent no whole request, or have been answered.
bool IsSheddable(Stage stage) {
    return stage == Stage::Reading || stage == Stage::Draining;
}

// The connections that the gate may hold at once, within the descriptors that the process may open: each
// takes one for its client and one for the answering server, which takes a third. The process may open as
// many as the system lets it, rather than the few that a shell starts it with.
int ConnectionBound(int wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) {
        return wanted;
    }
    constexpr rlim_t KEPT_FOR_THE_REST = 64;
    const rlim_t spare =
        files.rlim_cur > 2 * KEPT_FOR_THE_REST ? files.rlim_cur - KEPT_FOR_THE_REST : KEPT_FOR_THE_REST;
    return static_cast<int>(std::min<rlim_t>(wanted, spare / 3));
}

// The address that a client connects from, as its bytes, an IPv4 one the same however it is written.
std::string AddressOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) {
        const auto& in = reinterpret_cast<const sockaddr_in&>(address).sin_addr;
        return {reinterpret_cast<const char*>(&in), sizeof(in)};
    }
    if (address.ss_family == AF_INET6) {
        const auto& in = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
        if (IN6_IS_ADDR_V4MAPPED(&in)) {
            return {reinterpret_cast<const char*>(&in) + 12, 4};
        }
        return {reinterpret_cast<const char*>(&in), sizeof(in)};
    }
    return {};
}

// How long what a client has sent counts for how fast it sends: its weight falls by e in that time.
constexpr double PACE_SECONDS = 1;

// The pace of a client that has sent that many bytes more, at that many seconds from the gate's start.
double PaceAfter(double pace, double seconds, size_t bytes) {
    const double weighed = std::isinf(pace) ? 0 : std::exp(pace - seconds / PACE_SECONDS);
    return std::log(weighed + static_cast<double>(bytes)) + seconds / PACE_SECONDS;
}

} // namespace

struct RequestGate::Connection {
    int client = -1;
    std::string address;
    // Its address's share of the gate, which lasts while the address has a connection.
    Share* share = nullptr;
    // The order in which the connections came, which settles a tie.
    uint64_t arrival = 0;
    // Whether it is among its share's connections that may be shed.
    bool listed = false;
    Moment started;
    // When the client last sent a byte, or connected.
    Moment heard;
    // How fast it sends lately: the logarithm of the bytes it has sent, each weighed by its age, plus the
    // seconds from the gate's start to its last bytes over PACE_SECONDS. Two paces so compare as the
    // weighed bytes would at any moment, with no sum that grows without end; one that sent nothing is the
    // slowest of all.
    double pace = -std::numeric_limits<double>::infinity();
    Stage stage = Stage::Reading;
    Moment until;
    std::unique_ptr<RequestReader> reader;
    // What its request and its answer hold of the gate's memory, as last counted.
    size_t held = 0;
    int answering = -1;
    bool passed = false;
    // To the answering server while passing, then to the client.
    std::string out;
    size_t written = 0;
};

// What the connections of one address hold of the gate between them. Those that may be shed are kept in the
// order of shedding, so that a full gate finds the first at once however many connections it holds.
struct RequestGate::Share {
    // The one that has sent least lately first, of those alike the one heard from longest ago, then the
    // oldest.
    struct SheddingOrder {
        bool operator()(const Connection* a, const Connection* b) const {
            return std::tie(a->pace, a->heard, a->arrival) < std::tie(b->pace, b->heard, b->arrival);
        }
    };

    int connections = 0;
    size_t held = 0;
    std::set<Connection*, SheddingOrder> sheddable;
};

RequestGate::RequestGate(const std::string& host, int port, std::string answeringSocket, GateLimits limits,
                         Refusal refusal)
    : m_limits(limits),
      m_connectionBound(ConnectionBound(limits.connections)),
      m_refusal(std::move(refusal)),
      m_answeringSocket(std::move(answeringSocket)) {
    addrinfo hints{
        .ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || !found) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", host, port));
    }
    m_listener = socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Without SO_REUSEPORT, so that a second server cannot share the port and half of the players.
    const int yes = 1;
    setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    const bool listening = m_listener >= 0 && bind(m_listener, found->ai_addr, found->ai_addrlen) == 0 &&
                           listen(m_listener, SOMAXCONN) == 0;
    freeaddrinfo(found);
    sockaddr_storage address{};
    socklen_t size = sizeof(address);
    if (!listening || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        close(m_listener);
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", host, port));
    }
    m_port = ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(address).sin6_port
                                                 : reinterpret_cast<sockaddr_in&>(address).sin_port);
    m_thread = std::thread([this] { Run(); });
}

RequestGate::~RequestGate() {
    const char stop = 0;
    [[maybe_unused]] const ssize_t told = write(m_wake[1], &stop, 1);
    m_thread.join();
    close(m_listener);
    close(m_wake[0]);
    close(m_wake[1]);
}

void RequestGate::Run() {
    const Moment begun = SteadyClock::now();
    std::vector<std::unique_ptr<Connection>> connections;
    int open = 0;
    size_t held = 0;
    std::unordered_map<std::string, Share> shares;
    // The addresses by how many connections each holds, so that a full gate finds the most crowded at once.
    std::set<std::pair<int, Share*>> crowding;
    uint64_t arrivals = 0;
    // While the process may open no more descriptors, the listener is left for a while rather than asked
    // again at once.
    Moment acceptAgain = SteadyClock::now();

    const auto unlist = [&](Connection& c) {
        if (c.listed) {
            c.share->sheddable.erase(&c);
            c.listed = false;
        }
    };
    const auto list = [&](Connection& c) {
        if (c.client >= 0 && !c.listed && IsSheddable(c.stage)) {
            c.share->sheddable.insert(&c);
            c.listed = true;
        }
    };
    const auto recount = [&](Share& share, int change) {
        crowding.erase({share.connections, &share});
        share.connections += change;
        if (share.connections > 0) {
            crowding.emplace(share.connections, &share);
        }
    };

    const auto finish = [&](Connection& c) {
        if (c.client < 0) {
            return;
        }
        unlist(c);
        close(c.client);
        if (c.answering >= 0) {
            close(c.answering);
        }
        c.client = c.answering = -1;
        c.reader.reset();
        c.out.clear();
        c.out.shrink_to_fit();
        held -= c.held;
        c.share->held -= c.held;
        recount(*c.share, -1);
        if (c.share->connections == 0) {
            shares.erase(c.address);
        }
        c.share = nullptr;
        c.held = 0;
        --open;
    };
    const auto answer = [&](Connection& c, std::string text) {
        unlist(c);
        if (c.answering >= 0) {
            close(c.answering);
            c.answering = -1;
        }
        c.reader.reset();
        c.out = std::move(text);
        c.written = 0;
        c.stage = Stage::Answering;
        c.until = After(SteadyClock::now(), m_limits.answerSeconds);
    };
    const auto refuse = [&](Connection& c, int status) {
        const std::string body = m_refusal(status);
        answer(c, fmt::format("HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
                              "Connection: close\r\n\r\n{}",
                              status, Reason(status), body.size(), body));
    };

    // Connecting to a local socket fails at once while its listener's queue is full, and is tried again on
    // the next turn: waiting for it would hold up every other connection.
    const auto connectAnswering = [&](Connection& c) {
        c.answering = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_un address{.sun_family = AF_UNIX};
        m_answeringSocket.copy(address.sun_path, sizeof(address.sun_path) - 1);
        if (c.answering >= 0 &&
            connect(c.answering, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
            return;
        }
        const bool queueFull = c.answering >= 0 && errno == EAGAIN;
        if (c.answering >= 0) {
            close(c.answering);
            c.answering = -1;
        }
        if (!queueFull) {
            refuse(c, 503);
        }
    };

    const auto pass = [&](Connection& c) {
        unlist(c);
        c.out = c.reader->Passed();
        c.reader.reset();
        c.written = 0;
        c.stage = Stage::Passing;
        c.until = After(SteadyClock::now(), PASS_SECONDS);
        connectAnswering(c);
    };

    const auto readClient = [&](Connection& c) {
        char buffer[READ_BYTES];
        const ssize_t read = recv(c.client, buffer, sizeof(buffer), MSG_DONTWAIT);
        if (read < 0 && (errno == EAGAIN || errno == EINTR)) {
            return;
        }
        if (read <= 0) {
            finish(c);
            return;
        }
        unlist(c);
        c.heard = SteadyClock::now();
        c.pace = PaceAfter(c.pace, std::chrono::duration<double>(c.heard - begun).count(), read);
        list(c);
        if (c.stage == Stage::Draining) {
            return;
        }
        const int result = c.reader->Take(std::string_view(buffer, read));
        if (c.reader->TakeContinue()) {
            constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
            [[maybe_unused]] const ssize_t sent =
                send(c.client, CONTINUE.data(), CONTINUE.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        if (c.reader->HeadRead()) {
            c.until = After(c.started, m_limits.requestSeconds);
        }
        if (result == RequestReader::WHOLE) {
            pass(c);
        } else if (result != RequestReader::MORE) {
            refuse(c, result);
        }
    };

    const auto writeOut = [&](Connection& c, int socket) {
        const ssize_t sent =
            send(socket, c.out.data() + c.written, c.out.size() - c.written, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        }
        c.written += std::max<ssize_t>(sent, 0);
        return true;
    };

    const auto serveAnswering = [&](Connection& c, short events) {
        if (!c.passed) {
            int failure = 0;
            socklen_t size = sizeof(failure);
            getsockopt(c.answering, SOL_SOCKET, SO_ERROR, &failure, &size);
            if (failure != 0 || !writeOut(c, c.answering)) {
                refuse(c, 503);
            } else if (c.written == c.out.size()) {
                // Not shut for writing: the server would take that for a client that has gone.
                c.out.clear();
                c.out.shrink_to_fit();
                c.passed = true;
            }
            return;
        }
        if (!(events & (POLLIN | POLLHUP | POLLERR))) {
            return;
        }
        char buffer[READ_BYTES];
        const ssize_t read = recv(c.answering, buffer, sizeof(buffer), MSG_DONTWAIT);
        if (read > 0) {
            c.out.append(buffer, read);
        } else if (read == 0 || (errno != EAGAIN && errno != EINTR)) {
            if (c.out.empty()) {
                refuse(c, 503);
            } else {
                answer(c, std::move(c.out));
            }
        }
    };

    // Tells a client that came while the gate is full to come back. What it has sent already is read first,
    // since closing a socket with bytes unread would reset the connection before the client reads this.
    const auto turnAway = [&](int client) {
        char unread[READ_BYTES];
        while (recv(client, unread, sizeof(unread), MSG_DONTWAIT) == sizeof(unread)) {
        }
        const std::string body = m_refusal(503);
        const std::string text =
            fmt::format("HTTP/1.1 503 {}\r\nContent-Type: application/json\r\n"
                        "Content-Length: {}\r\nRetry-After: 1\r\nConnection: close\r\n\r\n{}",
                        Reason(503), body.size(), body);
        [[maybe_unused]] const ssize_t sent =
            send(client, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        shutdown(client, SHUT_WR);
        close(client);
    };

    // A full gate makes room for a newcomer by shedding a connection that has sent no whole request or has
    // been answered, the one of its address that has sent least lately: of the newcomer's own address when
    // that holds its share of the room already, else of the address that holds the most. So however many
    // connections one address opens, idles or trickles, it crowds out no other, a player who sends a request
    // at once is read, and a request whose bytes are coming is never shed for one whose are not.
    const auto makeRoom = [&](const std::string& newcomer) {
        const auto mine = shares.find(newcomer);
        const size_t addresses = shares.size() + (mine == shares.end() ? 1 : 0);
        const int fairShare = std::max(1, static_cast<int>(m_connectionBound / addresses));
        Connection* victim = nullptr;
        if (mine != shares.end() && mine->second.connections >= fairShare) {
            victim = mine->second.sheddable.empty() ? nullptr : *mine->second.sheddable.begin();
        } else {
            for (auto crowded = crowding.rbegin(); crowded != crowding.rend() && !victim; ++crowded) {
                const auto& sheddable = crowded->second->sheddable;
                victim = sheddable.empty() ? nullptr : *sheddable.begin();
            }
        }
        if (!victim) {
            return false;
        }
        finish(*victim);
        return true;
    };

    const auto count = [&](Connection& c) {
        const size_t now = (c.reader ? c.reader->HeldBytes() : 0) + c.out.capacity();
        held = held - c.held + now;
        c.share->held = c.share->held - c.held + now;
        c.held = now;
    };

    // Of one address's connections that hold what they pass on or answer, the one that sent least lately.
    const auto slowestHolding = [&](const Share& share) {
        Connection* slowest = nullptr;
        for (const auto& c : connections) {
            if (c->client >= 0 && c->held > 0 && c->share == &share &&
                (!slowest || c->pace < slowest->pace)) {
                slowest = c.get();
            }
        }
        return slowest;
    };

    // Past the budget, the address that holds the most gives up what it holds, its request that has sent
    // least lately first: refused if it is still coming, else dropped. So an attacker's many requests give
    // way before an honest player's one large upload, which could be sent again if it had to go.
    const auto keepToBudget = [&] {
        while (held > m_limits.maxHeldBytes) {
            Share& largest = std::ranges::max_element(shares, {}, [](const auto& entry) {
                                 return entry.second.held;
                             })->second;
            const auto reading = std::ranges::find_if(largest.sheddable, [](const Connection* c) {
                return c->stage == Stage::Reading && c->held > 0;
            });
            Connection* victim = reading != largest.sheddable.end() ? *reading : slowestHolding(largest);
            if (!victim) {
                return;
            }
            Connection& c = *victim;
            const size_t before = c.held;
            if (c.stage == Stage::Reading) {
                refuse(c, 503);
                count(c);
            } else {
                finish(c);
            }
            if (c.held >= before) {
                return;
            }
        }
    };

    const auto take = [&](int client, std::string address) -> Connection* {
        if (open >= m_connectionBound && !makeRoom(address)) {
            turnAway(client);
            return nullptr;
        }
        const int yes = 1;
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
        auto connection = std::make_unique<Connection>();
        connection->client = client;
        connection->address = std::move(address);
        connection->started = connection->heard = SteadyClock::now();
        connection->until = After(connection->started, m_limits.headSeconds);
        connection->reader = std::make_unique<RequestReader>(m_limits.maxHeadBytes, m_limits.maxBodyBytes);
        connection->arrival = arrivals++;
        connections.push_back(std::move(connection));
        Connection& c = *connections.back();
        c.share = &shares[c.address];
        recount(*c.share, 1);
        list(c);
        ++open;
        return &c;
    };

    const auto serve = [&](Connection& c, short events, bool answeringSide) {
        if (answeringSide) {
            serveAnswering(c, events);
        } else if (c.stage == Stage::Answering) {
            if (!writeOut(c, c.client)) {
                finish(c);
            } else if (c.written == c.out.size()) {
                shutdown(c.client, SHUT_WR);
                c.out.clear();
                c.out.shrink_to_fit();
                c.stage = Stage::Draining;
                c.until = After(SteadyClock::now(), DRAIN_SECONDS);
                list(c);
            }
        } else {
            readClient(c);
        }
        if (c.client >= 0) {
            count(c);
            keepToBudget();
        }
    };

    // Whatever one connection brings about ends it alone: refused while its request is being read, else
    // closed.
    const auto serveAlone = [&](Connection& c, short events, bool answeringSide) {
        try {
            serve(c, events, answeringSide);
        } catch (const std::exception&) {
            try {
                if (c.client >= 0 && c.stage == Stage::Reading) {
                    refuse(c, 400);
                    count(c);
                } else if (c.client >= 0) {
                    finish(c);
                }
            } catch (const std::exception&) {
                finish(c);
            }
        }
    };

    const auto accept = [&] {
        while (true) {
            sockaddr_storage from{};
            socklen_t fromSize = sizeof(from);
            const int client = accept4(m_listener, reinterpret_cast<sockaddr*>(&from), &fromSize,
                                       SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (client < 0) {
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                    acceptAgain = After(SteadyClock::now(), ACCEPT_PAUSE_SECONDS);
                }
                return;
            }
            Connection* taken = nullptr;
            try {
                taken = take(client, AddressOf(from));
            } catch (const std::exception&) {
                // What could not be made for it is refused to it alone.
                close(client);
            }
            // What it sent with its connection is read at once, so that it counts before the next newcomer
            // looks for what to shed.
            if (taken) {
                serveAlone(*taken, POLLIN, false);
            }
        }
    };

    std::vector<pollfd> watched;
    // For each watched socket after the first two, its connection, and whether it is the answering one.
    std::vector<std::pair<Connection*, bool>> owners;
    while (true) {
        const Moment turn = SteadyClock::now();
        const bool accepting = turn >= acceptAgain;
        watched.assign({{.fd = m_wake[0], .events = POLLIN},
                        {.fd = m_listener, .events = short(accepting ? POLLIN : 0)}});
        owners.clear();
        Moment next = accepting ? After(turn, 1) : acceptAgain;
        for (const auto& c : connections) {
            if (c->client >= 0 && c->stage == Stage::Passing && c->answering < 0) {
                connectAnswering(*c);
            }
            if (c->client < 0) {
                continue;
            }
            next = std::min(next, c->until);
            if (c->stage == Stage::Passing && c->answering < 0) {
                next = std::min(next, After(turn, CONNECT_AGAIN_SECONDS));
            } else if (c->stage == Stage::Passing) {
                watched.push_back({.fd = c->answering, .events = short(c->passed ? POLLIN : POLLOUT)});
                owners.emplace_back(c.get(), true);
            } else {
                watched.push_back(
                    {.fd = c->client, .events = short(c->stage == Stage::Answering ? POLLOUT : POLLIN)});
                owners.emplace_back(c.get(), false);
            }
        }
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - SteadyClock::now()).count();
        if (poll(watched.data(), watched.size(), static_cast<int>(std::max<long>(wait, 0))) < 0 &&
            errno != EINTR) {
            break;
        }
        if (watched[0].revents) {
            break;
        }
        for (size_t at = 2; at < watched.size(); ++at) {
            Connection& c = *owners[at - 2].first;
            const short events = watched[at].revents;
            if (!events || c.client < 0) {
                continue;
            }
            serveAlone(c, events, owners[at - 2].second);
        }
        const Moment now = SteadyClock::now();
        for (const auto& c : connections) {
            if (c->client >= 0 && now >= c->until) {
                finish(*c);
            }
        }
        std::erase_if(connections, [](const auto& c) { return c->client < 0; });
        if (watched[1].revents) {
            accept();
        }
    }
    for (const auto& c : connections) {
        finish(*c);
    }
}

} // namespace Tavrelo::Server
