// Players who name another's account, guess one of the old ids, forge the proof that a sign-in gives or send
// one that they saw again, to take the account's garden: every attempt must get nothing and change nothing.
#include "soak/attacks/AttackCase.h"
#include "soak/attacks/Wire.h"

#include <fmt/format.h>

namespace Tavrelo::Soak {
namespace {

constexpr const char* CONNECT = "/account/connect";
constexpr const char* REPLACE = "/account/replace";
constexpr const char* DISCONNECT = "/account/disconnect";
// Whatever the thief sent, the owner's garden and account are as they were.
void ExpectUntouched(int port, const Player& owner, const HeldAccount& account) {
    const auto logIn = [&](const std::string& deviceId) {
        return DataOf(PostForm(port, "/member/login", {{"deviceId", deviceId}, {"id", owner.id}}),
                      "a login with the owner's id");
    };
    if (logIn("thief")["member"]["id"] == owner.id) {
        throw AttackFault("the thief logged in as the account's owner");
    }
    const nlohmann::json login = logIn("owner");
    if (login["member"]["gameData"].get<std::string>().find("Nimbus") == std::string::npos) {
        throw AttackFault("the owner's garden was overwritten");
    }
    const Answer mine =
        PostForm(port, CONNECT, Signed(port, account.id, account.privateKey, CONNECT, "owner", 1),
                 login["token"].get<std::string>());
    if (!mine.envelope.value("isSuccess", false)) {
        throw AttackFault("the owner's account was moved away: " + mine.envelope.dump());
    }
}

void Refused(const Answer& answer, const std::string& attempt) {
    if (answer.envelope.value("isSuccess", false) || answer.envelope["data"].contains("member")) {
        throw AttackFault(fmt::format("{} was answered {}", attempt, answer.envelope.dump()));
    }
}

void PlayGuessedAccounts(AttackRound& round) {
    const auto server = round.StartServer("guessed-account");
    const int port = server->Port();
    const HeldAccount account;
    const Player owner = BoundOwner(port, account);
    const Player thief = LogIn(port, "thief");
    for (const std::string& id : {account.id, std::string("taptap-Alder")}) {
        const httplib::Params named{{"service", "TapTap"}, {"accountId", id}, {"deviceId", "thief"}};
        Refused(PostForm(port, CONNECT, named, thief.token), "a connect naming " + id);
        httplib::Params replacement = named;
        replacement.emplace("member", R"({"FileVersion": 99, "userName": "Thief"})");
        Refused(PostForm(port, REPLACE, replacement, thief.token), "a replace naming " + id);
    }
    ExpectUntouched(port, owner, account);
}

void PlayForgedAccounts(AttackRound& round) {
    const auto server = round.StartServer("forged-account");
    const int port = server->Port();
    const HeldAccount account;
    const HeldAccount own;
    const Player owner = BoundOwner(port, account);
    const Player thief = LogIn(port, "thief");
    const std::vector<std::pair<std::string, httplib::Params>> forgeries{
        {"a proof by another key", Signed(port, account.id, own.privateKey, CONNECT, "thief")},
        {"the owner's proof", Signed(port, account.id, account.privateKey, CONNECT, "owner")},
        {"a proof for unbinding", Signed(port, account.id, account.privateKey, DISCONNECT, "thief")},
        {"a proof of an hour ago", Signed(port, account.id, account.privateKey, CONNECT, "thief", -3600)},
        {"a proof of the old id", Signed(port, "taptap-Alder", own.privateKey, CONNECT, "thief")},
    };
    for (const auto& [forgery, fields] : forgeries) {
        Refused(PostForm(port, CONNECT, fields, thief.token), "a connect with " + forgery);
    }
    ExpectUntouched(port, owner, account);
}

// Whoever saw a proof on its way sends it again while it is young: the phone that it names gets nothing by
// it a second time, neither the account bound again after it let go nor let go after it bound it again.
void PlayReplayedProofs(AttackRound& round) {
    const auto server = round.StartServer("replayed-proof");
    const int port = server->Port();
    const HeldAccount account;
    const Player owner = BoundOwner(port, account);
    const httplib::Params connect = Signed(port, account.id, account.privateKey, CONNECT, "owner");
    Refused(PostForm(port, CONNECT, connect, owner.token), "the owner's connect sent again");
    const httplib::Params disconnect =
        Signed(port, account.id, account.privateKey, DISCONNECT, "owner", -120);
    DataOf(PostForm(port, DISCONNECT, disconnect, owner.token), "the owner's disconnect");
    Refused(PostForm(port, CONNECT, connect, owner.token), "the owner's connect sent after the disconnect");
    DataOf(PostForm(port, CONNECT, Signed(port, account.id, account.privateKey, CONNECT, "owner", 2),
                    owner.token),
           "the owner's next connect");
    Refused(PostForm(port, DISCONNECT, disconnect, owner.token), "the owner's disconnect sent again");
    httplib::Params replace = Signed(port, account.id, account.privateKey, REPLACE, "owner", -60);
    replace.emplace("member", R"({"FileVersion": 10, "userName": "Nimbus"})");
    DataOf(PostForm(port, REPLACE, replace, owner.token), "the owner's replace");
    Refused(PostForm(port, REPLACE, replace, owner.token), "the owner's replace sent again");
    ExpectUntouched(port, owner, account);
}

const RegisterAttack guessedAccount("guessed-account", PlayGuessedAccounts);
const RegisterAttack replayedProof("replayed-proof", PlayReplayedProofs);
const RegisterAttack forgedAccount("forged-account", PlayForgedAccounts);

} // namespace
} // namespace Tavrelo::Soak
