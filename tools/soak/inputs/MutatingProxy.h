#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Tavrelo::Soak {

// Which answers a proxy damages, and how.
struct ProxyPlan {
    // The same seed damages the same answers in the same way, whatever order they come in.
    std::uint64_t seed = 1;
    // The share of the chosen answers that are damaged.
    double rate = 0;
    // Prefixes of the paths whose answers are damaged; empty for every path.
    std::vector<std::string> paths;
    // Kinds of damage to choose from: those of Mutation, and "status", "delay", "slow", "stall", "reset",
    // "drop" and "truncate", which the network and the server's front do, and "avatar", which another
    // player's choice of picture does.
    std::vector<std::string> faults;
    // A damaged answer is damaged up to this many times over.
    int mostMutations = 3;
    // A member of the answers whose value alone is damaged by the mutators, such as "gameData".
    std::string focus;
    // The longest that a delayed answer waits, and about how long a slow one takes.
    double delaySeconds = 3;
    // How long a stalled answer keeps the connection open before it drops it.
    double stallSeconds = 5;
    // What the proxy answers at its own addresses under /soak/picture/, to which the "avatar" fault points
    // every avatar of an answer: the first at the first address, the next at the next, and so on round.
    std::vector<std::string> pictures;
};

// Sits between the game and a real server on this machine, and damages the server's answers by its plan.
// One connection carries one request.
class MutatingProxy {
public:
    // Listens on a free loopback port; the server may start later.
    // Listens on `port`, or on a free one for 0.
    explicit MutatingProxy(int serverPort, int port = 0);
    MutatingProxy(const MutatingProxy&) = delete;
    ~MutatingProxy();

    std::string Url() const;
    int Port() const { return m_port; }

    // Starts counting anew, so that a plan can be replayed.
    void SetPlan(ProxyPlan plan);
    // Hears the number of each request after it is answered, on the thread that answered it.
    void SetWatcher(std::function<void(int)> watcher);

    // How many answers each kind of damage was done to, and "pass" for those left alone.
    std::map<std::string, int> Counts() const;
    // The paths asked for, in the order they came.
    std::vector<std::string> Paths() const;

private:
    struct Request;
    struct Answer;

    void AcceptAll();
    void Serve(int client);
    // Reads the request and answers it by the plan. The kind of damage done, or empty for no request.
    std::string Respond(int client);
    std::string ChooseFault(const std::string& path);
    bool Forward(const Request& request, Answer& answer) const;
    void Count(const std::string& kind);

    int m_serverPort;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping = false;
    mutable std::mutex m_mutex;
    ProxyPlan m_plan;
    std::map<std::string, int> m_askedOfPath;
    std::map<std::string, int> m_counts;
    std::vector<std::string> m_paths;
    std::function<void(int)> m_watcher;
    int m_requests = 0;
    // Connections are served on threads of their own, which the proxy waits for when it ends.
    int m_connections = 0;
    std::condition_variable m_connectionEnded;
    std::thread m_acceptor;
};

} // namespace Tavrelo::Soak
