// A phone whose inbox answers are lost on the way: each fetch is answered, and the connection drops before
// the phone has read a byte. The next fetch must still bring every message, and once the phone names the last
// as kept, none of them comes again. Two phones of one player must not both be sent a message, or both pay
// it. Waking the residents likewise: the visits of a lost answer come again, under the same id, until the
// phone names that wake-up as paid.
#include "soak/attacks/AttackCase.h"
#include "soak/attacks/Wire.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <optional>

namespace Tavrelo::Soak {
namespace {

constexpr const char* INBOX = "/message/get";
constexpr const char* LAST_KEPT_FIELD = "lastMessageId";
constexpr const char* WAKE = "/social/wakeUpResident";
constexpr const char* LAST_PAID_FIELD = "lastWakeId";

// Sends a request whose field names nothing yet, waits until the server has answered, and hangs up unread.
void SendAndDropTheAnswer(int port, const Player& player, const char* path, const char* field) {
    const std::string body = fmt::format("{}=", field);
    RawConnection connection(port);
    const std::string request = fmt::format("POST /v1{} HTTP/1.1\r\nHost: 127.0.0.1\r\ntoken: {}\r\n"
                                            "Content-Type: application/x-www-form-urlencoded\r\n"
                                            "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                                            path, player.token, body.size(), body);
    if (!connection.Send(request) || !connection.Readable(10)) {
        throw AttackFault(fmt::format("The server did not answer {}", path));
    }
}

void FetchAndDropTheAnswer(int port, const Player& player) {
    SendAndDropTheAnswer(port, player, INBOX, LAST_KEPT_FIELD);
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

void Announce(int port, const Player& player, const std::string& title) {
    DataOf(PostForm(port, "/message/addAnnouncement", {{"shortId", player.shortId}, {"title", title}},
                    player.token),
           "posting an announcement");
}

// The player's second phone, which signs in with the account that the first has bound.
Player SecondPhone(int port, const Player& first) {
    const HeldAccount account;
    DataOf(PostForm(port, "/member/update", {{"forced", "True"}, {"gameData", R"({"FileVersion": 9})"}},
                    first.token),
           "the first phone's backup");
    DataOf(PostForm(port, "/account/connect",
                    Signed(port, account.id, account.privateKey, "/account/connect", "first"), first.token),
           "binding the account");
    const Player newcomer = LogIn(port, "second");
    PostForm(port, "/account/connect",
             Signed(port, account.id, account.privateKey, "/account/connect", "second"), newcomer.token);
    const nlohmann::json login = DataOf(
        PostForm(port, "/member/login", {{"deviceId", "second"}, {"id", first.id}}), "the second login");
    if (login["member"]["id"] != first.id) {
        throw AttackFault("The second phone could not sign in to the account's garden");
    }
    return {first.id, first.shortId, login["token"].get<std::string>()};
}

void PlayTwoPhones(AttackRound& round) {
    const auto server = round.StartServer("two-phones");
    const int port = server->Port();
    const Player first = LogIn(port, "first");
    const Player second = SecondPhone(port, first);
    // The id of the last message sent, after checking that the titles sent are those.
    const auto expect = [&](const Player& phone, const std::optional<std::string>& lastKept,
                            const std::vector<std::string>& titles, std::string_view when) {
        httplib::Params fields;
        if (lastKept) {
            fields.emplace(LAST_KEPT_FIELD, *lastKept);
        }
        const nlohmann::json messages =
            DataOf(PostForm(port, INBOX, fields, phone.token), "the inbox")["messages"];
        std::vector<std::string> sent;
        for (const nlohmann::json& message : messages) {
            sent.push_back(message.value("title", ""));
        }
        if (sent != titles) {
            throw AttackFault(fmt::format("{}, the {} phone was sent [{}], not [{}]", when,
                                          &phone == &first ? "first" : "second", fmt::join(sent, ", "),
                                          fmt::join(titles, ", ")));
        }
        return messages.empty() ? std::string() : messages.back().value("id", "");
    };
    Announce(port, first, "Reward");
    const std::string held = expect(first, "", {"Reward"}, "After a message came");
    expect(second, "", {}, "While the first phone held a message");
    Announce(port, first, "News");
    expect(second, std::nullopt, {"News"}, "While the first phone held a message");
    expect(first, held, {}, "Once the first phone had kept its message");
    expect(second, "", {}, "Once the first phone had kept its message");
}

struct Wake {
    int visits = 0;
    std::string id;
};

Wake WakeResidents(int port, const Player& owner, const std::string& lastPaid) {
    const nlohmann::json data =
        DataOf(PostForm(port, WAKE, {{LAST_PAID_FIELD, lastPaid}}, owner.token), "waking the residents");
    Wake wake{.id = data.value("wakeId", "")};
    for (const nlohmann::json& resident :
         nlohmann::json::parse(data.value("socialResidents", std::string("[]")))) {
        wake.visits += resident.value("sendTimes", 0);
    }
    return wake;
}

void PlayLostWake(AttackRound& round) {
    const auto server = round.StartServer("lost-wake");
    const int port = server->Port();
    const Player owner = LogIn(port, "owner");
    const Player visitor = LogIn(port, "visitor");
    constexpr int RESIDENTS = 3;
    DataOf(PostForm(port, "/member/updateWithResident",
                    {{"residentId", std::to_string(RESIDENTS)},
                     {"forced", "True"},
                     {"gameData", R"({"FileVersion": 1})"}},
                    owner.token),
           "the owner's residents");
    DataOf(PostForm(port, "/social/addFriendByShortId", {{"shortId", owner.shortId}}, visitor.token),
           "adding the owner");
    for (int resident = 1; resident <= RESIDENTS; ++resident) {
        DataOf(PostForm(
                   port, "/social/requestResident",
                   {{"friendId", owner.id}, {"residentId", std::to_string(resident)}, {"timeNeeded", "600"}},
                   visitor.token),
               "sending an explorer");
    }
    SendAndDropTheAnswer(port, owner, WAKE, LAST_PAID_FIELD);
    const Wake again = WakeResidents(port, owner, "");
    round.Figure("lost_wake_visits_kept", again.visits);
    if (again.visits != RESIDENTS || again.id.empty()) {
        throw AttackFault(fmt::format("After a lost answer the wake-up brought {} of its {} visits",
                                      again.visits, RESIDENTS));
    }
    const Wake retried = WakeResidents(port, owner, "");
    if (retried.id != again.id || retried.visits != RESIDENTS) {
        throw AttackFault("A wake-up sent again was not answered as the one before it");
    }
    const Wake paid = WakeResidents(port, owner, again.id);
    if (paid.visits != 0) {
        throw AttackFault(
            fmt::format("{} visits came again after the phone named them as paid", paid.visits));
    }
}

const RegisterAttack lostAnswers("lost-answers", PlayLostAnswers);
const RegisterAttack lostWake("lost-wake", PlayLostWake);
const RegisterAttack twoPhones("two-phones", PlayTwoPhones);

} // namespace
} // namespace Tavrelo::Soak
