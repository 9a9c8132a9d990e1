// A phone that came into a garden through a copy of the owner's account keeps no way back in once the owner
// unlinks it, whatever it bound meanwhile; and an account unlinked by a phone that the server cannot tell
// from the owner's leaves the garden waiting for its owner.
#include "soak/attacks/AttackCase.h"
#include "soak/attacks/Wire.h"

#include <fmt/format.h>

namespace Tavrelo::Soak::Unlinking {
namespace {

constexpr const char* CONNECT = "/account/connect";
constexpr const char* DISCONNECT = "/account/disconnect";
constexpr const char* REPLACE = "/account/replace";
constexpr int ACCOUNT_EXIST = 3001;
constexpr std::int64_t DAY_SECONDS = 24 * 3600;

void Expect(bool holds, const std::string& fault) {
    if (!holds) {
        throw AttackFault(fault);
    }
}

int CodeOf(const Answer& answer) {
    return answer.envelope.value("errorCode", -1);
}

Player LogInAs(int port, const std::string& deviceId, const std::string& id) {
    const nlohmann::json data =
        DataOf(PostForm(port, "/member/login", {{"deviceId", deviceId}, {"id", id}}), "a login");
    return {data["member"].value("id", ""), data["member"].value("shortId", ""), data.value("token", "")};
}

// The account's proof for that path from that phone, sent as the player that the phone is logged in as.
Answer Prove(int port, const HeldAccount& account, const char* path, const std::string& deviceId,
             std::int64_t secondsAway, const std::string& token, const std::string& service = "TapTap") {
    return PostForm(port, path,
                    Signed(port, account.id, account.privateKey, path, deviceId, secondsAway, service),
                    token);
}

// Binds the account to the garden that the phone holds, as a data conflict's choice of the phone's copy does.
Answer Replace(int port, const HeldAccount& account, const std::string& deviceId, std::int64_t secondsAway,
               const std::string& member, const std::string& token) {
    httplib::Params fields = Signed(port, account.id, account.privateKey, REPLACE, deviceId, secondsAway);
    fields.emplace("member", member);
    return PostForm(port, REPLACE, fields, token);
}

// The phone proves the account, is offered its garden and chooses it.
Player ComeInThrough(int port, const HeldAccount& account, const std::string& deviceId,
                     const std::string& garden, std::int64_t secondsAway,
                     const std::string& service = "TapTap") {
    const Player phone = LogIn(port, deviceId);
    const Answer offer = Prove(port, account, CONNECT, deviceId, secondsAway, phone.token, service);
    Expect(CodeOf(offer) == ACCOUNT_EXIST, "the holder of the account was not offered its garden");
    const Player in = LogInAs(port, deviceId, garden);
    Expect(in.id == garden, deviceId + " did not reach the account's garden");
    return in;
}

// The phone logs in to the garden again and unlinks the account there. Gives the phone as it logged in.
Player Unlink(int port, const HeldAccount& account, const std::string& deviceId, const std::string& garden,
              std::int64_t secondsAway, const std::string& asked, const std::string& service = "TapTap") {
    const Player phone = LogInAs(port, deviceId, garden);
    DataOf(Prove(port, account, DISCONNECT, deviceId, secondsAway, phone.token, service), asked);
    return phone;
}

// The phone is out of the garden, and linking the account again, which the server takes, does not bring it
// back.
void ExpectKeptOut(int port, const HeldAccount& account, const std::string& deviceId,
                   const std::string& garden, std::int64_t secondsAway, const std::string& service = "TapTap",
                   const std::string& when = {}) {
    const Player outside = LogInAs(port, deviceId, garden);
    Expect(outside.id != garden, deviceId + " stayed in the garden after the owner's unlink" + when);
    const Answer again = Prove(port, account, CONNECT, deviceId, secondsAway, outside.token, service);
    Expect(CodeOf(again) == 0,
           deviceId + "'s link of the account was answered " + again.envelope.dump() + when);
    Expect(LogInAs(port, deviceId, garden).id != garden, deviceId + " came back by the account" + when);
}

// The owner's new phone and a copy both come in through the account, and the copy unlinks it. Gives the copy.
Player CopyUnlinks(int port, const HeldAccount& account, const std::string& garden) {
    ComeInThrough(port, account, "new-phone", garden, 0);
    ComeInThrough(port, account, "copy", garden, 1);
    return Unlink(port, account, "copy", garden, 2, "the copy's unlink");
}

// The owner's new phone, which the copy's unlink ended, links the account again, is offered the garden that
// the account left and takes it.
void ExpectOfferedBack(int port, const HeldAccount& account, const std::string& garden,
                       std::int64_t secondsAway, const std::string& fault) {
    const Player outside = LogInAs(port, "new-phone", garden);
    Expect(outside.id != garden, "the unlink did not end the other phone");
    const Answer offer = Prove(port, account, CONNECT, "new-phone", secondsAway, outside.token);
    Expect(CodeOf(offer) == ACCOUNT_EXIST && offer.envelope["data"]["member"].value("id", "") == garden,
           fault + ": " + offer.envelope.dump());
    Expect(LogInAs(port, "new-phone", garden).id == garden, "the owner did not get their garden back");
}

// The owner binds their account to their garden; the thief comes in through a copy of it and binds one of its
// own of another service there. Gives the owner.
Player ThiefBringsAccount(int port, const HeldAccount& account, const HeldAccount& thiefs) {
    const Player owner = BoundOwner(port, account);
    const Player thief = ComeInThrough(port, account, "thief", owner.id, 0);
    DataOf(Prove(port, thiefs, CONNECT, "thief", 1, thief.token, "Wechat"), "the thief's own account");
    return owner;
}

// The thief, let in by a copy of the owner's account, binds one of its own of another service and lets an
// accomplice in through that; the owner unlinks their account, and neither comes back, then or ten days on.
void PlayBroughtAccount(AttackRound& round) {
    const auto server = round.StartServer("brought-account");
    const int port = server->Port();
    const HeldAccount account;
    const HeldAccount thiefs;
    const Player owner = ThiefBringsAccount(port, account, thiefs);
    ComeInThrough(port, thiefs, "accomplice", owner.id, 2, "Wechat");

    Unlink(port, account, "owner", owner.id, 3, "the owner's unlink");
    for (const std::int64_t day : {0, 10}) {
        if (day > 0) {
            server->Stop();
            server->SetClock("2025-03-22T12:00:00Z");
            server->Start();
        }
        for (const std::string phone : {"thief", "accomplice"}) {
            ExpectKeptOut(port, thiefs, phone, owner.id, day * DAY_SECONDS + 4, "Wechat",
                          fmt::format(" on day {}", day));
        }
    }
    Expect(LogInAs(port, "owner", owner.id).id == owner.id, "the owner was shut out of their garden");
}

// The thief binds its own account of the owner's service, by connecting and by replacing, which took the
// owner's account out of the garden and left the thief in it for good.
void PlayDisplacingAccount(AttackRound& round) {
    const auto server = round.StartServer("displacing-account");
    const int port = server->Port();
    const HeldAccount account;
    const Player owner = BoundOwner(port, account);
    const Player thief = ComeInThrough(port, account, "thief", owner.id, 0);
    const HeldAccount thiefs;
    const Answer connect = Prove(port, thiefs, CONNECT, "thief", 1, thief.token);
    Expect(CodeOf(connect) == ACCOUNT_EXIST,
           "the thief's account took the owner's place: " + connect.envelope.dump());

    const Player elsewhere = LogIn(port, "elsewhere");
    DataOf(PostForm(port, "/member/update", {{"forced", "True"}, {"gameData", R"({"FileVersion": 1})"}},
                    elsewhere.token),
           "another garden's backup");
    DataOf(Prove(port, thiefs, CONNECT, "elsewhere", 2, elsewhere.token),
           "the thief's account in another garden");
    Prove(port, thiefs, CONNECT, "thief", 3, thief.token);
    const Answer replaced =
        Replace(port, thiefs, "thief", 4, R"({"FileVersion": 10, "userName": "Thief"})", thief.token);
    Expect(CodeOf(replaced) == ACCOUNT_EXIST,
           "the thief's account replaced the owner's: " + replaced.envelope.dump());

    Unlink(port, account, "owner", owner.id, 5, "the owner's unlink");
    Expect(LogInAs(port, "thief", owner.id).id != owner.id, "the thief outlived the owner's unlink");
}

// The owner's new phone and a copy both came in through the account; the copy unlinks it, which ends the
// owner's phone; the owner, linking the account again, is offered their garden and takes it.
void PlayRelinkedAccount(AttackRound& round) {
    const auto server = round.StartServer("relinked-account");
    const int port = server->Port();
    const HeldAccount account;
    const Player first = BoundOwner(port, account);
    CopyUnlinks(port, account, first.id);
    ExpectOfferedBack(port, account, first.id, 3,
                      "the account linked again was not offered the garden it left");
}

// The thief unlinks the account that it bound itself before the owner unlinks theirs: the garden no longer
// waits for the thief's account once the one that the thief came through is gone.
void PlayUnlinkedBroughtAccount(AttackRound& round) {
    const auto server = round.StartServer("unlinked-brought-account");
    const int port = server->Port();
    const HeldAccount account;
    const HeldAccount thiefs;
    const Player owner = ThiefBringsAccount(port, account, thiefs);
    Unlink(port, thiefs, "thief", owner.id, 2, "the thief's unlink of its own account", "Wechat");
    Unlink(port, account, "owner", owner.id, 3, "the owner's unlink");
    ExpectKeptOut(port, thiefs, "thief", owner.id, 4, "Wechat");
}

// The copy unlinks the account, which ends the owner's phone, binds no account of its own of that service in
// its place, and binds the account to a garden of its own at once by keeping that garden at the choice; the
// owner, linking the account again, is still offered their garden.
void PlayReboundAccount(AttackRound& round) {
    const auto server = round.StartServer("rebound-account");
    const int port = server->Port();
    const HeldAccount account;
    const Player first = BoundOwner(port, account);
    const Player copy = CopyUnlinks(port, account, first.id);
    const HeldAccount copys;
    const Answer own = Prove(port, copys, CONNECT, "copy", 2, copy.token);
    Expect(CodeOf(own) == ACCOUNT_EXIST,
           "the copy bound its own account in the place of the owner's: " + own.envelope.dump());
    const Player elsewhere = LogIn(port, "copy-elsewhere");
    Prove(port, account, CONNECT, "copy-elsewhere", 3, elsewhere.token);
    DataOf(Replace(port, account, "copy-elsewhere", 4, R"({"FileVersion": 3, "userName": "Copy"})",
                   elsewhere.token),
           "the copy's own garden kept at the choice");
    ExpectOfferedBack(port, account, first.id, 5, "the owner was offered another garden than theirs");
}

// The copy unlinks the account and stays in the garden; the phone that began the garden unlinks the account
// that it still shows, and the copy is out for good.
void PlayAwaitedAccount(AttackRound& round) {
    const auto server = round.StartServer("awaited-account");
    const int port = server->Port();
    const HeldAccount account;
    const Player first = BoundOwner(port, account);
    ComeInThrough(port, account, "copy", first.id, 0);
    Unlink(port, account, "copy", first.id, 1, "the copy's unlink");
    Unlink(port, account, "owner", first.id, 2, "the owner's unlink");
    ExpectKeptOut(port, account, "copy", first.id, 3);
}

const RegisterAttack broughtAccount("brought-account", PlayBroughtAccount);
const RegisterAttack displacingAccount("displacing-account", PlayDisplacingAccount);
const RegisterAttack relinkedAccount("relinked-account", PlayRelinkedAccount);
const RegisterAttack unlinkedBroughtAccount("unlinked-brought-account", PlayUnlinkedBroughtAccount);
const RegisterAttack reboundAccount("rebound-account", PlayReboundAccount);
const RegisterAttack awaitedAccount("awaited-account", PlayAwaitedAccount);

} // namespace
} // namespace Tavrelo::Soak::Unlinking
