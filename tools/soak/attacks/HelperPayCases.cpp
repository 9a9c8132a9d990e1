// Pay that one account can have the server give another: a second account's explorers visiting the owner's
// residents for their wake-up pay, the player's own donations in the name of the built-in friend, and a
// friend's donations to the order that should wait after a finished one or after its own part-filled copy.
#include "soak/attacks/AttackCase.h"
#include "soak/attacks/Wire.h"

#include <fmt/format.h>

namespace Tavrelo::Soak {
namespace {

bool Succeeded(const Answer& answer) {
    return answer.envelope.value("isSuccess", false);
}

void RestartAt(ServerProcess& server, const std::string& utc) {
    server.Stop();
    server.SetClock(utc);
    server.Start();
}

int Visits(const nlohmann::json& woken) {
    int visits = 0;
    for (const nlohmann::json& resident :
         nlohmann::json::parse(woken["socialResidents"].get<std::string>())) {
        visits += resident.value("sendTimes", 0);
    }
    return visits;
}

void PlayResidentVisits(AttackRound& round) {
    const auto server = round.StartServer("resident-visits");
    const int port = server->Port();
    const Player owner = LogIn(port, "owner");
    const Player second = LogIn(port, "second");
    DataOf(PostForm(port, "/member/updateWithResident",
                    {{"residentId", "1"}, {"forced", "True"}, {"gameData", R"({"FileVersion": 1})"}},
                    owner.token),
           "the owner's residents");
    DataOf(PostForm(port, "/social/addFriendByShortId", {{"shortId", owner.shortId}}, second.token),
           "adding the owner");

    // Each trip takes the shortest time the explorers' table allows, and the owner wakes the resident after
    // it.
    int paid = 0;
    for (int trip = 0; trip < 6; ++trip) {
        RestartAt(*server, fmt::format("2025-03-12T{:02}:{:02}:00Z", 12 + trip * 11 / 60, trip * 11 % 60));
        paid += Visits(DataOf(PostForm(port, "/social/wakeUpResident", {}, owner.token), "waking"));
        PostForm(port, "/social/requestResident",
                 {{"friendId", owner.id}, {"residentId", "1"}, {"timeNeeded", "600"}}, second.token);
    }
    if (paid > 3) {
        throw AttackFault(fmt::format("one resident was paid for {} visits of one morning", paid));
    }
}

void PlayHelperWait(AttackRound& round) {
    const auto server = round.StartServer("helper-wait");
    const int port = server->Port();
    const Player player = LogIn(port, "player");
    const std::string order = R"({"SubOrders": [{"PlantConfigId": "a"}, {"PlantConfigId": "b"}]})";
    DataOf(PostForm(port, "/social/updateSocialOrder", {{"socialOrder", order}}, player.token), "the order");
    int given = 0;
    for (const char* plant : {"a", "b"}) {
        given += Succeeded(PostForm(port, "/social/donateForSocialOrder",
                                    {{"friendId", player.id}, {"plantConfigId", plant}}, player.token));
    }
    if (given > 0) {
        throw AttackFault(
            fmt::format("the built-in friend gave {} plants to a new order without her wait", given));
    }
}

void PlayOrderWait(AttackRound& round) {
    const auto server = round.StartServer("order-wait");
    const int port = server->Port();
    const Player owner = LogIn(port, "owner");
    const Player donor = LogIn(port, "donor");
    DataOf(PostForm(port, "/social/addFriendByShortId", {{"shortId", owner.shortId}}, donor.token),
           "adding the owner");
    // Each order is filled at once and the next sent in its place, as though it had no wait.
    int filled = 0;
    for (int order = 0; order < 3; ++order) {
        const std::string plant = fmt::format("p{}", order);
        const std::string text = fmt::format(R"({{"SubOrders": [{{"PlantConfigId": "{}"}}]}})", plant);
        DataOf(PostForm(port, "/social/updateSocialOrder", {{"socialOrder", text}}, owner.token),
               "the order");
        filled += Succeeded(PostForm(port, "/social/donateForSocialOrder",
                                     {{"friendId", owner.id}, {"plantConfigId", plant}}, donor.token));
    }
    if (filled > 1) {
        throw AttackFault(
            fmt::format("{} orders were filled within a minute, without their six hours' wait", filled));
    }
}

void PlayOrderSentAgain(AttackRound& round) {
    const auto server = round.StartServer("order-sent-again");
    const int port = server->Port();
    const Player owner = LogIn(port, "owner");
    const Player donor = LogIn(port, "donor");
    DataOf(PostForm(port, "/social/addFriendByShortId", {{"shortId", owner.shortId}}, donor.token),
           "adding the owner");
    // The order is left one plant short and sent again as it was, which would wipe its donors.
    const std::string order =
        R"({"SubOrders": [{"PlantConfigId": "a"}, {"PlantConfigId": "b"}, {"PlantConfigId": "c"}]})";
    int given = 0;
    for (int time = 0; time < 3; ++time) {
        DataOf(PostForm(port, "/social/updateSocialOrder", {{"socialOrder", order}}, owner.token),
               "the order");
        for (const char* plant : {"a", "b"}) {
            given += Succeeded(PostForm(port, "/social/donateForSocialOrder",
                                        {{"friendId", owner.id}, {"plantConfigId", plant}}, donor.token));
        }
    }
    if (given > 2) {
        throw AttackFault(fmt::format("one order of three plants took {} donations within a minute", given));
    }
}

const RegisterAttack orderWait("order-wait", PlayOrderWait);
const RegisterAttack orderSentAgain("order-sent-again", PlayOrderSentAgain);
const RegisterAttack residentVisits("resident-visits", PlayResidentVisits);
const RegisterAttack helperWait("helper-wait", PlayHelperWait);

} // namespace
} // namespace Tavrelo::Soak
