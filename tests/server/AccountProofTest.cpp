/*
 * Starts the real server program on a temporary data folder and sends it account requests over
 * HTTP as several phones would. Each phone logs in for a token, and its connect, replace and
 * disconnect requests carry a proof signed with the account's key over path, account, phone, time,
 * server and edition. The server's clock is set to a fixed time, and the proofs are stamped
 * relative to it. An accepted proof is used up, so tests that need another one for the same
 * request move its time by a second. Some tests stop the server to restart it on the same folder
 * or to write its database directly.
 */
#include "engine/core/AccountClaim.h"
#include "engine/core/Crypto.h"
#include "engine/core/DateTime.h"
#include "server/Store.h"
#include "support/TempFolder.h"

#include <csignal>
#include <cstdio>

#include <httplib.h>
#include <sys/wait.h>
#include <unistd.h>

// Players who try to take an account that is not theirs, played against the server's own program.
namespace Tavrelo::Server {
namespace {

constexpr const char* SERVER_TIME = "2025-03-12T12:00:00Z";
constexpr const char* CONNECT = "/account/connect";
constexpr const char* REPLACE = "/account/replace";
constexpr const char* DISCONNECT = "/account/disconnect";
constexpr int UNPROVEN = 3003;
// Where the players reach the server, which keeps it from start to start whatever port it listens on.
constexpr const char* PUBLIC_URL = "https://garden.example/";

// The program that LUMFERN_SERVER names, else the one built beside these tests.
std::string ServerProgram() {
    // An empty variable counts as unset, so it falls back to the built program.
    const char* chosen = std::getenv("LUMFERN_SERVER");
    return chosen && *chosen ? chosen : LUMFERN_SERVER_PROGRAM;
}

// lumfern-server on a port of its own, stopped with the object.
class RunningServer {
public:
    explicit RunningServer(const Path& dataFolder) {
        // Carries the server's standard output back to the test, which learns the address from it.
        int output[2];
        if (pipe(output) != 0) {
            throw std::runtime_error("no pipe");
        }
        const std::string program = ServerProgram();
        m_process = fork();
        if (m_process == 0) {
            dup2(output[1], STDOUT_FILENO);
            close(output[0]);
            // Port 0 lets the system pick a free port, so that servers of tests running side by
            // side do not collide. On success this call does not return.
            execl(program.c_str(), program.c_str(), "--data-dir", dataFolder.c_str(), "--port", "0", "--now",
                  SERVER_TIME, "--public-url", PUBLIC_URL, nullptr);
            // Reached only if the program could not be started. Unlike exit, _exit skips the exit
            // handlers and buffered output that the child has copied from the test process.
            _exit(127);
        }
        // The parent has to give up its own writing end. Otherwise a server that dies without a
        // word would never cause an end of file, and the read below would wait for ever.
        close(output[1]);
        FILE* stream = fdopen(output[0], "r");
        char line[256] = {};
        // Blocks until the server prints its first line, which doubles as the wait for it to be
        // ready.
        const bool started = std::fgets(line, sizeof line, stream) != nullptr;
        std::fclose(stream);
        const std::string_view listening = "Listening on ";
        if (!started || !std::string_view(line).starts_with(listening)) {
            throw std::runtime_error(program + " did not start");
        }
        // Keeps what follows the prefix and cuts off the line ending, which would otherwise become
        // part of the address.
        m_url = std::string(line).substr(listening.size());
        m_url.erase(m_url.find_last_not_of("\r\n") + 1);
    }

    // Waits for the process to be gone, not just told to stop, so that the data folder is free
    // when a test reopens it or starts the next server there.
    ~RunningServer() {
        kill(m_process, SIGTERM);
        waitpid(m_process, nullptr, 0);
    }

    const std::string& Url() const { return m_url; }

private:
    pid_t m_process = -1;
    std::string m_url;
};

// A desktop user's pretend account, with the key that its id names.
struct PretendAccount {
    std::string service = "TapTap";
    std::string privateKey = Crypto::RandomBytes(Crypto::KEY_BYTES);
    // Computed from privateKey, which must stay declared above it because members are initialised
    // in order. Each object draws a new key, so two default accounts have different ids.
    std::string id = AccountIdOfKey("taptap-Alder", Crypto::Ed25519PublicKey(privateKey));
};

// A copy of one login's answer: id is that of the garden the server gave, not of the phone. A
// later login does not update it, so its token can go out of date.
struct SignedInPhone {
    std::string deviceId;
    std::string id;
    std::string token;
};

std::int64_t ServerSeconds() {
    return DateTime::Parse(SERVER_TIME)->ToUnixMilliseconds() / 1000;
}

// What the account's service vouches for, and how an attacker may bend it.
struct Proof {
    // The path the proof is made for; a proof for one path is refused on another.
    std::string purpose;
    std::string deviceId;
    // Distance from the server's time, negative for the past. Ed25519 gives the same signature for
    // the same statement, so a proof built again with equal fields is the old proof; another
    // second makes a new one.
    std::int64_t secondsAway = 0;
    // Signs with this key instead of the account's own.
    std::string otherKey;
    bool isTampered = false;
};

// Made for the server at that address, in the world edition.
httplib::Params ProvenFor(const std::string& server, const PretendAccount& account, const Proof& proof) {
    // The public key sent along belongs to whichever key signs. With otherKey the signature
    // therefore matches the key beside it, and the account id is what gives the forgery away.
    const std::string& key = proof.otherKey.empty() ? account.privateKey : proof.otherKey;
    const AccountClaim claim{
        proof.purpose, account.service, account.id, proof.deviceId, ServerSeconds() + proof.secondsAway,
        server,        "world"};
    std::string signature = Crypto::SignEd25519(key, claim.Statement());
    // Flips the lowest bit of the first byte for a tampered proof; an exclusive or with 0 leaves
    // the signature as it was.
    signature[0] = static_cast<char>(signature[0] ^ (proof.isTampered ? 1 : 0));
    return {{"service", account.service},
            {"accountId", account.id},
            {"deviceId", proof.deviceId},
            {"accountKey", Crypto::ToHex(Crypto::Ed25519PublicKey(key))},
            {"proofTime", std::to_string(claim.unixSeconds)},
            {"accountProof", Crypto::ToHex(signature)},
            {"proofServer", claim.server},
            {"proofEdition", claim.edition}};
}

class AccountProofTest : public testing::Test {
protected:
    // Names the public address rather than the one the test connects to, since the port is a new
    // one after each start.
    httplib::Params Proven(const PretendAccount& account, const Proof& proof) const {
        return ProvenFor(CanonicalServer(PUBLIC_URL), account, proof);
    }

    // The token travels as a header and the fields as a form. Login passes an empty phone, as it
    // has no token yet.
    Json Post(const SignedInPhone& phone, const std::string& path, httplib::Params fields = {}) {
        const auto answer =
            httplib::Client(server->Url()).Post("/v1" + path, {{"token", phone.token}}, fields);
        return Json::Parse(answer ? answer->body : "");
    }

    int Code(const SignedInPhone& phone, const std::string& path, httplib::Params fields = {}) {
        return Post(phone, path, std::move(fields))["errorCode"].AsInt();
    }

    // The id is only a request. The result holds the id the server answered with, and tests
    // compare the two to see whether a phone was let into a garden.
    SignedInPhone Login(const std::string& deviceId, const std::string& id = {}) {
        const Json data = Post({}, "/member/login", {{"deviceId", deviceId}, {"id", id}})["data"];
        return {deviceId, data["member"]["id"].AsString(), data["token"].AsString()};
    }

    // Logging in again ends the phone's last session.
    std::string GardenOf(const SignedInPhone& phone) {
        const Json data = Post({}, "/member/login", {{"deviceId", phone.deviceId}, {"id", phone.id}})["data"];
        return data["member"]["gameData"].StringOr();
    }

    // The assertion needs a function that returns void, and its failure leaves only this helper,
    // not the test that called it.
    void Upload(const SignedInPhone& phone, const std::string& name) {
        const Json record = Json::Object({{"FileVersion", 9}, {"userName", name}});
        ASSERT_EQ(Code(phone, "/member/update", {{"forced", "True"}, {"gameData", record.Dump()}}), 0);
    }

    // Takes the fields by value, so the caller's set can be sent again without the member.
    static httplib::Params WithMember(httplib::Params fields, const std::string& name) {
        fields.emplace("member", Json::Object({{"FileVersion", 10}, {"userName", name}}).Dump());
        return fields;
    }

    // The owner's garden, with the account bound to it by a proof.
    SignedInPhone OwnerOf(const PretendAccount& account) {
        const SignedInPhone owner = Login("owner-phone");
        Upload(owner, "Nimbus");
        // Uses up the owner's connect proof for second 0. That is why the owner's later connects
        // in the tests ask for second 1 or 2.
        EXPECT_EQ(Code(owner, CONNECT, Proven(account, {CONNECT, owner.deviceId})), 0);
        return owner;
    }

    // Declared before the server so that it is destroyed after it: the process has ended before
    // its folder goes. The optional lets a test stop the server and start another in its place.
    TempFolder folder;
    std::optional<RunningServer> server{std::in_place, folder.GetPath()};
};

TEST_F(AccountProofTest, AnAccountNamedWithoutItsProofGivesNothingAndChangesNothing) {
    const PretendAccount account;
    const SignedInPhone owner = OwnerOf(account);
    const SignedInPhone thief = Login("thief-phone");
    const httplib::Params named{
        {"service", account.service}, {"accountId", account.id}, {"deviceId", thief.deviceId}};

    const Json connect = Post(thief, CONNECT, named);
    EXPECT_EQ(connect["errorCode"].AsInt(), UNPROVEN);
    // A refusal must not carry the owner's garden along in its data.
    EXPECT_FALSE(connect["data"]["member"].IsObject()) << connect.Dump();
    EXPECT_NE(Login(thief.deviceId, owner.id).id, owner.id);
    EXPECT_EQ(Code(thief, REPLACE, WithMember(named, "Thief")), UNPROVEN);
    // With no proof at all, disconnect answers 0 instead of refusing. The owner's connect and
    // garden below show that nothing was lost.
    EXPECT_EQ(Code(thief, DISCONNECT, named), 0);

    EXPECT_EQ(Code(owner, CONNECT, Proven(account, {CONNECT, owner.deviceId, 1})), 0);
    // Comes last because it logs the owner in again, which replaces the session used above.
    EXPECT_THAT(GardenOf(owner), testing::HasSubstr("Nimbus"));
}

TEST_F(AccountProofTest, AForgedOrStaleProofIsRefused) {
    const PretendAccount account;
    const SignedInPhone owner = OwnerOf(account);
    const SignedInPhone thief = Login("thief-phone");
    // This id names no key, so even a proof correctly signed with the object's own key cannot show
    // who owns it.
    const PretendAccount guessed{.id = "taptap-Alder"};
    const PretendAccount own;
    // Apart from the guessable id, the rows bend a proof for the same account. A distance of 301
    // seconds is refused both ways, while other tests get through with 200 seconds back and 120
    // ahead.
    const std::vector<std::pair<std::string, httplib::Params>> forgeries{
        {"signed by another key", Proven(account, {CONNECT, thief.deviceId, 0, own.privateKey})},
        {"for another phone", Proven(account, {CONNECT, owner.deviceId})},
        {"for another path", Proven(account, {DISCONNECT, thief.deviceId})},
        {"made too long ago", Proven(account, {CONNECT, thief.deviceId, -301})},
        {"made in the future", Proven(account, {CONNECT, thief.deviceId, 301})},
        {"altered", Proven(account, {CONNECT, thief.deviceId, 0, {}, true})},
        {"for a guessable id", Proven(guessed, {CONNECT, thief.deviceId})},
    };
    for (const auto& [forgery, fields] : forgeries) {
        const Json answer = Post(thief, CONNECT, fields);
        EXPECT_EQ(answer["errorCode"].AsInt(), UNPROVEN) << forgery;
        EXPECT_FALSE(answer["data"]["member"].IsObject()) << forgery;
    }
    EXPECT_NE(Login(thief.deviceId, owner.id).id, owner.id);
    EXPECT_EQ(Code(thief, REPLACE, WithMember(Proven(account, {CONNECT, thief.deviceId}), "Thief")),
              UNPROVEN);
    EXPECT_EQ(Code(owner, DISCONNECT, Proven(account, {CONNECT, owner.deviceId})), UNPROVEN);
    EXPECT_THAT(GardenOf(owner), testing::HasSubstr("Nimbus"));
}

TEST_F(AccountProofTest, TheHolderOfTheAccountReachesItsGardenFromAnotherPhone) {
    const PretendAccount account;
    const SignedInPhone owner = OwnerOf(account);
    const SignedInPhone second = Login("second-phone");
    const httplib::Params replacement = WithMember(Proven(account, {REPLACE, second.deviceId}), "Moss");
    // Without a proven connect first, the replacement is turned down with the same 3001 that the
    // connect below receives; after that connect it goes through.
    EXPECT_EQ(Code(second, REPLACE, replacement), 3001);

    const Json conflict = Post(second, CONNECT, Proven(account, {CONNECT, second.deviceId, 120}));
    EXPECT_EQ(conflict["errorCode"].AsInt(), 3001);
    EXPECT_EQ(conflict["data"]["member"]["id"], owner.id);
    // The proven connect also opened the owner's garden to this phone, a login that is denied to
    // the phone without a proof in the tests above.
    EXPECT_EQ(Login(second.deviceId, owner.id).id, owner.id);

    EXPECT_EQ(Code(second, REPLACE, WithMember(Proven(account, {REPLACE, second.deviceId, 1}), "Moss")), 0);
    // The account now leads to the second phone's garden, so the former owner is the one who is
    // pointed elsewhere.
    const Json moved = Post(owner, CONNECT, Proven(account, {CONNECT, owner.deviceId, 1}));
    EXPECT_EQ(moved["data"]["member"]["id"], second.id);
    EXPECT_EQ(Code(second, DISCONNECT, Proven(account, {DISCONNECT, second.deviceId})), 0);
    EXPECT_EQ(Code(owner, CONNECT, Proven(account, {CONNECT, owner.deviceId, 2})), 0);
}

// A proof overheard on its way, or sent again by whoever saw it, is turned away as any other bad proof,
// however young it still is; the phone's own next request carries a proof of its own.
TEST_F(AccountProofTest, AProofServesOnce) {
    const PretendAccount account;
    const SignedInPhone owner = OwnerOf(account);
    const SignedInPhone second = Login("second-phone");
    const httplib::Params connect = Proven(account, {CONNECT, second.deviceId});
    // Even an answer of 3001 uses the proof up: the identical fields sent again are unproven, not
    // in conflict.
    EXPECT_EQ(Code(second, CONNECT, connect), 3001);
    EXPECT_EQ(Code(second, CONNECT, connect), UNPROVEN);

    const httplib::Params replace = WithMember(Proven(account, {REPLACE, second.deviceId, -200}), "Moss");
    EXPECT_EQ(Code(second, REPLACE, replace), 0);
    EXPECT_EQ(Code(second, REPLACE, replace), UNPROVEN);
    const httplib::Params disconnect = Proven(account, {DISCONNECT, second.deviceId});
    EXPECT_EQ(Code(second, DISCONNECT, disconnect), 0);
    // Binds the account again, so that the old disconnect proof would have something to undo if it
    // were accepted a second time.
    EXPECT_EQ(Code(second, CONNECT, Proven(account, {CONNECT, second.deviceId, 1})), 0);
    EXPECT_EQ(Code(second, DISCONNECT, disconnect), UNPROVEN);
    EXPECT_EQ(Code(second, DISCONNECT, Proven(account, {DISCONNECT, second.deviceId, 1})), 0);

    // Kept on the disk, so that a restart of the server forgets none.
    server.reset();
    server.emplace(folder.GetPath());
    const SignedInPhone again = Login(second.deviceId, second.id);
    // This proof was spent before the restart. The new server is given the same time, so the proof
    // is no older than before, and only the stored record of its use can refuse it.
    EXPECT_EQ(Code(again, CONNECT, Proven(account, {CONNECT, second.deviceId, 1})), UNPROVEN);
    EXPECT_EQ(Code(again, CONNECT, Proven(account, {CONNECT, second.deviceId, 2})), 0);
}

// A message sent to one phone of a garden is held for that phone until it names it as kept; when that phone
// leaves the garden, the garden's other phone is sent it.
TEST_F(AccountProofTest, AMessageHeldForAPhoneThatLeavesTheGardenGoesToItsOtherPhone) {
    const PretendAccount account;
    const SignedInPhone owner = OwnerOf(account);
    const SignedInPhone second = Login("second-phone");
    EXPECT_EQ(Code(second, CONNECT, Proven(account, {CONNECT, second.deviceId})), 3001);
    const SignedInPhone secondInGarden = Login(second.deviceId, owner.id);
    // Posted by hand because the announcement needs the shortId, which Login does not keep. The
    // phone is then put together again with the token of this newer login.
    const Json ownerLogin =
        Post({}, "/member/login", {{"deviceId", owner.deviceId}, {"id", owner.id}})["data"];
    const SignedInPhone ownerPhone{owner.deviceId, owner.id, ownerLogin["token"].AsString()};
    ASSERT_EQ(Code(ownerPhone, "/message/addAnnouncement",
                   {{"shortId", ownerLogin["member"]["shortId"].AsString()}, {"title", "News"}}),
              0);
    const auto titles = [&](const SignedInPhone& phone) {
        // An empty lastMessageId names no message as kept, so asking does not release what is held
        // for the phone.
        const Json inbox = Post(phone, "/message/get", {{"lastMessageId", ""}});
        std::vector<std::string> sent;
        for (const Json& message : inbox["data"]["messages"].GetItems()) {
            sent.push_back(message["title"].StringOr());
        }
        return sent;
    };

    // The second phone has to ask first: that ties the message to it, and the owner's phone then
    // finds nothing.
    EXPECT_THAT(titles(secondInGarden), testing::ElementsAre("News"));
    EXPECT_THAT(titles(ownerPhone), testing::IsEmpty());
    // Sent with the session of the phone's own garden, which takes the account over and so moves
    // the phone out of the owner's.
    EXPECT_EQ(Code(second, REPLACE, WithMember(Proven(account, {REPLACE, second.deviceId}), "Moss")), 0);
    EXPECT_THAT(titles(ownerPhone), testing::ElementsAre("News"));
}

TEST_F(AccountProofTest, AnAccountBoundByItsGuessableIdOnAnOlderServerIsUnboundForGood) {
    server.reset();
    const SignedInPhone owner{"owner-phone"};
    {
        // The block closes the store before the server starts on the same folder.
        Store store(folder.GetPath());
        const Member member = store.CreateMember();
        // Written straight into the table, because the server refuses to bind an id that names no
        // key.
        store.Execute(
            "insert into accounts (service, accountId, member) values ('TapTap', 'taptap-Alder', ?)",
            {member.id});
    }
    server.emplace(folder.GetPath());
    const SignedInPhone thief = Login("thief-phone");
    const PretendAccount guessed{.id = "taptap-Alder"};
    EXPECT_EQ(Code(thief, CONNECT, Proven(guessed, {CONNECT, thief.deviceId})), UNPROVEN);
    // Being refused is not enough: the old binding itself has to be gone from the database.
    EXPECT_TRUE(Database(folder / "server.db").Query("select * from accounts").empty());
}

} // namespace
} // namespace Tavrelo::Server
