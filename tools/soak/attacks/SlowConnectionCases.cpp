// Connections that send their request a byte at a time, while other players log in.
#include "soak/attacks/AttackCase.h"
#include "soak/attacks/Wire.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <fmt/format.h>

namespace Tavrelo::Soak {
namespace {

constexpr int TRICKLING = 16;
constexpr auto TRICKLE_PAUSE = std::chrono::seconds(2);
constexpr double LOGIN_LIMIT_SECONDS = 2;
// The longest that the server may let a request's headers take before it drops the connection.
constexpr double HEADER_DEADLINE_SECONDS = 10;

void PlaySlowConnections(AttackRound& round) {
    const auto server = round.StartServer("slow");
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int at = 0; at < TRICKLING; ++at) {
        slow.push_back(std::make_unique<RawConnection>(server->Port()));
        slow.back()->Send("P");
    }
    std::atomic<bool> trickling = true;
    std::atomic<int> dropped = 0;
    const auto started = std::chrono::steady_clock::now();
    std::thread trickler([&] {
        const std::string head = "OST /v1/member/login HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
        std::vector<bool> open(slow.size(), true);
        for (size_t sent = 0; trickling; ++sent) {
            std::this_thread::sleep_for(TRICKLE_PAUSE);
            for (size_t at = 0; at < slow.size(); ++at) {
                const char byte = sent < head.size() ? head[sent] : 'a';
                if (open[at] && (slow[at]->Readable(0) || !slow[at]->Send(std::string_view(&byte, 1), 1))) {
                    open[at] = false;
                    ++dropped;
                }
            }
        }
    });

    const double playing = round.Full() ? 30 : 6;
    double slowest = 0;
    int logins = 0;
    std::string failure;
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() < playing) {
        const Answer answer =
            PostForm(server->Port(), "/member/login",
                     {{"deviceId", fmt::format("player-{}", logins)}, {"manufacturer", "soak"}}, {}, 10);
        ++logins;
        slowest = std::max(slowest, answer.seconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (answer.status != 200 && failure.empty()) {
            failure = fmt::format("a login while {} connections trickled got {} after {:.1f} s", TRICKLING,
                                  answer.status, answer.seconds);
        }
    }
    round.Figure("slow_login_max_seconds", slowest);
    round.Figure("slow_logins", logins);

    // Every trickling connection is dropped once its headers are overdue.
    while (dropped < TRICKLING && std::chrono::steady_clock::now() - started <
                                      std::chrono::duration<double>(HEADER_DEADLINE_SECONDS + 6)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    trickling = false;
    trickler.join();
    round.Figure("slow_dropped", dropped);
    if (!failure.empty()) {
        throw AttackFault(failure);
    }
    if (slowest >= LOGIN_LIMIT_SECONDS) {
        throw AttackFault(
            fmt::format("the slowest login took {:.2f} s while {} connections trickled", slowest, TRICKLING));
    }
    if (dropped < TRICKLING) {
        throw AttackFault(fmt::format("{} of {} trickling connections were still held after {:.0f} s",
                                      TRICKLING - dropped, TRICKLING, HEADER_DEADLINE_SECONDS + 6));
    }
}

const RegisterAttack slowConnections("slow-connections", PlaySlowConnections);

} // namespace
} // namespace Tavrelo::Soak
