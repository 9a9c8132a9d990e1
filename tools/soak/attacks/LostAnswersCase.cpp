// A phone whose inbox answers are lost on the way: each fetch is answered, and the connection drops before
// the phone has read a byte. The next fetch must still bring every message, and once the phone names the last
// as kept, none of them comes again.
#include "soak/attacks/AttackCase.h"
#include "soak/attacks/Wire.h"

#include <fmt/format.h>

namespace Tavrelo::Soak {
namespace {

constexpr const char* INBOX = "/message/get";
constexpr const char* LAST_KEPT_FIELD = "lastMessageId";

// Sends a fetch that names nothing as kept yet, waits until the server has answered, and hangs up unread.
void FetchAndDropTheAnswer(int port, const Player& player) {
    const std::string body = fmt::format("{}=", LAST_KEPT_FIELD);
    RawConnection connection(port);
    const std::string request = fmt::format("POST /v1{} HTTP/1.1\r\nHost: 127.0.0.1\r\ntoken: {}\r\n"
                                            "Content-Type: application/x-www-form-urlencoded\r\n"
                                            "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                                            INBOX, player.token, body.size(), body);
    if (!connection.Send(request) || !connection.Readable(10)) {
        throw AttackFault("The server did not answer a fetch of the inbox");
    }
}

std::vector<std::string> Fetch(int port, const Player& player, const std::string& lastKept) {
    const nlohmann::json messages =
        DataOf(PostForm(port, INBOX, {{LAST_KEPT_FIELD, lastKept}}, player.token), "the inbox")["messages"];
    std::vector<std::string> ids;
    for (const nlohmann::json& message : messages) {
        ids.push_back(message.value("id", ""));
    }
    return ids;
}

void PlayLostAnswers(AttackRound& round) {
    const auto server = round.StartServer("lost-answers");
    const int port = server->Port();
    const Player player = LogIn(port, "player");
    const int messages = round.Full() ? 60 : 6;
    const int drops = round.Full() ? 30 : 3;
    for (int message = 0; message < messages; ++message) {
        DataOf(PostForm(port, "/message/addAnnouncement",
                        {{"shortId", player.shortId}, {"title", fmt::format("News {}", message)}},
                        player.token),
               "posting an announcement");
    }
    for (int drop = 0; drop < drops; ++drop) {
        FetchAndDropTheAnswer(port, player);
    }
    const std::vector<std::string> delivered = Fetch(port, player, "");
    round.Figure("lost_answers_messages_kept", static_cast<double>(delivered.size()));
    if (delivered.size() != static_cast<size_t>(messages)) {
        throw AttackFault(fmt::format("After {} lost answers the inbox brought {} of its {} messages", drops,
                                      delivered.size(), messages));
    }
    const std::vector<std::string> again = Fetch(port, player, delivered.back());
    if (!again.empty()) {
        throw AttackFault(
            fmt::format("{} messages came again after the phone named the last as kept", again.size()));
    }
}

const RegisterAttack lostAnswers("lost-answers", PlayLostAnswers);

} // namespace
} // namespace Tavrelo::Soak
