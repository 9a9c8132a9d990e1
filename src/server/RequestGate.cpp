#include "server/RequestGate.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace Tavrelo::Server {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Moment = SteadyClock::time_point;

constexpr size_t READ_BYTES = 64 << 10;
constexpr size_t MAX_LINE_BYTES = 1024;
// After a refusal, what the client still sends is read for this long, so that the refusal reaches it.
constexpr double DRAIN_SECONDS = 2;
// The answering server's own time for one request.
constexpr double PASS_SECONDS = 60;

Moment After(Moment from, double seconds) {
    return from + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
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

// What a request's framing allows: 0 while more is to come, else a refusal's status or 200 when it is whole.
constexpr int MORE = 0;
constexpr int WHOLE = 200;

} // namespace

struct RequestGate::Connection {
    int client = -1;
    std::string peer;
    Moment started;
    Stage stage = Stage::Reading;
    Moment until;
    // What came and is not yet read: the head, then the body's bytes.
    std::string received;
    bool headRead = false;
    std::string head;
    bool chunked = false;
    size_t length = 0;
    // The chunked body: what is left of the chunk at hand, or where between chunks the reading stands.
    enum class Chunk { Size, Data, End, Trailer } chunk = Chunk::Size;
    size_t chunkLeft = 0;
    std::string body;
    int answering = -1;
    bool passed = false;
    // To the answering server while passing, then to the client.
    std::string out;
    size_t written = 0;
};

RequestGate::RequestGate(const std::string& host, int port, std::string answeringSocket, GateLimits limits,
                         Refusal refusal)
    : m_limits(limits), m_refusal(std::move(refusal)), m_answeringSocket(std::move(answeringSocket)) {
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
    std::vector<std::unique_ptr<Connection>> connections;
    std::map<std::string, int> perPeer;

    const auto finish = [&](Connection& c) {
        close(c.client);
        if (c.answering >= 0) {
            close(c.answering);
        }
        c.client = c.answering = -1;
        if (--perPeer[c.peer] == 0) {
            perPeer.erase(c.peer);
        }
    };
    const auto answer = [&](Connection& c, std::string text) {
        if (c.answering >= 0) {
            close(c.answering);
            c.answering = -1;
        }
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

    // Takes the head apart: the framing is the gate's, and what is passed on says its length instead.
    const auto readHead = [&](Connection& c, std::string_view head) {
        bool hasLength = false;
        bool expectsContinue = false;
        const auto isWholeLine = [](std::string_view line) {
            return line.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
        };
        size_t lineEnd = head.find("\r\n");
        if (!isWholeLine(head.substr(0, lineEnd))) {
            return 400;
        }
        c.head = std::string(head.substr(0, lineEnd)) + "\r\n";
        // The head ends with its last line's end.
        while (lineEnd + 2 < head.size()) {
            const size_t start = lineEnd + 2;
            lineEnd = std::min(head.find("\r\n", start), head.size());
            const std::string_view line = head.substr(start, lineEnd - start);
            const size_t colon = line.find(':');
            // The answering server would take a lone line end for the end of a line, and read a header that
            // the gate did not.
            if (colon == std::string_view::npos || colon == 0 || !isWholeLine(line)) {
                return 400;
            }
            const std::string name = Lower(Trimmed(line.substr(0, colon)));
            const std::string_view value = Trimmed(line.substr(colon + 1));
            if (name == "transfer-encoding") {
                if (Lower(value) != "chunked") {
                    return 400;
                }
                c.chunked = true;
            } else if (name == "content-length") {
                std::uint64_t length = 0;
                const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
                if (error == std::errc::result_out_of_range) {
                    return 413;
                }
                if (error != std::errc() || end != value.data() + value.size() || value.empty() ||
                    (hasLength && length != c.length)) {
                    return 400;
                }
                hasLength = true;
                c.length = length;
            } else if (name == "content-encoding") {
                // The answering server would unpack a compressed body whole, past the limit, and the game
                // sends none.
                if (Lower(value) != "identity") {
                    return 415;
                }
            } else if (name == "expect") {
                expectsContinue = Lower(value) == "100-continue";
            } else if (name != "connection" && name != "keep-alive") {
                c.head.append(line).append("\r\n");
            }
        }
        if (c.chunked) {
            c.length = 0;
        } else if (c.length > m_limits.maxBodyBytes) {
            return 413;
        }
        if (expectsContinue) {
            constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
            [[maybe_unused]] const ssize_t sent =
                send(c.client, CONTINUE.data(), CONTINUE.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        return MORE;
    };

    // Reads what came of a chunked body into the body; drops what it has read from what came.
    const auto readChunks = [&](Connection& c) {
        size_t at = 0;
        int result = MORE;
        while (result == MORE) {
            std::string_view rest = std::string_view(c.received).substr(at);
            if (c.chunk == Connection::Chunk::Data) {
                const size_t taken = std::min(c.chunkLeft, rest.size());
                c.body.append(rest.substr(0, taken));
                at += taken;
                c.chunkLeft -= taken;
                if (c.chunkLeft > 0) {
                    break;
                }
                c.chunk = Connection::Chunk::End;
                continue;
            }
            if (c.chunk == Connection::Chunk::End) {
                if (rest.size() < 2) {
                    break;
                }
                result = rest.starts_with("\r\n") ? MORE : 400;
                at += 2;
                c.chunk = Connection::Chunk::Size;
                continue;
            }
            const size_t lineEnd = rest.find("\r\n");
            if (lineEnd == std::string_view::npos) {
                result = rest.size() > MAX_LINE_BYTES ? 400 : MORE;
                break;
            }
            const std::string_view line = rest.substr(0, lineEnd);
            at += lineEnd + 2;
            if (c.chunk == Connection::Chunk::Trailer) {
                result = line.empty() ? WHOLE : MORE;
                continue;
            }
            const std::string_view size = Trimmed(line.substr(0, line.find(';')));
            std::uint64_t bytes = 0;
            const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), bytes, 16);
            if (error == std::errc::result_out_of_range ||
                (error == std::errc() && c.body.size() + bytes > m_limits.maxBodyBytes)) {
                result = 413;
            } else if (error != std::errc() || end != size.data() + size.size()) {
                result = 400;
            } else {
                c.chunkLeft = bytes;
                c.chunk = bytes == 0 ? Connection::Chunk::Trailer : Connection::Chunk::Data;
            }
        }
        c.received.erase(0, at);
        return result;
    };

    const auto pass = [&](Connection& c) {
        c.out = c.head + fmt::format("Content-Length: {}\r\nConnection: close\r\n\r\n",
                                     c.chunked ? c.body.size() : c.length);
        c.out += c.chunked ? c.body : c.received.substr(0, c.length);
        c.body.clear();
        c.body.shrink_to_fit();
        c.received.clear();
        c.received.shrink_to_fit();
        c.written = 0;
        c.stage = Stage::Passing;
        c.until = After(SteadyClock::now(), PASS_SECONDS);
        // Connecting to a local socket waits only while its listener's queue is full, which it empties as
        // fast as connections come.
        c.answering = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{.sun_family = AF_UNIX};
        m_answeringSocket.copy(address.sun_path, sizeof(address.sun_path) - 1);
        if (c.answering < 0 ||
            connect(c.answering, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            fcntl(c.answering, F_SETFL, fcntl(c.answering, F_GETFL) | O_NONBLOCK) != 0) {
            refuse(c, 503);
        }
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
        if (c.stage == Stage::Draining) {
            return;
        }
        c.received.append(buffer, read);
        int result = MORE;
        if (!c.headRead) {
            const size_t end = c.received.find("\r\n\r\n");
            if (end == std::string::npos) {
                result = c.received.size() > m_limits.maxHeadBytes ? 431 : MORE;
            } else if (end + 4 > m_limits.maxHeadBytes) {
                result = 431;
            } else {
                c.headRead = true;
                result = readHead(c, std::string_view(c.received).substr(0, end + 2));
                c.received.erase(0, end + 4);
            }
        }
        if (result == MORE && c.headRead) {
            result = c.chunked ? readChunks(c) : c.received.size() >= c.length ? WHOLE : MORE;
        }
        if (result == WHOLE) {
            pass(c);
        } else if (result != MORE) {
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

    const auto accept = [&] {
        while (true) {
            sockaddr_storage address{};
            socklen_t size = sizeof(address);
            const int client = accept4(m_listener, reinterpret_cast<sockaddr*>(&address), &size,
                                       SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (client < 0) {
                return;
            }
            char name[INET6_ADDRSTRLEN] = {};
            const void* host =
                address.ss_family == AF_INET6
                    ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6&>(address).sin6_addr)
                    : static_cast<const void*>(&reinterpret_cast<sockaddr_in&>(address).sin_addr);
            inet_ntop(address.ss_family, host, name, sizeof(name));
            if (std::ssize(connections) >= m_limits.connections ||
                perPeer[name] >= m_limits.connectionsPerPeer) {
                close(client);
                continue;
            }
            ++perPeer[name];
            const int yes = 1;
            setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
            auto connection = std::make_unique<Connection>();
            connection->client = client;
            connection->peer = name;
            connection->started = SteadyClock::now();
            connection->until = After(connection->started, m_limits.headSeconds);
            connections.push_back(std::move(connection));
        }
    };

    std::vector<pollfd> watched;
    // For each watched socket after the first two, its connection, and whether it is the answering one.
    std::vector<std::pair<Connection*, bool>> owners;
    while (true) {
        watched.assign({{.fd = m_wake[0], .events = POLLIN}, {.fd = m_listener, .events = POLLIN}});
        owners.clear();
        Moment next = After(SteadyClock::now(), 1);
        for (const auto& c : connections) {
            next = std::min(next, c->until);
            if (c->stage == Stage::Passing) {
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
            if (owners[at - 2].second) {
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
                }
            } else {
                readClient(c);
            }
        }
        const Moment now = SteadyClock::now();
        for (const auto& c : connections) {
            if (c->client >= 0 && c->stage == Stage::Reading && c->headRead) {
                c->until = After(c->started, m_limits.requestSeconds);
            }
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
