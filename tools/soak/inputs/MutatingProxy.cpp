/*
 * Listens on loopback, passes each HTTP request to a server on the same machine and may damage the
 * answer before the client gets it. One thread accepts, and each connection gets a detached thread
 * that reads the request, draws a fault for its path, fetches the answer, alters it and closes the
 * socket. The plan, the counters and the watcher are shared between these threads under one mutex,
 * which is released before network waits and sleeps. Random draws are seeded from the plan's seed
 * and the request rather than from arrival time, so a run can be repeated. The destructor stops
 * the acceptor first and then waits for the connections still being served.
 */
#include "soak/inputs/MutatingProxy.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "soak/inputs/Mutation.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

namespace Tavrelo::Soak {
namespace {

constexpr size_t MAX_REQUEST_BYTES = 64 << 20;
// Applies to each single read, so a slow peer that keeps sending may take longer in total.
constexpr int READ_PATIENCE_MS = 30000;

// 64-bit FNV-1a. The result depends on the text alone, so seeds built from it repeat from run to
// run, which std::hash does not promise.
std::uint64_t Fnv(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return hash;
}

// A hangup or a socket error also counts as readable; the recv that follows tells them apart from
// data.
bool WaitReadable(int socket, int milliseconds) {
    pollfd waiting{socket, POLLIN, 0};
    return poll(&waiting, 1, milliseconds) == 1;
}

// Appends what arrives; false at the end of the stream or when nothing comes in time.
bool ReadMore(int socket, std::string& into) {
    if (!WaitReadable(socket, READ_PATIENCE_MS)) {
        return false;
    }
    char buffer[65536];
    const ssize_t got = recv(socket, buffer, sizeof(buffer), 0);
    if (got <= 0) {
        return false;
    }
    into.append(buffer, got);
    return true;
}

bool WriteAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take just part of the bytes, hence the loop. MSG_NOSIGNAL turns a peer that has
        // gone into an error return, where SIGPIPE would end the process.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(sent);
    }
    return true;
}

std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// The value of a header in a block of header lines, or empty.
std::string HeaderValue(std::string_view headers, std::string_view name) {
    const std::string lower = Lower(std::string(headers));
    // The leading line break ties the match to the start of a header, so "Length" is not found
    // inside "Content-Length". The first line of the block can't match.
    const std::string wanted = "\r\n" + Lower(std::string(name)) + ":";
    const size_t at = lower.find(wanted);
    if (at == std::string::npos) {
        return "";
    }
    const size_t start = at + wanted.size();
    // Lowering keeps every position, so an offset found in the lowered copy fits the original,
    // whose case the value keeps. For the last header, end is npos and the substr runs to the end
    // of the block.
    const size_t end = headers.find("\r\n", start);
    return Trim(std::string(headers.substr(start, end - start)));
}

// Sends nothing itself: with a linger time of zero, the later close aborts the connection with a
// reset instead of ending it normally.
void Reset(int socket) {
    const linger abrupt{1, 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof(abrupt));
}

int Listen(int& port) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t length = sizeof(address);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener, 64) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(listener);
        throw std::runtime_error("the proxy cannot listen");
    }
    // For port 0 the system picks the port, and getsockname has read it back; the caller's
    // variable now holds the real one.
    port = ntohs(address.sin_port);
    return listener;
}

int Connect(int port) {
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (connect(server, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        close(server);
        return -1;
    }
    return server;
}

// Points every avatar of an answer, also in JSON carried in JSON, at an address of the proxy's own.
std::string RepointAvatars(std::string body, const std::string& base) {
    constexpr std::string_view KEY = "userProfileImage";
    int count = 0;
    for (size_t at = body.find(KEY); at != std::string::npos; at = body.find(KEY, at + 1)) {
        // JSON carried as a string inside JSON has its quotes escaped, so the key is preceded by a
        // backslash and a quote. The same form of quote must then open and close the value, or the
        // replacement would break the outer string.
        const bool escaped = at >= 2 && body.compare(at - 2, 2, "\\\"") == 0;
        const std::string quote = escaped ? "\\\"" : "\"";
        const std::string opening = quote + ":" + quote;
        // A null value, or a space around the colon, does not match and stays as it is.
        if (body.compare(at + KEY.size(), opening.size(), opening) != 0) {
            continue;
        }
        const size_t start = at + KEY.size() + opening.size();
        const size_t end = body.find(quote, start);
        if (end == std::string::npos) {
            break;
        }
        body.replace(start, end - start, fmt::format("{}/soak/picture/{}", base, ++count));
    }
    return body;
}

} // namespace

// The head lacks the blank line that ends it, and the path lacks the query, which remains in the
// head.
struct MutatingProxy::Request {
    std::string head;
    std::string body;
    std::string path;
};

struct MutatingProxy::Answer {
    int status = 0;
    std::string contentType = "application/json";
    std::string body;
};

MutatingProxy::MutatingProxy(int serverPort, int port) : m_serverPort(serverPort), m_port(port) {
    // Must come before the thread starts, since the acceptor uses the listener, and Url() needs
    // the port that is settled here.
    m_listener = Listen(m_port);
    m_acceptor = std::thread([this] { AcceptAll(); });
}

MutatingProxy::~MutatingProxy() {
    // The order matters: the flag is set before shutdown wakes the blocked accept, so the loop
    // sees it and ends. After the join no new connection can be counted, so waiting for zero is
    // final. The listener is closed last, when no thread uses its descriptor any more.
    m_stopping = true;
    shutdown(m_listener, SHUT_RDWR);
    m_acceptor.join();
    std::unique_lock lock(m_mutex);
    m_connectionEnded.wait(lock, [this] { return m_connections == 0; });
    close(m_listener);
}

std::string MutatingProxy::Url() const {
    return fmt::format("http://127.0.0.1:{}", m_port);
}

void MutatingProxy::SetPlan(ProxyPlan plan) {
    const std::scoped_lock lock(m_mutex);
    m_plan = std::move(plan);
    // Asks of each path are numbered from 0 again, which makes the draws repeat. The counts, the
    // recorded paths and the request number carry on from before.
    m_askedOfPath.clear();
}

void MutatingProxy::SetWatcher(std::function<void(int)> watcher) {
    const std::scoped_lock lock(m_mutex);
    m_watcher = std::move(watcher);
}

std::map<std::string, int> MutatingProxy::Counts() const {
    const std::scoped_lock lock(m_mutex);
    return m_counts;
}

std::vector<std::string> MutatingProxy::Paths() const {
    const std::scoped_lock lock(m_mutex);
    return m_paths;
}

void MutatingProxy::AcceptAll() {
    while (!m_stopping) {
        const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            continue;
        }
        const std::scoped_lock lock(m_mutex);
        // Counted before the thread exists, so the destructor can't miss a connection that was
        // accepted but has not begun.
        ++m_connections;
        std::thread([this, client] {
            Serve(client);
            const std::scoped_lock ended(m_mutex);
            --m_connections;
            // Notified under the lock, so the destructor can't wake and destroy the condition
            // variable during this call.
            m_connectionEnded.notify_all();
        }).detach();
    }
}

std::string MutatingProxy::ChooseFault(const std::string& path) {
    const std::scoped_lock lock(m_mutex);
    m_paths.push_back(path);
    // The number of earlier asks of this path goes into the seed: the first ask of "/v1/games"
    // hashes "/v1/games#0", the second "/v1/games#1". Each draw is thus independent of how
    // requests for other paths interleave.
    const int asked = m_askedOfPath[path]++;
    // Paths are matched without the version of the interface that begins them.
    const std::string_view unversioned = path.starts_with("/v") && path.find('/', 1) != std::string::npos
                                             ? std::string_view(path).substr(path.find('/', 1))
                                             : std::string_view(path);
    // Prefixes are compared with the version cut off, so "/games" matches "/v1/games/7".
    const bool chosen =
        m_plan.paths.empty() || std::ranges::any_of(m_plan.paths, [&](const std::string& prefix) {
            return unversioned.starts_with(prefix);
        });
    Random dice(m_plan.seed ^ Fnv(fmt::format("{}#{}", path, asked)));
    if (!chosen || m_plan.faults.empty() || dice.NextDouble() >= m_plan.rate) {
        return "pass";
    }
    return m_plan.faults[dice.Range(0, static_cast<int>(m_plan.faults.size()))];
}

void MutatingProxy::Count(const std::string& kind) {
    const std::scoped_lock lock(m_mutex);
    ++m_counts[kind];
}

bool MutatingProxy::Forward(const Request& request, Answer& answer) const {
    const int server = Connect(m_serverPort);
    if (server < 0) {
        return false;
    }
    std::string head = request.head;
    for (const std::string_view name : {"connection", "expect", "keep-alive"}) {
        // Each header goes with the line break before it, so the lines around it stay joined
        // properly. For the last header, find gives npos and the erase runs to the end.
        for (size_t at; (at = Lower(head).find(fmt::format("\r\n{}:", name))) != std::string::npos;) {
            head.erase(at, head.find("\r\n", at + 2) - at);
        }
    }
    // The reply is read until the server closes, so it must be told to close; with keep-alive the
    // loop would sit until the read patience ran out.
    head += "\r\nConnection: close\r\n\r\n";
    std::string reply;
    const bool sent = WriteAll(server, head + request.body);
    while (sent && ReadMore(server, reply)) {
    }
    close(server);
    const size_t headEnd = reply.find("\r\n\r\n");
    if (!sent || headEnd == std::string::npos || !reply.starts_with("HTTP/1.")) {
        return false;
    }
    const std::string headers = reply.substr(0, headEnd);
    // In "HTTP/1.1 200 OK" the status is the three characters from index 9. Anything unparsable
    // becomes 0, which counts as failure below.
    answer.status = ParseInt(headers.substr(9, 3)).value_or(0);
    answer.body = reply.substr(headEnd + 4);
    if (const std::string type = HeaderValue(headers, "Content-Type"); !type.empty()) {
        answer.contentType = type;
    }
    return answer.status != 0;
}

void MutatingProxy::Serve(int client) {
    const std::string kind = Respond(client);
    // Closing comes before counting and the watcher, so the client already has its whole answer,
    // or its reset, when the watcher hears of it.
    close(client);
    if (kind.empty()) {
        return;
    }
    Count(kind);
    std::function<void(int)> watcher;
    int number = 0;
    {
        const std::scoped_lock lock(m_mutex);
        // Copied and called without the lock, so a watcher may itself call SetPlan or Counts,
        // which take the same mutex. Several connections may call it at once.
        watcher = m_watcher;
        number = ++m_requests;
    }
    if (watcher) {
        watcher(number);
    }
}

std::string MutatingProxy::Respond(int client) {
    std::string received;
    size_t headEnd = std::string::npos;
    while ((headEnd = received.find("\r\n\r\n")) == std::string::npos &&
           received.size() < MAX_REQUEST_BYTES) {
        if (!ReadMore(client, received)) {
            return "";
        }
    }
    Request request{.head = received.substr(0, headEnd)};
    const size_t bodyBytes = ParseInt(HeaderValue(request.head, "Content-Length")).value_or(0);
    // Such a client holds its body back until told to go on, so this has to be sent before the
    // body is read. Forward strips the header, as the matter is settled here.
    if (Lower(HeaderValue(request.head, "Expect")) == "100-continue") {
        WriteAll(client, "HTTP/1.1 100 Continue\r\n\r\n");
    }
    // Reads don't stop at the blank line, so part or all of the body may already have arrived with
    // the head.
    request.body = received.substr(headEnd + 4);
    while (request.body.size() < bodyBytes && ReadMore(client, request.body)) {
    }
    const size_t pathStart = request.head.find(' ') + 1;
    // "GET /v1/games?page=2 HTTP/1.1" gives "/v1/games", so asks that differ just in their query
    // share one count.
    request.path = request.head.substr(pathStart, request.head.find_first_of(" ?", pathStart) - pathStart);

    // Answered before a fault is chosen, so pictures are neither damaged nor recorded among the
    // paths, and use up no ask numbers.
    if (request.path.starts_with("/soak/picture/")) {
        const int number = ParseInt(request.path.substr(request.path.rfind('/') + 1)).value_or(0);
        std::string picture;
        {
            const std::scoped_lock lock(m_mutex);
            if (!m_plan.pictures.empty()) {
                // The number wraps round the list: with three pictures, 4 gives index 1. An empty
                // list skips the division and leaves an empty body.
                picture = m_plan.pictures[size_t(number) % m_plan.pictures.size()];
            }
        }
        WriteAll(client, fmt::format("HTTP/1.1 200 Soak\r\nContent-Type: image/png\r\nContent-Length: {}\r\n"
                                     "Connection: close\r\n\r\n{}",
                                     picture.size(), picture));
        return "picture";
    }
    const std::string fault = ChooseFault(request.path);
    std::uint64_t seed = 0;
    double stallSeconds = 0;
    double delaySeconds = 0;
    std::string focus;
    int mostMutations = 1;
    {
        const std::scoped_lock lock(m_mutex);
        seed = m_plan.seed;
        stallSeconds = m_plan.stallSeconds;
        delaySeconds = m_plan.delaySeconds;
        focus = m_plan.focus;
        mostMutations = m_plan.mostMutations;
    }
    // A second generator, for the details of the damage. It leaves out the ask number, so the same
    // path, fault and request size draw the same values again.
    Random dice(seed ^ Fnv(request.path + fault + std::to_string(request.body.size())));
    // Both end before Forward, so the server never sees the request. A drop closes without a byte
    // of answer, a reset aborts.
    if (fault == "reset" || fault == "drop") {
        if (fault == "reset") {
            Reset(client);
        }
        return fault;
    }
    Answer answer;
    if (!Forward(request, answer)) {
        Reset(client);
        return "server-down";
    }
    if (fault == "avatar") {
        answer.body = RepointAvatars(std::move(answer.body), Url());
    } else if (fault == "status") {
        answer.status = std::vector{500, 502, 503, 404, 413, 204}[dice.Range(0, 6)];
    } else if (fault == "delay") {
        std::this_thread::sleep_for(std::chrono::duration<double>(dice.NextDouble() * delaySeconds));
    } else if (fault == "stall") {
        // The server has handled the request, but its answer is withheld. Waiting in slices of 100
        // ms lets the thread notice shutdown or a client that left; stray bytes are read and
        // thrown away.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(stallSeconds);
        while (!m_stopping && std::chrono::steady_clock::now() < until) {
            if (WaitReadable(client, 100)) {
                char ignored[256];
                if (recv(client, ignored, sizeof(ignored), 0) <= 0) {
                    break;
                }
            }
        }
        return fault;
    } else if (fault != "pass" && fault != "slow" && fault != "truncate") {
        const auto mutator = std::ranges::find(Mutation::TextMutators(), fault, &Mutation::Mutator::kind);
        const bool known = mutator != Mutation::TextMutators().end();
        // An unknown kind gives zero rounds, which keeps the end iterator from being used; the
        // answer passes unchanged but is still counted under that name. Each round works on the
        // result of the one before.
        for (int times = known ? dice.Range(1, mostMutations + 1) : 0; times > 0; --times) {
            answer.body = focus.empty()
                              ? mutator->apply(std::move(answer.body), dice)
                              : Mutation::ApplyWithin(std::move(answer.body), focus, *mutator, dice);
        }
    }
    std::string fullBody = answer.body;
    // Built before the cut, so a body of 1000 bytes truncated to 400 still announces 1000 and the
    // client can tell that it is incomplete.
    const std::string head =
        fmt::format("HTTP/1.1 {} Soak\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
                    answer.status, answer.contentType, fullBody.size());
    if (fault == "truncate") {
        fullBody.resize(dice.Range(0, static_cast<int>(fullBody.size())));
    }
    if (fault == "slow") {
        constexpr int PIECES = 60;
        // With a delay of 3 seconds, 6000 bytes go as 60 pieces of 100, each followed by 50 ms.
        // The minimum of 8 makes small bodies quicker: 100 bytes take 13 pieces, about 0.65
        // seconds.
        const size_t piece = std::max<size_t>(8, fullBody.size() / PIECES);
        WriteAll(client, head);
        for (size_t at = 0; at < fullBody.size() && !m_stopping; at += piece) {
            WriteAll(client, std::string_view(fullBody).substr(at, piece));
            std::this_thread::sleep_for(std::chrono::duration<double>(delaySeconds / PIECES));
        }
    } else {
        WriteAll(client, head + fullBody);
    }
    if (fault == "truncate") {
        Reset(client);
    }
    return fault;
}

} // namespace Tavrelo::Soak
