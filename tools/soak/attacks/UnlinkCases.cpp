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

// The phone proves the account, is offered its garden and chooses it.
Player ComeInThrough(int port, const HeldAccount& account, const std::string& deviceId,
                     const std::string& garden, std::int64_t secondsAway,
                     const std::string& service = "TapTap") {
    const Player phone = LogIn(port, deviceId);
    const Answer offer = PostForm(
        port, CONNECT, Signed(port, account.id, account.privateKey, CONNECT, deviceId, secondsAway, service),
        phone.token);
    Expect(CodeOf(offer) == ACCOUNT_EXIST, "the holder of the account was not offered its garden");
    const Player in = LogInAs(port, deviceId, garden);
    Expect(in.id == garden, deviceId + " did not reach the account's garden");
    return in;
}

// The thief, let in by a copy of the owner's account, binds one of its own of another service and lets an
// accomplice in through that; the owner unlinks their account, and neither comes back, then or ten days on.
void PlayBroughtAccount(AttackRound& round) {
    const auto server = round.StartServer("brought-account");
    const int port = server->Port();
    const HeldAccount account;
    const Player owner = BoundOwner(port, account);
    const Player thief = ComeInThrough(port, account, "thief", owner.id, 0);
    const HeldAccount thiefs;
    DataOf(PostForm(port, CONNECT, Signed(port, thiefs.id, thiefs.privateKey, CONNECT, "thief", 1, "Wechat"),
                    thief.token),
           "the thief's own account");
    ComeInThrough(port, thiefs, "accomplice", owner.id, 2, "Wechat");

    const Player ownerNow = LogInAs(port, "owner", owner.id);
    DataOf(PostForm(port, DISCONNECT, Signed(port, account.id, account.privateKey, DISCONNECT, "owner", 3),
                    ownerNow.token),
           "the owner's unlink");
    for (const std::int64_t day : {0, 10}) {
        if (day > 0) {
            server->Stop();
            server->SetClock("2025-03-22T12:00:00Z");
            server->Start();
        }
        for (const std::string phone : {"thief", "accomplice"}) {
            const std::string when = fmt::format(" on day {}", day);
            const Player outside = LogInAs(port, phone, owner.id);
            Expect(outside.id != owner.id, phone + " stayed in the owner's garden" + when);
            const Answer again = PostForm(
                port, CONNECT,
                Signed(port, thiefs.id, thiefs.privateKey, CONNECT, phone, day * DAY_SECONDS + 4, "Wechat"),
                outside.token);
            Expect(CodeOf(again) == 0, phone + "'s own account was answered " + again.envelope.dump() + when);
            Expect(LogInAs(port, phone, owner.id).id != owner.id,
                   phone + " came back by its own account" + when);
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
    const Answer connect =
        PostForm(port, CONNECT, Signed(port, thiefs.id, thiefs.privateKey, CONNECT, "thief", 1), thief.token);
    Expect(CodeOf(connect) == ACCOUNT_EXIST,
           "the thief's account took the owner's place: " + connect.envelope.dump());

    const Player elsewhere = LogIn(port, "elsewhere");
    DataOf(PostForm(port, "/member/update", {{"forced", "True"}, {"gameData", R"({"FileVersion": 1})"}},
                    elsewhere.token),
           "another garden's backup");
    DataOf(PostForm(port, CONNECT, Signed(port, thiefs.id, thiefs.privateKey, CONNECT, "elsewhere", 2),
                    elsewhere.token),
           "the thief's account in another garden");
    PostForm(port, CONNECT, Signed(port, thiefs.id, thiefs.privateKey, CONNECT, "thief", 3), thief.token);
    httplib::Params replace = Signed(port, thiefs.id, thiefs.privateKey, REPLACE, "thief", 4);
    replace.emplace("member", R"({"FileVersion": 10, "userName": "Thief"})");
    const Answer replaced = PostForm(port, REPLACE, replace, thief.token);
    Expect(CodeOf(replaced) == ACCOUNT_EXIST,
           "the thief's account replaced the owner's: " + replaced.envelope.dump());

    const Player ownerNow = LogInAs(port, "owner", owner.id);
    DataOf(PostForm(port, DISCONNECT, Signed(port, account.id, account.privateKey, DISCONNECT, "owner", 5),
                    ownerNow.token),
           "the owner's unlink");
    Expect(LogInAs(port, "thief", owner.id).id != owner.id, "the thief outlived the owner's unlink");
}

// The owner's new phone and a copy both came in through the account; the copy unlinks it, which ends the
// owner's phone; the owner, linking the account again, is offered their garden and takes it.
void PlayRelinkedAccount(AttackRound& round) {
    const auto server = round.StartServer("relinked-account");
    const int port = server->Port();
    const HeldAccount account;
    const Player first = BoundOwner(port, account);
    ComeInThrough(port, account, "new-phone", first.id, 0);
    const Player copy = ComeInThrough(port, account, "copy", first.id, 1);
    DataOf(PostForm(port, DISCONNECT, Signed(port, account.id, account.privateKey, DISCONNECT, "copy", 2),
                    copy.token),
           "the copy's unlink");
    const Player outside = LogInAs(port, "new-phone", first.id);
    Expect(outside.id != first.id, "the unlink did not end the other phone");
    const Answer offer = PostForm(
        port, CONNECT, Signed(port, account.id, account.privateKey, CONNECT, "new-phone", 3), outside.token);
    Expect(CodeOf(offer) == ACCOUNT_EXIST && offer.envelope["data"]["member"].value("id", "") == first.id,
           "the account linked again was not offered the garden it left: " + offer.envelope.dump());
    Expect(LogInAs(port, "new-phone", first.id).id == first.id, "the owner did not get their garden back");
}

// The thief unlinks the account that it bound itself before the owner unlinks theirs: the garden no longer
// waits for the thief's account once the one that the thief came through is gone.
void PlayUnlinkedBroughtAccount(AttackRound& round) {
    const auto server = round.StartServer("unlinked-brought-account");
    const int port = server->Port();
    const HeldAccount account;
    const Player owner = BoundOwner(port, account);
    const Player thief = ComeInThrough(port, account, "thief", owner.id, 0);
    const HeldAccount thiefs;
    DataOf(PostForm(port, CONNECT, Signed(port, thiefs.id, thiefs.privateKey, CONNECT, "thief", 1, "Wechat"),
                    thief.token),
           "the thief's own account");
    const Player thiefNow = LogInAs(port, "thief", owner.id);
    DataOf(PostForm(port, DISCONNECT,
                    Signed(port, thiefs.id, thiefs.privateKey, DISCONNECT, "thief", 2, "Wechat"),
                    thiefNow.token),
           "the thief's unlink of its own account");
    const Player ownerNow = LogInAs(port, "owner", owner.id);
    DataOf(PostForm(port, DISCONNECT, Signed(port, account.id, account.privateKey, DISCONNECT, "owner", 3),
                    ownerNow.token),
           "the owner's unlink");
    const Player outside = LogInAs(port, "thief", owner.id);
    Expect(outside.id != owner.id, "the thief outlived the owner's unlink");
    const Answer again =
        PostForm(port, CONNECT, Signed(port, thiefs.id, thiefs.privateKey, CONNECT, "thief", 4, "Wechat"),
                 outside.token);
    Expect(CodeOf(again) == 0, "the thief's own account was answered " + again.envelope.dump());
    Expect(LogInAs(port, "thief", owner.id).id != owner.id, "the thief came back by its own account");
}

// The copy unlinks the account, which ends the owner's phone, binds no account of its own of that service in
// its place, and binds the account to a garden of its own at once by keeping that garden at the choice; the
// owner, linking the account again, is still offered their garden.
void PlayReboundAccount(AttackRound& round) {
    const auto server = round.StartServer("rebound-account");
    const int port = server->Port();
    const HeldAccount account;
    const Player first = BoundOwner(port, account);
    ComeInThrough(port, account, "new-phone", first.id, 0);
    const Player copy = ComeInThrough(port, account, "copy", first.id, 1);
    DataOf(PostForm(port, DISCONNECT, Signed(port, account.id, account.privateKey, DISCONNECT, "copy", 2),
                    copy.token),
           "the copy's unlink");
    const HeldAccount copys;
    const Answer own =
        PostForm(port, CONNECT, Signed(port, copys.id, copys.privateKey, CONNECT, "copy", 2), copy.token);
    Expect(CodeOf(own) == ACCOUNT_EXIST,
           "the copy bound its own account in the place of the owner's: " + own.envelope.dump());
    const Player elsewhere = LogIn(port, "copy-elsewhere");
    PostForm(port, CONNECT, Signed(port, account.id, account.privateKey, CONNECT, "copy-elsewhere", 3),
             elsewhere.token);
    httplib::Params keep = Signed(port, account.id, account.privateKey, REPLACE, "copy-elsewhere", 4);
    keep.emplace("member", R"({"FileVersion": 3, "userName": "Copy"})");
    DataOf(PostForm(port, REPLACE, keep, elsewhere.token), "the copy's own garden kept at the choice");

    const Player outside = LogInAs(port, "new-phone", first.id);
    Expect(outside.id != first.id, "the unlink did not end the other phone");
    const Answer offer = PostForm(
        port, CONNECT, Signed(port, account.id, account.privateKey, CONNECT, "new-phone", 5), outside.token);
    Expect(CodeOf(offer) == ACCOUNT_EXIST && offer.envelope["data"]["member"].value("id", "") == first.id,
           "the owner was offered another garden than theirs: " + offer.envelope.dump());
    Expect(LogInAs(port, "new-phone", first.id).id == first.id, "the owner did not get their garden back");
}

// The copy unlinks the account and stays in the garden; the phone that began the garden unlinks the account
// that it still shows, and the copy is out for good.
void PlayAwaitedAccount(AttackRound& round) {
    const auto server = round.StartServer("awaited-account");
    const int port = server->Port();
    const HeldAccount account;
    const Player first = BoundOwner(port, account);
    const Player copy = ComeInThrough(port, account, "copy", first.id, 0);
    DataOf(PostForm(port, DISCONNECT, Signed(port, account.id, account.privateKey, DISCONNECT, "copy", 1),
                    copy.token),
           "the copy's unlink");
    const Player firstNow = LogInAs(port, "owner", first.id);
    DataOf(PostForm(port, DISCONNECT, Signed(port, account.id, account.privateKey, DISCONNECT, "owner", 2),
                    firstNow.token),
           "the owner's unlink");
    const Player outside = LogInAs(port, "copy", first.id);
    Expect(outside.id != first.id, "the copy stayed in the garden after the owner's unlink");
    const Answer again = PostForm(
        port, CONNECT, Signed(port, account.id, account.privateKey, CONNECT, "copy", 3), outside.token);
    Expect(CodeOf(again) == 0, "the copy was answered " + again.envelope.dump());
    Expect(LogInAs(port, "copy", first.id).id != first.id, "the copy came back by the account");
}

const RegisterAttack broughtAccount("brought-account", PlayBroughtAccount);
const RegisterAttack displacingAccount("displacing-account", PlayDisplacingAccount);
const RegisterAttack relinkedAccount("relinked-account", PlayRelinkedAccount);
const RegisterAttack unlinkedBroughtAccount("unlinked-brought-account", PlayUnlinkedBroughtAccount);
const RegisterAttack reboundAccount("rebound-account", PlayReboundAccount);
const RegisterAttack awaitedAccount("awaited-account", PlayAwaitedAccount);

} // namespace
} // namespace Tavrelo::Soak::Unlinking
