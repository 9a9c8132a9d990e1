#pragma once

#include <functional>
#include <string>
#include <thread>

namespace Tavrelo::Server {

// How much and how long one request may take.
struct GateLimits {
    // Every body, by its length or in chunks.
    size_t maxBodyBytes = 4 << 20;
    size_t maxHeadBytes = 64 << 10;
    // What the requests being read and the answers being sent may hold of memory together.
    size_t maxHeldBytes = 128 << 20;
    // From the connection's start, for its headers and for its whole request.
    double headSeconds = 10;
    double requestSeconds = 30;
    // For the answer to be taken once it is ready.
    double answerSeconds = 30;
    // Connections open at once, from every address together: one that idles costs a descriptor and a few
    // hundred bytes, and every player behind a proxy, or of this machine, shares one address. Fewer when the
    // process may open fewer descriptors.
    int connections = 4096;
};

// Reads each request whole on one thread of its own, holding it to the limits, before it passes it on to the
// server that answers: so a client that sends slowly, or without end, holds none of that server's workers.
// Every connection waits on that one thread with a deadline. None is refused for the address it is from, but
// when the gate is full the addresses share its room, so that one address cannot shut out another.
class RequestGate {
public:
    // The body of an answer that refuses a request with that HTTP status.
    using Refusal = std::function<std::string(int status)>;

    // Listens by the time it returns, on the port or on a free one for 0; throws when it cannot.
    // The answering server listens on the local socket at that path.
    RequestGate(const std::string& host, int port, std::string answeringSocket, GateLimits limits,
                Refusal refusal);
    RequestGate(const RequestGate&) = delete;
    ~RequestGate();

    int Port() const { return m_port; }

private:
    struct Connection;
    struct Share;
    void Run();

    GateLimits m_limits;
    int m_connectionBound;
    Refusal m_refusal;
    std::string m_answeringSocket;
    int m_listener = -1;
    int m_port = 0;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
};

} // namespace Tavrelo::Server
