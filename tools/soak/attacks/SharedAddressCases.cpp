// Players who share one address, as every player of one machine or behind one proxy does: with an attacker
// among them who holds connections open, and all at once.
#include "soak/attacks/AttackCase.h"
#include "soak/attacks/Wire.h"

#include <atomic>
#include <chrono>
#include <latch>
#include <mutex>
#include <thread>

#include <fmt/format.h>

namespace Tavrelo::Soak {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int HELD = 256;
constexpr int CROWD = 200;
constexpr double SHARED_ADDRESS_LOGIN_LIMIT_SECONDS = 2;

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return Seconds(std::chrono::steady_clock::now() - start).count();
}

// Half of the held connections send nothing; the others send a request's head a byte a second. The server
// may drop them once they are overdue: the attacker opens them again at once.
class HeldConnections {
public:
    explicit HeldConnections(int port) : m_port(port) {
        for (int at = 0; at < HELD; ++at) {
            m_held.push_back(Open());
        }
        m_holder = std::thread([this] { Hold(); });
    }
    ~HeldConnections() {
        m_holding = false;
        m_holder.join();
    }

    int Reopened() const { return m_reopened; }
    // Why the attacker could hold no more, if the server stopped taking connections.
    std::string Failure() const {
        const std::lock_guard lock(m_guard);
        return m_failure;
    }

private:
    struct Held {
        std::unique_ptr<RawConnection> connection;
        size_t sent = 0;
    };

    Held Open() { return {std::make_unique<RawConnection>(m_port), 0}; }

    void Hold() {
        try {
            Trickle();
        } catch (const std::exception& failure) {
            const std::lock_guard lock(m_guard);
            m_failure = failure.what();
        }
    }

    void Trickle() {
        const std::string head = "POST /v1/member/login HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
        while (m_holding) {
            for (size_t at = 0; at < m_held.size() && m_holding; ++at) {
                Held& held = m_held[at];
                const bool trickles = at % 2 == 1;
                const char byte = held.sent < head.size() ? head[held.sent] : 'a';
                const bool open = !held.connection->Readable(0) &&
                                  (!trickles || held.connection->Send(std::string_view(&byte, 1), 0.1));
                if (!open) {
                    held = Open();
                    ++m_reopened;
                } else if (trickles) {
                    ++held.sent;
                }
            }
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    }

    int m_port;
    std::vector<Held> m_held;
    std::atomic<bool> m_holding = true;
    std::atomic<int> m_reopened = 0;
    mutable std::mutex m_guard;
    std::string m_failure;
    std::thread m_holder;
};

// Logins from the attacker's own address while it holds connections that idle or trickle, for as long as
// the server's deadlines take to drop them more than once.
void PlaySharedAddress(AttackRound& round) {
    const auto server = round.StartServer("shared-address");
    const HeldConnections held(server->Port());
    const double playing = round.Full() ? 40 : 8;
    const auto started = std::chrono::steady_clock::now();
    int logins = 0;
    int failed = 0;
    double slowest = 0;
    std::string failure;
    while (SecondsSince(started) < playing) {
        const Answer answer =
            PostForm(server->Port(), "/member/login",
                     {{"deviceId", fmt::format("sharer-{}", logins)}, {"manufacturer", "soak"}}, {}, 10);
        ++logins;
        slowest = std::max(slowest, answer.seconds);
        if (answer.status != 200) {
            ++failed;
            if (failure.empty()) {
                failure = fmt::format("a login while {} connections were held from its address got {} after "
                                      "{:.1f} s",
                                      HELD, answer.status, answer.seconds);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    round.Figure("shared_address_logins", logins);
    round.Figure("shared_address_logins_failed", failed);
    round.Figure("shared_address_login_max_seconds", slowest);
    round.Figure("shared_address_held_reopened", held.Reopened());
    if (!held.Failure().empty()) {
        throw AttackFault("the held connections could not be opened again: " + held.Failure());
    }
    if (!failure.empty()) {
        throw AttackFault(fmt::format("{} of {} logins failed: {}", failed, logins, failure));
    }
    if (slowest >= SHARED_ADDRESS_LOGIN_LIMIT_SECONDS) {
        throw AttackFault(
            fmt::format("the slowest login took {:.2f} s while {} connections were held", slowest, HELD));
    }
}

// Honest players of one address, each logging in and reading its messages, all at once.
void PlayHonestCrowd(AttackRound& round) {
    const auto server = round.StartServer("honest-crowd");
    const int waves = round.Full() ? 3 : 1;
    std::atomic<int> refused = 0;
    std::atomic<int> requests = 0;
    std::string firstRefusal;
    std::mutex guard;
    const auto note = [&](const std::string& what) {
        ++refused;
        const std::lock_guard lock(guard);
        if (firstRefusal.empty()) {
            firstRefusal = what;
        }
    };
    double slowest = 0;
    for (int wave = 0; wave < waves; ++wave) {
        std::latch ready(CROWD);
        std::vector<double> seconds(CROWD);
        std::vector<std::thread> players;
        for (int player = 0; player < CROWD; ++player) {
            players.emplace_back([&, player] {
                ready.arrive_and_wait();
                const std::string device = fmt::format("crowd-{}", player);
                const Answer login = PostForm(server->Port(), "/member/login",
                                              {{"deviceId", device}, {"manufacturer", "soak"}}, {}, 20);
                ++requests;
                seconds[player] = login.seconds;
                if (login.status != 200 || !login.envelope.is_object() ||
                    login.envelope.value("isSuccess", false) != true) {
                    note(fmt::format("a login got {} after {:.1f} s", login.status, login.seconds));
                    return;
                }
                const std::string token = login.envelope["data"].value("token", "");
                const Answer messages = PostForm(server->Port(), "/message/get", {}, token, 20);
                ++requests;
                seconds[player] += messages.seconds;
                if (messages.status != 200) {
                    note(fmt::format("a player's messages got {} after {:.1f} s", messages.status,
                                     messages.seconds));
                }
            });
        }
        for (std::thread& player : players) {
            player.join();
        }
        slowest = std::max(slowest, *std::ranges::max_element(seconds));
    }
    round.Figure("honest_crowd_requests", requests);
    round.Figure("honest_crowd_refused", refused);
    round.Figure("honest_crowd_player_max_seconds", slowest);
    if (refused > 0) {
        throw AttackFault(
            fmt::format("{} of {} requests of {} players at once from one address were refused, "
                        "the first: {}",
                        refused.load(), requests.load(), CROWD, firstRefusal));
    }
}

const RegisterAttack sharedAddress("shared-address", PlaySharedAddress);
const RegisterAttack honestCrowd("honest-crowd", PlayHonestCrowd);

} // namespace
} // namespace Tavrelo::Soak
