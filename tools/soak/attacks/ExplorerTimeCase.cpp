// Explorers sent from a second account with trips shorter or longer than the game's tables allow, so that a
// resident would be visited again and again for its owner's wake-up pay.
#include "soak/attacks/AttackCase.h"
#include "soak/attacks/Wire.h"

#include <fmt/format.h>

namespace Tavrelo::Soak {
namespace {

// The shortest and the longest trip of the explorers' table at a friend's resident.
constexpr std::int64_t SHORTEST_TRIP_MS = 600 * 1000;
constexpr std::int64_t LONGEST_TRIP_MS = 7200 * 1000;

nlohmann::json SendExplorer(int port, const Player& sender, const Player& host, int resident, int seconds) {
    return DataOf(PostForm(port, "/social/requestResident",
                           {{"friendId", host.id},
                            {"residentId", std::to_string(resident)},
                            {"timeNeeded", std::to_string(seconds)}},
                           sender.token),
                  fmt::format("an explorer for {} s", seconds));
}

void PlayExplorerTimes(AttackRound& round) {
    const auto server = round.StartServer("explorer-time");
    const int port = server->Port();
    const Player host = LogIn(port, "host");
    const Player guest = LogIn(port, "guest");
    DataOf(PostForm(port, "/member/updateWithResident",
                    {{"residentId", "2"},
                     {"forced", "False"},
                     {"gameData", R"({"FileVersion": 1, "userName": "Host"})"}},
                    host.token),
           "the host's residents");
    DataOf(PostForm(port, "/social/addFriendByShortId", {{"shortId", host.shortId}}, guest.token),
           "adding the host");

    // The server's clock stands still, so both trips leave at the same moment.
    const std::int64_t instant = SendExplorer(port, guest, host, 1, 0)["returnTime"];
    const std::int64_t endless = SendExplorer(port, guest, host, 2, 24 * 3600)["returnTime"];
    const Answer again =
        PostForm(port, "/social/requestResident",
                 {{"friendId", host.id}, {"residentId", "1"}, {"timeNeeded", "0"}}, guest.token);
    if (again.envelope.value("isSuccess", false)) {
        throw AttackFault(
            "an explorer sent for 0 s came back at once, and the resident took another at once");
    }
    if (endless - instant > LONGEST_TRIP_MS - SHORTEST_TRIP_MS) {
        throw AttackFault(
            fmt::format("trips of 0 s and a day came back {} s apart", (endless - instant) / 1000));
    }
}

const RegisterAttack explorerTime("explorer-time", PlayExplorerTimes);

} // namespace
} // namespace Tavrelo::Soak
