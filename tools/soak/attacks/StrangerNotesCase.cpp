// A stranger who adds and removes a player again and again, each add leaving a note in the player's inbox,
// and one who adds and removes them once, whose note is taken back.
#include "soak/attacks/AttackCase.h"
#include "soak/attacks/Wire.h"

#include <fmt/format.h>

namespace Tavrelo::Soak {
namespace {

void PlayStrangerNotes(AttackRound& round) {
    const auto server = round.StartServer("stranger-notes");
    const int port = server->Port();
    const Player player = LogIn(port, "player");
    const Player stranger = LogIn(port, "stranger");
    const Player visitor = LogIn(port, "visitor");
    const Player fickle = LogIn(port, "fickle");
    const int times = round.Full() ? 300 : 40;
    for (int time = 0; time < times; ++time) {
        DataOf(PostForm(port, "/social/addFriendByShortId", {{"shortId", player.shortId}}, stranger.token),
               "adding the player");
        DataOf(PostForm(port, "/social/removeFriendByGameId", {{"friendId", player.id}}, stranger.token),
               "removing the player");
    }
    for (const Player* other : {&stranger, &visitor, &fickle}) {
        DataOf(PostForm(port, "/social/addFriendByShortId", {{"shortId", player.shortId}}, other->token),
               "adding the player once more");
    }
    DataOf(PostForm(port, "/social/removeFriendByGameId", {{"friendId", player.id}}, fickle.token),
           "taking back the add");
    const nlohmann::json messages =
        DataOf(PostForm(port, "/message/get", {}, player.token), "the inbox")["messages"];
    std::map<std::string, int> notes;
    for (const nlohmann::json& message : messages) {
        ++notes[message.value("userId", "")];
    }
    round.Figure("stranger_notes", notes[stranger.id]);
    if (notes[stranger.id] != 1 || notes[visitor.id] != 1 || notes[fickle.id] != 0) {
        throw AttackFault(
            fmt::format("{} adds left {} notes from the stranger and {} from another player, and "
                        "an add taken back left {}",
                        times + 1, notes[stranger.id], notes[visitor.id], notes[fickle.id]));
    }
}

const RegisterAttack strangerNotes("stranger-notes", PlayStrangerNotes);

} // namespace
} // namespace Tavrelo::Soak
