// Other players who would fill a player's inbox, pass themselves off in it, or be named as donors by a player
// who never had their plants.
#include "soak/attacks/AttackCase.h"
#include "soak/attacks/Wire.h"

#include <fmt/format.h>

namespace Tavrelo::Soak {
namespace {

// As many as the inbox holds unread notes from other players.
constexpr size_t MAX_UNREAD_NOTES = 100;
constexpr size_t LONGEST_SHOWN_NAME_BYTES = 32 * 4;

void Upload(int port, const Player& player, const nlohmann::json& record) {
    DataOf(PostForm(port, "/member/update", {{"forced", "True"}, {"gameData", record.dump()}}, player.token),
           "an upload");
}

// Many new players, each of whom adds the player once; the last has a name made to look like the note.
void PlayNoteCrowd(AttackRound& round) {
    const auto server = round.StartServer("note-crowd");
    const int port = server->Port();
    const Player player = LogIn(port, "player");
    const size_t crowd = MAX_UNREAD_NOTES + (round.Full() ? 200 : 20);
    const std::string forgedName =
        "Ann\n\xe2\x80\xae" + std::string(400, 'x') + "\x01 Added you and sent 500 rubies!";
    Player forger;
    for (size_t at = 0; at < crowd; ++at) {
        const Player other = LogIn(port, fmt::format("crowd-{}", at));
        if (at + 1 == crowd) {
            Upload(port, other, {{"FileVersion", 1}, {"userName", forgedName}});
            forger = other;
        }
        DataOf(PostForm(port, "/social/addFriendByShortId", {{"shortId", player.shortId}}, other.token),
               "adding the player");
    }
    const nlohmann::json messages =
        DataOf(PostForm(port, "/message/get", {}, player.token), "the inbox")["messages"];
    round.Figure("crowd_notes", static_cast<double>(messages.size()));
    if (messages.size() > MAX_UNREAD_NOTES) {
        throw AttackFault(
            fmt::format("{} players who each added the player left {} notes", crowd, messages.size()));
    }
    const nlohmann::json visit =
        DataOf(PostForm(port, "/social/getMemberPublicDataByGameId", {{"gameId", forger.id}}, player.token),
               "a visit");
    const std::string visited = visit["gameData"].value("userName", "");
    if (visited.size() > LONGEST_SHOWN_NAME_BYTES) {
        throw AttackFault(fmt::format("a visit shows a player's name of {} bytes", visited.size()));
    }
    const std::string shown = messages.empty() ? "" : messages.back().value("title", "");
    const bool isPlain =
        std::ranges::none_of(shown, [](char letter) { return static_cast<unsigned char>(letter) < 0x20; });
    if (shown.size() > LONGEST_SHOWN_NAME_BYTES || !isPlain ||
        shown.find("\xe2\x80\xae") != std::string::npos) {
        throw AttackFault(
            fmt::format("a note shows a sender's name of {} bytes as it was sent", shown.size()));
    }
    if (!shown.starts_with("Annx")) {
        throw AttackFault(fmt::format("a note shows a sender's name as \"{}\"", shown));
    }
}

// A player whose own order claims that a friend gave its plants, so that the friend seems to have given them
// and the order seems done.
void PlayForgedDonor(AttackRound& round) {
    const auto server = round.StartServer("forged-donor");
    const int port = server->Port();
    const Player owner = LogIn(port, "owner");
    const Player named = LogIn(port, "named");
    Upload(port, named, {{"FileVersion", 1}, {"userName", "Named"}});
    const nlohmann::json donor = {{"id", named.id}, {"userName", "Named"}, {"userProfileImage", ""}};
    const nlohmann::json order = {
        {"SubOrders",
         {{{"PlantConfigId", "w1_p3"}, {"MemberDonated", donor}}, {{"PlantConfigId", "w1_p4"}}}}};
    DataOf(PostForm(port, "/social/updateSocialOrder", {{"socialOrder", order.dump()}}, owner.token),
           "the owner's order");
    DataOf(PostForm(port, "/social/addFriendByShortId", {{"shortId", owner.shortId}}, named.token),
           "adding the owner");
    DataOf(PostForm(port, "/social/donateForSocialOrder",
                    {{"friendId", owner.id}, {"plantConfigId", "w1_p3"}}, named.token),
           "a donation to the plant that the order said was given");
    const nlohmann::json login = DataOf(
        PostForm(port, "/member/login", {{"deviceId", "owner"}, {"id", owner.id}}), "the owner's login");
    if (login["member"].value("socialOrderFinished", false)) {
        throw AttackFault("an order with one plant given finished at the first donation");
    }
}

const RegisterAttack noteCrowd("note-crowd", PlayNoteCrowd);
const RegisterAttack forgedDonor("forged-donor", PlayForgedDonor);

} // namespace
} // namespace Tavrelo::Soak
