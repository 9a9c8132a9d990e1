#include "engine/core/AccountClaim.h"
#include "engine/core/Crypto.h"
#include "engine/core/DateTime.h"
#include "engine/sql/Database.h"
#include "server/ServerCalls.h"
#include "soak/process/ServerProcess.h"
#include "support/TempFolder.h"

#include <chrono>
#include <thread>

#include <httplib.h>

// What a player's phones, accounts, inbox, residents and name may be made to do by a client that is not the
// game, played against the server's own program.
namespace Tavrelo::Game::Trust {
namespace {

using namespace ServerCalls;

constexpr const char* SERVER_TIME = "2025-03-12T12:00:00Z";
constexpr int MISSING_REQUIRED_PARAM = 1;
constexpr int AUTH_INVALID_TOKEN = 2001;
constexpr int ACCOUNT_EXIST = 3001;
constexpr int UNPROVEN = 3003;

// A pretend account, with the key that its id names.
struct Account {
    std::string privateKey = Crypto::RandomBytes(Crypto::KEY_BYTES);
    std::string publicKey = Crypto::Ed25519PublicKey(privateKey);
    std::string id = AccountIdOfKey("taptap-Alder", publicKey);
    std::string service = "TapTap";
};

class ServerTrust : public testing::Test {
protected:
    void SetUp() override { server.Start(); }

    int Port() const { return server.Port(); }
    std::string Url() const { return fmt::format("http://127.0.0.1:{}", Port()); }

    void RestartAt(const std::string& time) {
        server.Stop();
        server.SetClock(time);
        server.Start();
    }

    // The fields of a proof that the account's service signed for that server, or `signature` in its place.
    static httplib::Params Proof(const Account& account, const std::string& path, const Phone& phone,
                                 const std::string& server, std::int64_t secondsAway = 0,
                                 const std::string& edition = "world", const std::string& signature = {}) {
        const AccountClaim claim{path,
                                 account.service,
                                 account.id,
                                 phone.deviceId,
                                 DateTime::Parse(SERVER_TIME)->ToUnixMilliseconds() / 1000 + secondsAway,
                                 server,
                                 edition};
        return {{"service", account.service},
                {"accountId", account.id},
                {"deviceId", phone.deviceId},
                {"accountKey", Crypto::ToHex(account.publicKey)},
                {"proofTime", std::to_string(claim.unixSeconds)},
                {"accountProof",
                 Crypto::ToHex(signature.empty() ? Crypto::SignEd25519(account.privateKey, claim.Statement())
                                                 : signature)},
                {"proofServer", claim.server},
                {"proofEdition", claim.edition}};
    }

    int Code(const Phone& phone, const std::string& path, const httplib::Params& fields) {
        return Post(Port(), path, fields, phone.token)["errorCode"].IntOr(-1);
    }

    // The owner's garden, backed up, with the account bound to it.
    Phone Owner(const Account& account) {
        const Phone owner = LogInPhone(Port(), "owner-phone");
        DataOf(Post(Port(), "/member/update",
                    {{"forced", "True"}, {"gameData", R"({"FileVersion": 9, "userName": "Nimbus"})"}},
                    owner.token));
        EXPECT_EQ(Code(owner, "/account/connect", Proof(account, "/account/connect", owner, Url())), 0);
        return owner;
    }

    // Whom the server takes the phone for when it names that player.
    std::string LoggedInAs(const std::string& deviceId, const std::string& id) {
        return LogInPhone(Port(), deviceId, id).id;
    }

    // The phone, in the garden that the account is bound to, by the choice that its player makes there.
    Phone ComeInThrough(const Account& account, const std::string& deviceId, const std::string& garden,
                        std::int64_t secondsAway = 0) {
        const Phone phone = LogInPhone(Port(), deviceId);
        EXPECT_EQ(
            Code(phone, "/account/connect", Proof(account, "/account/connect", phone, Url(), secondsAway)),
            ACCOUNT_EXIST);
        return LogInPhone(Port(), deviceId, garden);
    }

    // The accounts bound to the garden that the phone is in, as "service:accountId". The phone's earlier
    // token is spent.
    std::vector<std::string> AccountsOf(const Phone& phone) {
        std::vector<std::string> accounts;
        const Json member =
            DataOf(Post(Port(), "/member/login", {{"deviceId", phone.deviceId}, {"id", phone.id}}))["member"];
        for (const Json& account : member["account"].GetItems()) {
            accounts.push_back(account["service"].AsString() + ":" + account["accountId"].AsString());
        }
        return accounts;
    }

    TempFolder folder;
    Soak::ServerProcess server{SERVER_PROGRAM, folder / "server", folder / "server.log"};
};

TEST_F(ServerTrust, AProofIsTakenOnlyByTheServerAndEditionThatItNames) {
    const Account account;
    const Phone owner = Owner(account);
    const Phone other = LogInPhone(Port(), "other-phone");
    const std::vector<std::pair<std::string, httplib::Params>> elsewhere{
        {"another server", Proof(account, "/account/connect", other, "http://127.0.0.1:1")},
        {"another edition", Proof(account, "/account/connect", other, Url(), 0, "moon")},
        {"no server", Proof(account, "/account/connect", other, "")},
    };
    for (const auto& [where, fields] : elsewhere) {
        EXPECT_EQ(Code(other, "/account/connect", fields), UNPROVEN) << where;
    }
    EXPECT_NE(LoggedInAs(other.deviceId, owner.id), owner.id);
    const std::string sameServer = fmt::format("HTTP://localhost:{}/", Port());
    EXPECT_EQ(Code(other, "/account/connect", Proof(account, "/account/connect", other, sameServer, 1)),
              ACCOUNT_EXIST);
}

// The identity, whose "signature" of anything is the base point and one, in its three usual encodings.
TEST_F(ServerTrust, AnAccountKeyOfSmallOrderProvesNothing) {
    const std::string forged =
        Crypto::FromHex("5866666666666666666666666666666666666666666666666666666666666666"
                        "0100000000000000000000000000000000000000000000000000000000000000")
            .value();
    const Phone thief = LogInPhone(Port(), "thief-phone");
    for (const char* encoding : {"0100000000000000000000000000000000000000000000000000000000000000",
                                 "0100000000000000000000000000000000000000000000000000000000000080",
                                 "eeffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f"}) {
        const Account identity{.publicKey = Crypto::FromHex(encoding).value()};
        EXPECT_EQ(Code(thief, "/account/connect",
                       Proof(identity, "/account/connect", thief, Url(), 0, "world", forged)),
                  UNPROVEN)
            << encoding;
    }
}

// A copy of the account's key let the thief in, by the owner's own choice of garden on the thief's phone.
TEST_F(ServerTrust, UnlinkingTheAccountEndsThePhonesThatCameInThroughItForGood) {
    const Account account;
    const Phone owner = Owner(account);
    const Phone thief = LogInPhone(Port(), "thief-phone");
    EXPECT_EQ(Code(thief, "/account/connect", Proof(account, "/account/connect", thief, Url())),
              ACCOUNT_EXIST);
    const Phone thiefInGarden = LogInPhone(Port(), thief.deviceId, owner.id);
    ASSERT_EQ(thiefInGarden.id, owner.id);
    const Phone ownerNow = LogInPhone(Port(), owner.deviceId, owner.id);

    EXPECT_EQ(Code(ownerNow, "/account/disconnect", Proof(account, "/account/disconnect", ownerNow, Url())),
              0);
    EXPECT_EQ(Post(Port(), "/message/get", {{"lastMessageId", ""}}, thiefInGarden.token)["errorCode"].IntOr(),
              AUTH_INVALID_TOKEN);
    EXPECT_NE(LoggedInAs(thief.deviceId, owner.id), owner.id);

    const Account another;
    const Phone ownerLater = LogInPhone(Port(), owner.deviceId, owner.id);
    EXPECT_EQ(Code(ownerLater, "/account/connect", Proof(another, "/account/connect", ownerLater, Url(), 1)),
              0);
    RestartAt("2025-03-22T12:00:00Z");
    EXPECT_NE(LoggedInAs(thief.deviceId, owner.id), owner.id);
    EXPECT_EQ(LoggedInAs(owner.deviceId, owner.id), owner.id);
}

// A phone stays in the garden when the account goes from that very phone; the account that the owner links in
// place of another takes the phones that came through the other with it.
TEST_F(ServerTrust, AnAccountThatLeavesTakesThePhonesThatCameThroughItButTheOneThatAsks) {
    const Account account;
    const Phone owner = Owner(account);
    const Phone second = LogInPhone(Port(), "second-phone");
    EXPECT_EQ(Code(second, "/account/connect", Proof(account, "/account/connect", second, Url())),
              ACCOUNT_EXIST);
    const Phone secondInGarden = LogInPhone(Port(), second.deviceId, owner.id);
    EXPECT_EQ(Code(secondInGarden, "/account/disconnect",
                   Proof(account, "/account/disconnect", secondInGarden, Url())),
              0);
    EXPECT_EQ(LoggedInAs(second.deviceId, owner.id), owner.id);

    const Account other;
    const Account replacement;
    const Phone ownerNow = LogInPhone(Port(), owner.deviceId, owner.id);
    EXPECT_EQ(Code(ownerNow, "/account/connect", Proof(other, "/account/connect", ownerNow, Url())), 0);
    const Phone third = LogInPhone(Port(), "third-phone");
    EXPECT_EQ(Code(third, "/account/connect", Proof(other, "/account/connect", third, Url())), ACCOUNT_EXIST);
    EXPECT_EQ(LoggedInAs(third.deviceId, owner.id), owner.id);
    const Phone ownerLater = LogInPhone(Port(), owner.deviceId, owner.id);
    EXPECT_EQ(Code(ownerLater, "/account/connect", Proof(replacement, "/account/connect", ownerLater, Url())),
              0);
    EXPECT_NE(LoggedInAs(third.deviceId, owner.id), owner.id);
    EXPECT_EQ(LoggedInAs(second.deviceId, owner.id), owner.id);
    EXPECT_EQ(LoggedInAs(owner.deviceId, owner.id), owner.id);
}

// A phone let in through a copy of the owner's account binds an account of its own, and lets a second phone
// in through that one: when the owner unlinks their account, all of it goes, and stays gone.
TEST_F(ServerTrust, AccountsThatAPhoneBoundGoWithTheAccountThatLetItIn) {
    const Account account;
    const Phone owner = Owner(account);
    const Phone thief = ComeInThrough(account, "thief-phone", owner.id);
    ASSERT_EQ(thief.id, owner.id);
    const Account unlisted{.service = "Alder"};
    EXPECT_EQ(Code(thief, "/account/connect", Proof(unlisted, "/account/connect", thief, Url())),
              MISSING_REQUIRED_PARAM)
        << "an account of a service that the game cannot show";
    const Account thiefs{.service = "Wechat"};
    EXPECT_EQ(Code(thief, "/account/connect", Proof(thiefs, "/account/connect", thief, Url())), 0);
    EXPECT_EQ(ComeInThrough(thiefs, "accomplice-phone", owner.id, 1).id, owner.id);

    const Phone ownerNow = LogInPhone(Port(), owner.deviceId, owner.id);
    EXPECT_EQ(Code(ownerNow, "/account/disconnect", Proof(account, "/account/disconnect", ownerNow, Url())),
              0);
    EXPECT_TRUE(AccountsOf(ownerNow).empty());
    for (int day : {0, 10}) {
        if (day > 0) {
            RestartAt("2025-03-22T12:00:00Z");
        }
        for (const char* phone : {"thief-phone", "accomplice-phone"}) {
            const Phone outside = LogInPhone(Port(), phone, owner.id);
            EXPECT_NE(outside.id, owner.id) << phone << " on day " << day;
            const std::int64_t at = day * 24 * 3600 + 2;
            EXPECT_EQ(
                Code(outside, "/account/connect", Proof(thiefs, "/account/connect", outside, Url(), at)), 0)
                << phone << " was offered the garden on day " << day;
            EXPECT_NE(LoggedInAs(phone, owner.id), owner.id) << phone << " on day " << day;
        }
    }
    EXPECT_EQ(LoggedInAs(owner.deviceId, owner.id), owner.id);
}

// The same, with the thief's account of the owner's own service, which would have taken the owner's account
// out of the garden and left the thief in it.
TEST_F(ServerTrust, APhoneLetInThroughAnAccountTakesNoAccountOutOfTheGarden) {
    const Account account;
    const Phone owner = Owner(account);
    const Phone thief = ComeInThrough(account, "thief-phone", owner.id);
    const Account thiefs;
    EXPECT_EQ(Code(thief, "/account/connect", Proof(thiefs, "/account/connect", thief, Url())),
              ACCOUNT_EXIST);
    const Phone elsewhere = LogInPhone(Port(), "elsewhere-phone");
    DataOf(Post(Port(), "/member/update", {{"forced", "True"}, {"gameData", R"({"FileVersion": 1})"}},
                elsewhere.token));
    EXPECT_EQ(Code(elsewhere, "/account/connect", Proof(thiefs, "/account/connect", elsewhere, Url())), 0);
    EXPECT_EQ(Code(thief, "/account/connect", Proof(thiefs, "/account/connect", thief, Url(), 1)),
              ACCOUNT_EXIST);
    EXPECT_EQ(Code(thief, "/account/replace",
                   [&] {
                       httplib::Params fields = Proof(thiefs, "/account/replace", thief, Url(), 2);
                       fields.emplace("member", R"({"FileVersion": 10})");
                       return fields;
                   }()),
              ACCOUNT_EXIST);
    EXPECT_THAT(AccountsOf(owner), testing::ElementsAre("TapTap:" + account.id));
    const Phone ownerNow = LogInPhone(Port(), owner.deviceId, owner.id);
    EXPECT_EQ(Code(ownerNow, "/account/disconnect", Proof(account, "/account/disconnect", ownerNow, Url())),
              0);
    EXPECT_NE(LoggedInAs(thief.deviceId, owner.id), owner.id);
}

// Two phones came in through the account, the owner's new one and a copy's; the server cannot tell them
// apart, so either may unlink it. The one left out is offered the garden when it links the account again;
// once the phone that began the garden unlinks it, it is offered nothing.
TEST_F(ServerTrust, AnAccountLinkedAgainIsOfferedTheGardenThatItLeft) {
    const Account account;
    const Phone first = Owner(account);
    const Phone owner = ComeInThrough(account, "new-owner-phone", first.id);
    const Phone copy = ComeInThrough(account, "copy-phone", first.id, 1);
    ASSERT_EQ(copy.id, first.id);
    EXPECT_EQ(Code(copy, "/account/disconnect", Proof(account, "/account/disconnect", copy, Url(), 2)), 0);

    const Phone outside = LogInPhone(Port(), owner.deviceId, first.id);
    ASSERT_NE(outside.id, first.id);
    const Json offer = Post(Port(), "/account/connect", Proof(account, "/account/connect", outside, Url(), 3),
                            outside.token);
    EXPECT_EQ(offer["errorCode"].IntOr(), ACCOUNT_EXIST);
    EXPECT_EQ(offer["data"]["member"]["id"].StringOr(), first.id);
    EXPECT_THAT(offer["data"]["member"]["gameData"].StringOr(), testing::HasSubstr("Nimbus"));
    EXPECT_EQ(offer["data"]["member"]["account"][0]["accountId"].StringOr(), account.id);
    const Phone back = LogInPhone(Port(), owner.deviceId, first.id);
    ASSERT_EQ(back.id, first.id);
    EXPECT_THAT(AccountsOf(back), testing::ElementsAre("TapTap:" + account.id));

    const Phone firstNow = LogInPhone(Port(), first.deviceId, first.id);
    EXPECT_EQ(
        Code(firstNow, "/account/disconnect", Proof(account, "/account/disconnect", firstNow, Url(), 4)), 0);
    for (const Phone& phone : {owner, copy}) {
        const Phone left = LogInPhone(Port(), phone.deviceId, first.id);
        EXPECT_NE(left.id, first.id) << phone.deviceId;
        EXPECT_EQ(Code(left, "/account/connect", Proof(account, "/account/connect", left, Url(), 5)), 0)
            << phone.deviceId;
        EXPECT_NE(LoggedInAs(phone.deviceId, first.id), first.id) << phone.deviceId;
    }
}

// The copy that unlinked the account, still in the garden, binds no account of its own of that service there,
// and binds the account to a garden of its own by keeping that garden at the choice; the garden that the
// account left is still the one offered to it, and the owner takes it back from there.
TEST_F(ServerTrust, ACopyThatBindsTheAccountElsewhereKeepsNoGardenFromItsOwner) {
    const Account account;
    const Phone first = Owner(account);
    const Phone owner = ComeInThrough(account, "new-owner-phone", first.id);
    const Phone copy = ComeInThrough(account, "copy-phone", first.id, 1);
    EXPECT_EQ(Code(copy, "/account/disconnect", Proof(account, "/account/disconnect", copy, Url(), 2)), 0);
    const Account copys;
    EXPECT_EQ(Code(copy, "/account/connect", Proof(copys, "/account/connect", copy, Url(), 2)), ACCOUNT_EXIST)
        << "an account of its own in the place of the one that the garden waits for";
    const Phone elsewhere = LogInPhone(Port(), "copy-other-phone");
    EXPECT_EQ(Code(elsewhere, "/account/connect", Proof(account, "/account/connect", elsewhere, Url(), 3)),
              ACCOUNT_EXIST);
    httplib::Params keep = Proof(account, "/account/replace", elsewhere, Url(), 4);
    keep.emplace("member", R"({"FileVersion": 3, "userName": "Copy"})");
    EXPECT_EQ(Code(elsewhere, "/account/replace", keep), 0);
    EXPECT_THAT(AccountsOf(elsewhere), testing::ElementsAre("TapTap:" + account.id));

    const Phone outside = LogInPhone(Port(), owner.deviceId, first.id);
    ASSERT_NE(outside.id, first.id);
    const Json offer = Post(Port(), "/account/connect", Proof(account, "/account/connect", outside, Url(), 5),
                            outside.token);
    EXPECT_EQ(offer["errorCode"].IntOr(), ACCOUNT_EXIST);
    EXPECT_EQ(offer["data"]["member"]["id"].StringOr(), first.id);
    const Phone back = LogInPhone(Port(), owner.deviceId, first.id);
    ASSERT_EQ(back.id, first.id);
    EXPECT_THAT(AccountsOf(back), testing::ElementsAre("TapTap:" + account.id));
    EXPECT_TRUE(AccountsOf(LogInPhone(Port(), elsewhere.deviceId, elsewhere.id)).empty());
}

// A phone let in through an account that the thief bound links the owner's account again: the owner's account
// still came through nothing, so the thief's unlinking of its own takes only what came through that. Nor
// does the garden wait for the thief's account once the owner's goes.
TEST_F(ServerTrust, AnAccountLinkedAgainInItsGardenKeepsWhatItCameThrough) {
    const Account account;
    const Phone first = Owner(account);
    const Phone thief = ComeInThrough(account, "thief-phone", first.id);
    const Account thiefs{.service = "Wechat"};
    EXPECT_EQ(Code(thief, "/account/connect", Proof(thiefs, "/account/connect", thief, Url())), 0);
    const Phone accomplice = ComeInThrough(thiefs, "accomplice-phone", first.id, 1);
    EXPECT_EQ(Code(accomplice, "/account/connect", Proof(account, "/account/connect", accomplice, Url(), 2)),
              0);
    const Phone thiefNow = LogInPhone(Port(), thief.deviceId, first.id);
    EXPECT_EQ(Code(thiefNow, "/account/disconnect", Proof(thiefs, "/account/disconnect", thiefNow, Url(), 3)),
              0);
    EXPECT_THAT(AccountsOf(LogInPhone(Port(), first.deviceId, first.id)),
                testing::ElementsAre("TapTap:" + account.id));
    EXPECT_NE(LoggedInAs(accomplice.deviceId, first.id), first.id);

    const Phone firstNow = LogInPhone(Port(), first.deviceId, first.id);
    EXPECT_EQ(
        Code(firstNow, "/account/disconnect", Proof(account, "/account/disconnect", firstNow, Url(), 4)), 0);
    for (const Phone& phone : {thief, accomplice}) {
        const Phone outside = LogInPhone(Port(), phone.deviceId, first.id);
        ASSERT_NE(outside.id, first.id) << phone.deviceId;
        EXPECT_EQ(Code(outside, "/account/connect", Proof(thiefs, "/account/connect", outside, Url(), 5)), 0)
            << phone.deviceId << " was offered the garden";
        EXPECT_NE(LoggedInAs(phone.deviceId, first.id), first.id) << phone.deviceId;
    }
}

// The copy unlinks the account and stays in the garden, which waits for the account; the phone that began the
// garden, which still shows the account, unlinks it for good, and the copy goes and is offered nothing.
TEST_F(ServerTrust, TheGardensOwnPhoneEndsTheWaitForAnAccountThatACopyUnlinked) {
    const Account account;
    const Phone first = Owner(account);
    const Phone copy = ComeInThrough(account, "copy-phone", first.id);
    EXPECT_EQ(Code(copy, "/account/disconnect", Proof(account, "/account/disconnect", copy, Url(), 1)), 0);
    ASSERT_EQ(LoggedInAs(copy.deviceId, first.id), first.id);

    const Phone firstNow = LogInPhone(Port(), first.deviceId, first.id);
    EXPECT_EQ(
        Code(firstNow, "/account/disconnect", Proof(account, "/account/disconnect", firstNow, Url(), 2)), 0);
    const Phone outside = LogInPhone(Port(), copy.deviceId, first.id);
    EXPECT_NE(outside.id, first.id);
    EXPECT_EQ(Code(outside, "/account/connect", Proof(account, "/account/connect", outside, Url(), 3)), 0);
    EXPECT_NE(LoggedInAs(copy.deviceId, first.id), first.id);
    EXPECT_EQ(LoggedInAs(first.deviceId, first.id), first.id);
}

// The player who closes the choice of garden chooses neither: the phone is not let in, then or later.
TEST_F(ServerTrust, APhoneIsLetIntoTheAccountsGardenOnlyOnceItsPlayerChoosesIt) {
    const Account account;
    const Phone owner = Owner(account);
    const Phone second = LogInPhone(Port(), "second-phone");
    EXPECT_EQ(Code(second, "/account/connect", Proof(account, "/account/connect", second, Url())),
              ACCOUNT_EXIST);
    RestartAt("2025-03-14T12:00:00Z");
    EXPECT_NE(LoggedInAs(second.deviceId, owner.id), owner.id);

    const Phone later = LogInPhone(Port(), "later-phone");
    const auto connect = [&](const Phone& phone) {
        return Code(phone, "/account/connect",
                    Proof(account, "/account/connect", phone, Url(), 2 * 24 * 3600));
    };
    EXPECT_EQ(connect(later), ACCOUNT_EXIST);
    const Phone ownerNow = LogInPhone(Port(), owner.deviceId, owner.id);
    EXPECT_EQ(Code(ownerNow, "/account/disconnect",
                   Proof(account, "/account/disconnect", ownerNow, Url(), 2 * 24 * 3600)),
              0);
    EXPECT_NE(LoggedInAs(later.deviceId, owner.id), owner.id) << "the account left before the choice";
}

// The ids of the messages that the inbox sends: with `lastKept` set the phone names what it kept, else it is
// of an older release.
std::vector<std::string> Fetch(int port, const Phone& phone, const std::optional<std::string>& lastKept) {
    httplib::Params fields;
    if (lastKept) {
        fields.emplace("lastMessageId", *lastKept);
    }
    std::vector<std::string> ids;
    const Json data = DataOf(Post(port, "/message/get", fields, phone.token));
    for (const Json& message : data["messages"].GetItems()) {
        ids.push_back(message["id"].StringOr());
    }
    return ids;
}

TEST_F(ServerTrust, AClientThatMixesTheTwoFormsOfTheInboxIsSentEachMessageOnce) {
    const Phone player = LogInPhone(Port(), "player-phone");
    const auto post = [&] {
        const std::vector<std::string> commandLine{SERVER_PROGRAM, "--data-dir", folder / "server", "post",
                                                   "reward",       "--to",       player.shortId};
        EXPECT_EQ(Soak::ChildProcess(commandLine, folder / "post.log").Wait(30), 0);
    };
    post();
    const std::vector<std::string> first = Fetch(Port(), player, "");
    ASSERT_EQ(first.size(), 1);
    EXPECT_THAT(Fetch(Port(), player, std::nullopt), testing::IsEmpty());
    EXPECT_THAT(Fetch(Port(), player, ""), testing::ElementsAre(first[0])) << "held until named as kept";

    post();
    const std::vector<std::string> unsent = Fetch(Port(), player, std::nullopt);
    ASSERT_EQ(unsent.size(), 1);
    EXPECT_NE(unsent[0], first[0]);
    EXPECT_THAT(Fetch(Port(), player, std::nullopt), testing::IsEmpty());
    EXPECT_THAT(Fetch(Port(), player, first[0]), testing::IsEmpty());
}

TEST_F(ServerTrust, AClientThatMixesTheTwoFormsOfTheWakeUpIsHandedEachVisitOnce) {
    const Phone owner = LogInPhone(Port(), "owner-phone");
    const Phone visitor = LogInPhone(Port(), "visitor-phone");
    DataOf(Post(Port(), "/member/updateWithResident",
                {{"residentId", "2"}, {"forced", "True"}, {"gameData", R"({"FileVersion": 1})"}},
                owner.token));
    DataOf(Post(Port(), "/social/addFriendByShortId", {{"shortId", owner.shortId}}, visitor.token));
    const auto visit = [&](const char* resident) {
        DataOf(Post(Port(), "/social/requestResident",
                    {{"friendId", owner.id}, {"residentId", resident}, {"timeNeeded", "600"}},
                    visitor.token));
    };
    const auto wake = [&](const std::optional<std::string>& lastPaid) {
        httplib::Params fields;
        if (lastPaid) {
            fields.emplace("lastWakeId", *lastPaid);
        }
        const Json data = DataOf(Post(Port(), "/social/wakeUpResident", fields, owner.token));
        int visits = 0;
        const Json residents = Json::Parse(data["socialResidents"].AsString());
        for (const Json& resident : residents.GetItems()) {
            visits += resident["sendTimes"].IntOr();
        }
        return std::pair(visits, data["wakeId"].StringOr());
    };
    visit("1");
    const auto [handedOver, wakeId] = wake("");
    EXPECT_EQ(handedOver, 1);
    EXPECT_EQ(wake(std::nullopt).first, 0) << "the older form is not handed the held visit again";
    EXPECT_EQ(wake("").first, 1) << "the held visit comes again under its own id";
    EXPECT_EQ(wake("").second, wakeId);

    visit("2");
    EXPECT_EQ(wake(std::nullopt).first, 1);
    EXPECT_EQ(wake(wakeId).first, 0);
    EXPECT_EQ(wake(std::nullopt).first, 0);
}

TEST_F(ServerTrust, NamesLoseWhatShowsNothingOrTurnsOrBreaksTheText) {
    const std::vector<std::pair<std::string, std::string>> names{
        {"A\u200Bnn", "Ann"},
        {"Ann\u2028Reward", "AnnReward"},
        {"Ann\u2029", "Ann"},
        {"\u061CAnn", "Ann"},
        {"\u2066Ann\u2069\u200E", "Ann"},
        {"\uFEFFA\u2060n\u00ADn", "Ann"},
        {"A\u200Dnn", "Ann"},
        {"\U0001F469\u200D\U0001F33E Fern", "\U0001F469\u200D\U0001F33E Fern"},
        {"Bj\u00F6rk", "Bj\u00F6rk"},
    };
    const Phone visitor = LogInPhone(Port(), "visitor-phone");
    for (const auto& [name, shown] : names) {
        const Phone player = LogInPhone(Port(), "player-" + name);
        DataOf(Post(
            Port(), "/member/update",
            {{"forced", "True"}, {"gameData", Json::Object({{"FileVersion", 1}, {"userName", name}}).Dump()}},
            player.token));
        const Json visited = DataOf(
            Post(Port(), "/social/getMemberPublicDataByGameId", {{"gameId", player.id}}, visitor.token));
        EXPECT_EQ(visited["gameData"]["userName"].StringOr(), shown) << name;
    }
}

// Visits of a large garden take turns with every login on the server's one lock, so they must hold it
// briefly: the worlds that visitors see are taken from the record when it comes.
TEST_F(ServerTrust, VisitsOfALargeGardenDoNotHoldUpLogins) {
    const Phone host = LogInPhone(Port(), "host-phone");
    Json worlds = Json::Array({Json::Object({{"worldIndex", 1}, {"plants", "a few"}})});
    const std::string record =
        Json::Object({{"FileVersion", 1},
                      {"userName", "Nimbus"},
                      {"m_Worlds", worlds},
                      {"m_Lots", Json::Array(Json::Items(150000, Json::Object({{"grown", "marigold"}})))}})
            .Dump();
    ASSERT_GT(record.size(), 3u << 20);
    const httplib::MultipartFormDataItems upload{{"forced", "True", "", ""}, {"gameData", record, "", ""}};
    const auto uploaded =
        httplib::Client("127.0.0.1", Port()).Post("/v1/member/update", {{"token", host.token}}, upload);
    ASSERT_TRUE(uploaded);
    DataOf(Json::Parse(uploaded->body));
    const Phone visitor = LogInPhone(Port(), "visitor-phone");
    const Json visited =
        DataOf(Post(Port(), "/social/getMemberPublicDataByGameId", {{"gameId", host.id}}, visitor.token));
    EXPECT_EQ(visited["gameData"]["m_Worlds"].StringOr(), worlds.Dump());

    const auto medianLogin = [&](const std::string& name) {
        std::vector<double> seconds;
        for (int login = 0; login < 15; ++login) {
            const auto start = std::chrono::steady_clock::now();
            LogInPhone(Port(), fmt::format("{}-{}", name, login));
            seconds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        std::ranges::sort(seconds);
        return seconds[seconds.size() / 2];
    };
    // Against logins alone, so that a slower build is held to the same measure.
    const double alone = medianLogin("alone");
    std::atomic<bool> visiting = true;
    std::vector<std::thread> visitors;
    for (int at = 0; at < 3; ++at) {
        visitors.emplace_back([&] {
            httplib::Client client("127.0.0.1", Port());
            while (visiting) {
                client.Post("/v1/social/getMemberPublicDataByGameId", {{"token", visitor.token}},
                            httplib::Params{{"gameId", host.id}});
            }
        });
    }
    const double whileVisited = medianLogin("visited");
    visiting = false;
    for (std::thread& thread : visitors) {
        thread.join();
    }
    EXPECT_LT(whileVisited, std::max(0.1, 5 * alone)) << "the median login, against " << alone << " s alone";
}

// A garden backed up before the server kept its worlds apart shows them to visitors all the same.
TEST_F(ServerTrust, AGardenBackedUpOnAnOlderServerShowsItsWorldsToVisitors) {
    const Phone host = LogInPhone(Port(), "host-phone");
    const Phone visitor = LogInPhone(Port(), "visitor-phone");
    server.Stop();
    {
        Database store(folder / "server" / "server.db");
        store.Execute("update members set gameData = ?, worlds = null where id = ?",
                      {R"({"FileVersion": 3, "m_Worlds": [{"worldIndex": 2}]})", host.id});
    }
    server.Start();
    const Json visited =
        DataOf(Post(Port(), "/social/getMemberPublicDataByGameId", {{"gameId", host.id}}, visitor.token));
    EXPECT_EQ(visited["gameData"]["m_Worlds"].StringOr(), R"([{"worldIndex":2}])");
}

} // namespace
} // namespace Tavrelo::Game::Trust
