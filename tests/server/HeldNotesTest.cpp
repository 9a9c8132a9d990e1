/*
 * Two fixtures run the server program as a process of its own. HeldNotes plays two phones of one
 * player with bare requests and moves the clock by restarts, to follow which phone holds a message
 * and when it passes to the other. AddedAgain runs the game itself against the server and checks
 * what its message list shows. In both, a fetch is more than a read: it hands messages to the
 * phone that asks, so the order of fetches decides the outcome.
 */
#include "app/AppTest.h"
#include "engine/core/AccountClaim.h"
#include "engine/core/Crypto.h"
#include "server/ServerCalls.h"
#include "soak/process/ServerProcess.h"

#include <httplib.h>

// What the inbox holds for a player's phones, and what other players' notes leave in it, played against the
// server's own program.
namespace Tavrelo::Game {
namespace {

// The account proofs are dated with this, so it has to agree with the clock that the server runs
// on when SecondPhone is called.
constexpr const char* SERVER_TIME = "2025-03-12T12:00:00Z";

using namespace ServerCalls;

// The ids of what the inbox sends the phone, naming the last message that it keeps.
std::vector<std::string> FetchIds(int port, const Phone& phone, const std::string& lastKept = {}) {
    std::vector<std::string> ids;
    const Json data = DataOf(Post(port, "/message/get", {{"lastMessageId", lastKept}}, phone.token));
    for (const Json& message : data["messages"].GetItems()) {
        // A withdrawal names the messages taken back in a list, and is flattened here to text such
        // as: withdrawn ["id"].
        ids.push_back(message["type"] == "withdrawn" ? "withdrawn " + message["ids"].Dump()
                                                     : message["id"].AsString());
    }
    return ids;
}

class HeldNotes : public testing::Test {
protected:
    void SetUp() override { server.Start(); }

    int Port() const { return server.Port(); }

    // As the server's operator does, while it runs.
    void PostReward(const Phone& phone) {
        // The same program, run a second time with the post command, writes to the data folder
        // that the running server uses.
        const std::vector<std::string> commandLine{SERVER_PROGRAM, "--data-dir", folder / "server", "post",
                                                   "reward",       "--to",       phone.shortId};
        EXPECT_EQ(Soak::ChildProcess(commandLine, folder / "post.log").Wait(30), 0);
    }

    // A second phone of the player, which holds the player's account as the first does.
    Phone SecondPhone(const Phone& first) {
        const std::string key = Crypto::RandomBytes(Crypto::KEY_BYTES);
        // The account id is derived from the public key, so the id and the key sent with it must
        // come from the same pair.
        const std::string account = AccountIdOfKey("taptap-Alder", Crypto::Ed25519PublicKey(key));
        const auto connect = [&](const Phone& phone) {
            // The signature covers the device, the time and the server, so each phone needs a
            // proof of its own, and the fields posted below must repeat just what was signed.
            const AccountClaim claim{"/account/connect",
                                     "TapTap",
                                     account,
                                     phone.deviceId,
                                     DateTime::Parse(SERVER_TIME)->ToUnixMilliseconds() / 1000,
                                     fmt::format("http://127.0.0.1:{}", Port()),
                                     "china"};
            return Post(Port(), "/account/connect",
                        {{"service", claim.service},
                         {"accountId", account},
                         {"deviceId", phone.deviceId},
                         {"accountKey", Crypto::ToHex(Crypto::Ed25519PublicKey(key))},
                         {"proofTime", std::to_string(claim.unixSeconds)},
                         {"accountProof", Crypto::ToHex(Crypto::SignEd25519(key, claim.Statement()))},
                         {"proofServer", claim.server},
                         {"proofEdition", claim.edition}},
                        phone.token);
        };
        DataOf(Post(Port(), "/member/update", {{"forced", "True"}, {"gameData", R"({"FileVersion": 1})"}},
                    first.token));
        DataOf(connect(first));
        // The second phone logs in as a new player first, and its connect is refused with 3001
        // because the account belongs to the first player. The proof is what counts: after it,
        // this device may log in with the first player's id.
        EXPECT_EQ(connect(LogInPhone(Port(), "second-phone"))["errorCode"].AsInt(), 3001);
        return LogInPhone(Port(), "second-phone", first.id);
    }

    void RestartAt(const std::string& time) {
        server.Stop();
        server.SetClock(time);
        server.Start();
    }

    // Declared before the server, which takes its paths from it. Members are destroyed in reverse
    // order, so the server goes first.
    TempFolder folder;
    Soak::ServerProcess server{SERVER_PROGRAM, folder / "server", folder / "server.log"};
};

TEST_F(HeldNotes, WhatALostPhoneWasSentGoesToTheOtherOnceAndTheLostOneIsToldShouldItReturn) {
    const Phone lost = LogInPhone(Port(), "lost-phone");
    const Phone other = SecondPhone(lost);
    PostReward(lost);
    // This fetch puts the reward in the lost phone's hands, and so the other phone gets nothing
    // below.
    const std::vector<std::string> sent = FetchIds(Port(), lost);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_THAT(FetchIds(Port(), other), testing::IsEmpty());

    RestartAt("2025-04-10T12:00:00Z");
    EXPECT_THAT(FetchIds(Port(), other), testing::IsEmpty())
        << "a phone away for 29 days keeps what it holds";
    // This is 31 days after the fetch on 12 March, where 10 April was 29: in between, the reward
    // is freed for the other phone.
    RestartAt("2025-04-12T12:00:00Z");
    EXPECT_THAT(FetchIds(Port(), other), testing::ElementsAre(sent[0]));
    EXPECT_THAT(FetchIds(Port(), other, sent[0]), testing::IsEmpty());

    const std::string notice = fmt::format("withdrawn [\"{}\"]", sent[0]);
    // The lost phone names the reward as kept and is told to drop it, so that the player does not
    // have it on two phones.
    EXPECT_THAT(FetchIds(Port(), lost, sent[0]), testing::ElementsAre(notice));
    EXPECT_THAT(FetchIds(Port(), other), testing::IsEmpty());
    const Json login = DataOf(Post(Port(), "/member/login", {{"deviceId", lost.deviceId}, {"id", lost.id}}));
    EXPECT_EQ(login["member"]["unreadMessageCount"].AsInt(), 0);
}

TEST_F(HeldNotes, APhoneThatLogsInKeepsWhatItHoldsHoweverLongSinceItsLastFetch) {
    const Phone first = LogInPhone(Port(), "first-phone");
    const Phone other = SecondPhone(first);
    PostReward(first);
    ASSERT_EQ(FetchIds(Port(), first).size(), 1);
    RestartAt("2025-04-10T12:00:00Z");
    LogInPhone(Port(), first.deviceId, first.id);
    // The last fetch is 39 days back but the login only 10, and the login is what counts here.
    RestartAt("2025-04-20T12:00:00Z");
    EXPECT_THAT(FetchIds(Port(), other), testing::IsEmpty());
}

// Each adds the player and removes them again; the last two add them once more.
TEST_F(HeldNotes, AnAddThatIsTakenBackLeavesNoNoteUnlessThePhoneHasItAlready) {
    const Phone player = LogInPhone(Port(), "player");
    const Phone fickle = LogInPhone(Port(), "fickle");
    const Phone shown = LogInPhone(Port(), "shown");
    for (const Phone* stranger : {&fickle, &shown}) {
        DataOf(Post(Port(), "/social/addFriendByShortId", {{"shortId", player.shortId}}, stranger->token));
    }
    DataOf(Post(Port(), "/social/removeFriendByGameId", {{"friendId", player.id}}, fickle.token));
    // The one note is from the second stranger, as the first took the add back before the player
    // fetched.
    const std::vector<std::string> first = FetchIds(Port(), player);
    ASSERT_EQ(first.size(), 1);
    DataOf(Post(Port(), "/social/removeFriendByGameId", {{"friendId", player.id}}, shown.token));
    DataOf(Post(Port(), "/social/removeFriendByGameId", {{"friendId", shown.id}}, fickle.token));
    // No kept message is named, so the note already handed out is sent again: removing the friend
    // afterwards does not take it back.
    EXPECT_THAT(FetchIds(Port(), player), testing::ElementsAre(first[0]));
}

// The game as the player, and another player who adds them, removes them and adds them again.
class AddedAgain : public AppTest {
protected:
    void SetUp() override {
        // The port is known only once the server runs, so the game starts last.
        server.Start();
        options.server = fmt::format("http://127.0.0.1:{}", server.Port());
        Start();
    }
    void TearDown() override {
        // The game is taken down while its server still answers.
        AppTest::TearDown();
        server.Stop();
    }

    static bool Fetch() {
        // Listening begins before the request, so that no answer is missed.
        const MessageLog answers({MessageType::Model_Social_ServerMessageSuccessed,
                                  MessageType::Model_Social_ServerMessageFailed});
        App().RequestSocialMessage();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (answers.Count() == 0 && std::chrono::steady_clock::now() < giveUp) {
            // The answer reaches the game through its frames, so waiting without running them
            // would end in the timeout.
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return answers.Count() == 1 && answers.Types()[0] == MessageType::Model_Social_ServerMessageSuccessed;
    }

    Soak::ServerProcess server{SERVER_PROGRAM, folder / "server", folder / "server.log"};
};

TEST_F(AddedAgain, ThePhoneShowsOneNoteFromThatPlayer) {
    const Phone other = LogInPhone(server.Port(), "other");
    const auto add = [&] {
        DataOf(
            Post(server.Port(), "/social/addFriendByShortId", {{"shortId", Model().shortId}}, other.token));
    };
    add();
    ASSERT_TRUE(Fetch());
    DataOf(Post(server.Port(), "/social/removeFriendByGameId", {{"friendId", Model().Id}}, other.token));
    add();
    ASSERT_TRUE(Fetch());
    // One fetch more, to catch a note that is sent twice.
    ASSERT_TRUE(Fetch());
    ASSERT_EQ(Model().SocialMessageList().size(), 1);
    EXPECT_EQ(Model().SocialMessageList()[0]->addFriendUserID, other.id);
}

} // namespace
} // namespace Tavrelo::Game
