// What one server is shown must serve at no other, a key that signs anything proves nothing, a phone that
// came in through an account leaves with it, and a client that mixes the older and newer forms of the inbox
// and the wake-up is paid each message and visit once.
#include "soak/attacks/AttackCase.h"
#include "soak/attacks/Wire.h"

#include <fmt/format.h>

namespace Tavrelo::Soak::Credentials {
namespace {

constexpr const char* CONNECT = "/account/connect";
constexpr const char* DISCONNECT = "/account/disconnect";

void Expect(bool holds, const std::string& fault) {
    if (!holds) {
        throw AttackFault(fault);
    }
}

int CodeOf(const Answer& answer) {
    return answer.envelope.value("errorCode", -1);
}

std::string LoggedInAs(int port, const std::string& deviceId, const std::string& id) {
    return DataOf(PostForm(port, "/member/login", {{"deviceId", deviceId}, {"id", id}}), "a login")["member"]
        .value("id", "");
}

// A proof that the thief's own phone was given for another server, however young, binds nothing here.
void PlayForeignProof(AttackRound& round) {
    const auto server = round.StartServer("foreign-proof");
    const int port = server->Port();
    const HeldAccount account;
    const Player owner = BoundOwner(port, account);
    const Player thief = LogIn(port, "thief");
    const Answer answer = PostForm(
        port, CONNECT, Signed(port + 1, account.id, account.privateKey, CONNECT, "thief"), thief.token);
    Expect(CodeOf(answer) == 3003 && !answer.envelope["data"].contains("member"),
           "a proof made for another server was answered " + answer.envelope.dump());
    Expect(LoggedInAs(port, "thief", owner.id) != owner.id, "the thief logged in as the account's owner");
}

// The identity signs anything with the base point and one; so do the other points of small order, in ways a
// little longer to find.
void PlaySmallOrderKey(AttackRound& round) {
    const auto server = round.StartServer("small-order-key");
    const int port = server->Port();
    const Player thief = LogIn(port, "thief");
    const std::string identity = Crypto::FromHex("01" + std::string(62, '0')).value();
    const std::string accountId = AccountIdOfKey("taptap-Alder", identity);
    httplib::Params fields =
        Signed(port, accountId, Crypto::RandomBytes(Crypto::KEY_BYTES), CONNECT, "thief");
    fields.erase("accountKey");
    fields.erase("accountProof");
    fields.emplace("accountKey", Crypto::ToHex(identity));
    fields.emplace("accountProof", "5866666666666666666666666666666666666666666666666666666666666666"
                                   "0100000000000000000000000000000000000000000000000000000000000000");
    const Answer answer = PostForm(port, CONNECT, fields, thief.token);
    Expect(CodeOf(answer) == 3003, "a key of small order was taken: " + answer.envelope.dump());
}

// A copy of the account's key let the thief's phone in; the owner unlinks the account, links another, and
// comes back ten days later.
void PlayUnlinkedPhone(AttackRound& round) {
    const auto server = round.StartServer("unlinked-phone");
    const int port = server->Port();
    const HeldAccount account;
    const Player owner = BoundOwner(port, account);
    const Player thief = LogIn(port, "thief");
    CodeOf(
        PostForm(port, CONNECT, Signed(port, account.id, account.privateKey, CONNECT, "thief"), thief.token));
    Expect(LoggedInAs(port, "thief", owner.id) == owner.id,
           "the holder of the account did not reach its garden");
    const std::string token =
        DataOf(PostForm(port, "/member/login", {{"deviceId", "owner"}, {"id", owner.id}}),
               "the owner's login")
            .value("token", "");
    DataOf(
        PostForm(port, DISCONNECT, Signed(port, account.id, account.privateKey, DISCONNECT, "owner"), token),
        "the owner's unlink");
    const HeldAccount another;
    DataOf(PostForm(port, CONNECT, Signed(port, another.id, another.privateKey, CONNECT, "owner", 1), token),
           "the owner's next account");
    Expect(LoggedInAs(port, "thief", owner.id) != owner.id,
           "the thief's phone outlived the unlinked account");
    server->Stop();
    server->SetClock("2025-03-22T12:00:00Z");
    server->Start();
    Expect(LoggedInAs(port, "thief", owner.id) != owner.id, "the thief's phone came back ten days later");
    Expect(LoggedInAs(port, "owner", owner.id) == owner.id, "the owner was shut out of their garden");
}

// The ids of the messages sent, by the newer form when `lastKept` is given.
std::vector<std::string> Inbox(int port, const Player& player, const std::optional<std::string>& lastKept) {
    httplib::Params fields;
    if (lastKept) {
        fields.emplace("lastMessageId", *lastKept);
    }
    std::vector<std::string> ids;
    const nlohmann::json data = DataOf(PostForm(port, "/message/get", fields, player.token), "the inbox");
    for (const nlohmann::json& message : data["messages"]) {
        ids.push_back(message.value("id", ""));
    }
    return ids;
}

int Woken(int port, const Player& player, const std::optional<std::string>& lastPaid) {
    httplib::Params fields;
    if (lastPaid) {
        fields.emplace("lastWakeId", *lastPaid);
    }
    const nlohmann::json data =
        DataOf(PostForm(port, "/social/wakeUpResident", fields, player.token), "a wake-up");
    int visits = 0;
    for (const nlohmann::json& resident : nlohmann::json::parse(data["socialResidents"].get<std::string>())) {
        visits += resident.value("sendTimes", 0);
    }
    return visits;
}

void PlayMixedForms(AttackRound& round) {
    const auto server = round.StartServer("mixed-forms");
    const int port = server->Port();
    const Player player = LogIn(port, "player");
    DataOf(PostForm(port, "/message/addAnnouncement", {{"shortId", player.shortId}, {"title", "News"}},
                    player.token),
           "an announcement");
    Expect(Inbox(port, player, "").size() == 1, "the inbox did not send its message");
    Expect(Inbox(port, player, std::nullopt).empty(), "the older form was sent a message held for the newer");

    const Player visitor = LogIn(port, "visitor");
    DataOf(PostForm(port, "/member/updateWithResident",
                    {{"residentId", "1"}, {"forced", "True"}, {"gameData", R"({"FileVersion": 1})"}},
                    player.token),
           "the residents");
    DataOf(PostForm(port, "/social/addFriendByShortId", {{"shortId", player.shortId}}, visitor.token),
           "a friend");
    DataOf(PostForm(port, "/social/requestResident",
                    {{"friendId", player.id}, {"residentId", "1"}, {"timeNeeded", "600"}}, visitor.token),
           "a visit");
    Expect(Woken(port, player, "") == 1, "the wake-up did not hand the visit over");
    Expect(Woken(port, player, std::nullopt) == 0, "the older form was handed a visit held for the newer");
}

const RegisterAttack foreignProof("foreign-proof", PlayForeignProof);
const RegisterAttack smallOrderKey("small-order-key", PlaySmallOrderKey);
const RegisterAttack unlinkedPhone("unlinked-phone", PlayUnlinkedPhone);
const RegisterAttack mixedForms("mixed-forms", PlayMixedForms);

} // namespace
} // namespace Tavrelo::Soak::Credentials
