/*
 * Plays the game against a server process of its own through an HTTP proxy, and checks that a
 * request whose answer is lost, or which the network sends twice, has its effect just once. A test
 * raises a flag on the proxy, makes the game ask through Answered, which runs frames until an
 * outcome is told, then lowers the flag and asks again. The flags are shared between the test and
 * the proxy's threads. The server has to run before the proxy, which needs its port, and the proxy
 * before the game, which needs its address. The last test checks file permissions with the same
 * setup.
 */
#include "app/AppTest.h"
#include "device/desktop/SimulatedAccounts.h"
#include "framework/LocalizationService.h"
#include "home/rules/DataConflictRules.h"
#include "soak/process/ServerProcess.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <sys/stat.h>

namespace Tavrelo::Game {
namespace {

// Loses and Repeats compare these with the whole request path, so other paths, such as that of the
// login, go through without a fault.
constexpr const char* INBOX_PATH = "/v1/message/get";
constexpr const char* WAKE_PATH = "/v1/social/wakeUpResident";
constexpr const char* CONNECT_PATH = "/v1/account/connect";
constexpr const char* REPLACE_PATH = "/v1/account/replace";

// Stands between the phone and the server. It can lose the inbox's or the wake-up's answer after the server
// has given it, and send the server an earlier such request of the phone's again in place of the present one,
// as a network that retries would.
class InboxProxy {
public:
    // The port is bound before the listening thread starts, so Url is right as soon as the
    // constructor returns. The wait for is_running matters to the destructor: stop does nothing on
    // a server that is not running yet, and join would then wait for a listener that nobody ends.
    explicit InboxProxy(int serverPort) : m_serverPort(serverPort) {
        m_http.Post(R"(/v1/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            Forward(request, response);
        });
        m_port = m_http.bind_to_any_port("127.0.0.1");
        m_listener = std::thread([this] { m_http.listen_after_bind(); });
        while (!m_http.is_running()) {
            std::this_thread::yield();
        }
    }
    ~InboxProxy() {
        m_http.stop();
        m_listener.join();
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", m_port); }

    // Atomic because a test sets them on its own thread while the proxy's handlers read them. A
    // flag stays in force until the test lowers it.
    std::atomic<bool> losesInboxAnswers = false;
    std::atomic<bool> repeatsFirstInboxRequest = false;
    std::atomic<bool> losesWakeAnswers = false;
    std::atomic<bool> repeatsFirstWakeRequest = false;
    std::atomic<bool> losesConnectAnswers = false;
    std::atomic<bool> repeatsFirstConnectRequest = false;
    std::atomic<bool> losesReplaceAnswers = false;
    // The request never reaches the server, as when it is down.
    std::atomic<bool> dropsReplaceRequests = false;

private:
    // Asked after the server has answered, so a lost request has already had its effect there,
    // which the game cannot tell.
    bool Loses(const std::string& path) const {
        return (path == INBOX_PATH && losesInboxAnswers) || (path == WAKE_PATH && losesWakeAnswers) ||
               (path == CONNECT_PATH && losesConnectAnswers) || (path == REPLACE_PATH && losesReplaceAnswers);
    }
    bool Repeats(const std::string& path) const {
        return (path == INBOX_PATH && repeatsFirstInboxRequest) ||
               (path == WAKE_PATH && repeatsFirstWakeRequest) ||
               (path == CONNECT_PATH && repeatsFirstConnectRequest);
    }

    // The game sees the same 502 whether a request was dropped, got no answer or had its answer
    // lost. A dropped one is unknown to the server, a lost one has been carried out.
    void Forward(const httplib::Request& request, httplib::Response& response) {
        if (request.path == REPLACE_PATH && dropsReplaceRequests) {
            response.status = 502;
            return;
        }
        std::string body = request.body;
        {
            // httplib runs its handlers on several threads, so the map needs the lock. The body is
            // copied out, and the slow call to the server comes after the lock is released.
            const std::lock_guard lock(m_mutex);
            // try_emplace leaves an existing entry alone, so the map holds the first body of each
            // path, whether or not a flag was up when it came. With bodies A and then B on one
            // path, a repeating flag makes the server get A twice. Just the body is swapped: the
            // headers are those of the present request.
            const auto [first, isFirst] = m_firstBodies.try_emplace(request.path, body);
            if (!isFirst && Repeats(request.path)) {
                body = first->second;
            }
        }
        httplib::Headers headers;
        for (const auto& [name, value] : request.headers) {
            // The client below writes its own Host and Content-Length, and is given the
            // Content-Type or, for parts, makes one with a new boundary, so copies of the old ones
            // would contradict it. The REMOTE_ and LOCAL_ entries are added by httplib's server
            // and did not come from the game.
            if (name != "Host" && name != "Content-Length" && name != "Content-Type" &&
                !name.starts_with("REMOTE_") && !name.starts_with("LOCAL_")) {
                headers.emplace(name, value);
            }
        }
        httplib::Client server("127.0.0.1", m_serverPort);
        // An upload comes in parts, which are sent on as they came.
        httplib::MultipartFormDataItems parts;
        for (const auto& [name, part] : request.files) {
            parts.push_back(part);
        }
        // With parts the body is not used, so repeating has no effect on an upload.
        const auto answer =
            parts.empty() ? server.Post(request.path, headers, body, request.get_header_value("Content-Type"))
                          : server.Post(request.path, headers, parts);
        if (!answer || Loses(request.path)) {
            response.status = 502;
            return;
        }
        response.status = answer->status;
        response.set_content(answer->body, answer->get_header_value("Content-Type"));
    }

    int m_serverPort;
    int m_port = 0;
    httplib::Server m_http;
    std::thread m_listener;
    std::mutex m_mutex;
    // Guarded by m_mutex. Entries stay as long as the proxy does, so a new proxy starts with none.
    std::map<std::string, std::string> m_firstBodies;
};

// The game against a lumfern-server of its own, through the proxy.
class LostInboxAnswers : public AppTest {
protected:
    void SetUp() override {
        server.Start();
        proxy = std::make_unique<InboxProxy>(server.Port());
        // The game's proofs of its accounts name the address that it reaches the server at.
        server.SetPublicUrls({proxy->Url()});
        // The addresses are set on a server that already runs, so it is started anew with them.
        // The proxy keeps the port of the first start, and the server must come back on the same
        // one.
        server.Stop();
        server.Start();
        options.server = proxy->Url();
        Start();
    }
    // The game goes before the proxy and the proxy before the server, so that neither is left
    // asking one that has gone.
    void TearDown() override {
        AppTest::TearDown();
        proxy.reset();
        server.Stop();
    }

    // As the server's operator does, while it runs.
    void PostReward(int rubies) {
        // A second process of the server's program works on the same data folder, so the reward
        // does not pass the proxy or its flags. The game must have started, as its shortId names
        // the receiver.
        const std::vector<std::string> commandLine{
            SERVER_PROGRAM, "--data-dir", folder / "server",     "post",
            "reward",       "--to",       Model().shortId,       "--currency",
            "ruby",         "--quantity", std::to_string(rubies)};
        EXPECT_EQ(Soak::ChildProcess(commandLine, folder / "post.log").Wait(30), 0);
    }

    // Whether the answer of what `request` asks reached the game.
    static bool Answered(MessageType success, MessageType failure, const std::function<void()>& request) {
        // The log has to exist before the request is made, or an answer told at once would not be
        // counted.
        const MessageLog answers({success, failure});
        request();
        // Frames are run until one of the two messages comes. After 20 seconds without either, the
        // count is 0 and the result false, the same as for a told failure, and two messages give
        // false as well.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (answers.Count() == 0 && std::chrono::steady_clock::now() < giveUp) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return answers.Count() == 1 && answers.Types()[0] == success;
    }
    static bool Fetch() {
        return Answered(MessageType::Model_Social_ServerMessageSuccessed,
                        MessageType::Model_Social_ServerMessageFailed, [] { App().RequestSocialMessage(); });
    }

    // Keeps the order of the list, so ElementsAre checks the order of the messages as well as
    // their amounts.
    static std::vector<double> InboxRewards() {
        std::vector<double> rewards;
        for (const SocialMessagePtr& message : Model().SocialMessageList()) {
            rewards.push_back(message->currencyQuantity);
        }
        return rewards;
    }

    Soak::ServerProcess server{SERVER_PROGRAM, folder / "server", folder / "server.log"};
    std::unique_ptr<InboxProxy> proxy;
};

using LostWakeAnswers = LostInboxAnswers;

// A friend's phone, straight to the server.
struct Friend {
    // The tests give the server's own port, not the proxy's: no flag touches a friend's requests,
    // and they never become the first body of a path.
    int port;
    std::string token;

    // The login goes through here too, with the token still empty. Without an answer the result is
    // a JSON null.
    Json Post(const std::string& path, const httplib::Params& fields) const {
        const auto answer = httplib::Client("127.0.0.1", port).Post("/v1" + path, {{"token", token}}, fields);
        return Json::Parse(answer ? answer->body : "null");
    }
    bool Visit(const std::string& host, int residentId) const {
        return Post("/social/requestResident", {{"friendId", host},
                                                {"residentId", std::to_string(residentId)},
                                                {"timeNeeded", "600"}})["isSuccess"]
            .BoolOr(false);
    }
};

// Residents 1 to 3 bring 5000 + 6000 + 7000 = 18000 energy and resident 4 brings 10000. Each check
// compares with the energy at the start, so a visit paid twice or left out shows in the sum.
TEST_F(LostWakeAnswers, KeepTheirVisitsAndEachIsPaidOnce) {
    Friend visitor{server.Port(), {}};
    visitor.token =
        visitor.Post("/member/login", {{"deviceId", "visitor-phone"}})["data"]["token"].StringOr();
    ASSERT_TRUE(
        visitor.Post("/social/addFriendByShortId", {{"shortId", Model().shortId}})["isSuccess"].BoolOr());
    const std::string host = Model().Id;
    ASSERT_TRUE(Answered(MessageType::Model_LoginFlow_MemberUpdateSuccessed,
                         MessageType::Model_LoginFlow_MemberUpdateFailed,
                         [] { App().MemberResidentUpdate(true, 4); }));
    ASSERT_TRUE(visitor.Visit(host, 1));
    ASSERT_TRUE(visitor.Visit(host, 2));
    ASSERT_TRUE(visitor.Visit(host, 3));
    const auto wake = [] {
        return Answered(MessageType::Model_Social_WakeupResidentSuccessed,
                        MessageType::Model_Social_WakeupResidentFailed,
                        [] { App().RequestWakeupSocialResident(); });
    };

    const double energy = Possessed(CurrencyType::Energy);
    proxy->losesWakeAnswers = true;
    EXPECT_FALSE(wake());
    proxy->losesWakeAnswers = false;
    // A visit after the lost answer waits for the wake-up after the one that brings the lost visits again.
    ASSERT_TRUE(visitor.Visit(host, 4));
    ASSERT_TRUE(wake());
    EXPECT_EQ(Possessed(CurrencyType::Energy), energy + 5000 + 6000 + 7000);

    // The server gets the first wake-up's body once more. The wake-up succeeds, but the sum stays
    // at 18000: the paid visits are not paid again, and the fourth is not brought yet.
    proxy->repeatsFirstWakeRequest = true;
    ASSERT_TRUE(wake());
    EXPECT_EQ(Possessed(CurrencyType::Energy), energy + 18000);
    proxy->repeatsFirstWakeRequest = false;

    // A restarted game must still count the 18000 as paid. Its first wake-up adds the fourth
    // visit's 10000 and its second adds nothing, which leaves 28000.
    game.reset();
    Start();
    ASSERT_TRUE(wake());
    EXPECT_EQ(Possessed(CurrencyType::Energy), energy + 18000 + 10000);
    ASSERT_TRUE(wake());
    EXPECT_EQ(Possessed(CurrencyType::Energy), energy + 28000);
}

TEST_F(LostInboxAnswers, BringTheirMessagesAgainAndEachIsPaidOnce) {
    PostReward(7);
    PostReward(5);
    proxy->losesInboxAnswers = true;
    EXPECT_FALSE(Fetch());
    proxy->losesInboxAnswers = false;
    ASSERT_TRUE(Fetch());
    EXPECT_THAT(InboxRewards(), testing::ElementsAre(7, 5));

    // Taken before the first claim, so the 7, 5 and 3 rubies together make the 15 checked at the
    // end.
    const double rubies = Possessed(CurrencyType::Ruby);
    EXPECT_TRUE(User().ClaimSocialMessage(Model().SocialMessageList().front()));
    // The first body goes out again after the 7 has been claimed. The list must then hold the 5
    // alone: the claimed message does not return, and the open one is not doubled.
    proxy->repeatsFirstInboxRequest = true;
    ASSERT_TRUE(Fetch());
    EXPECT_THAT(InboxRewards(), testing::ElementsAre(5));

    proxy->repeatsFirstInboxRequest = false;
    PostReward(3);
    // After the restart the unclaimed 5 is still there, ahead of the new 3, and the claimed 7
    // stays away.
    game.reset();
    Start();
    ASSERT_TRUE(Fetch());
    EXPECT_THAT(InboxRewards(), testing::ElementsAre(5, 3));
    // Ends because a claim takes its message off the list, so the front is another one each time.
    while (!Model().SocialMessageList().empty()) {
        EXPECT_TRUE(User().ClaimSocialMessage(Model().SocialMessageList().front()));
    }
    ASSERT_TRUE(Fetch());
    EXPECT_TRUE(Model().SocialMessageList().empty());
    EXPECT_EQ(Possessed(CurrencyType::Ruby), rubies + 15);
}

// The server takes each proof of an account once. The player who tries again after an answer was lost, at
// once and by the game's clock in the same second, sends a proof of its own; the lost request itself, sent
// again by the network, binds nothing.
TEST_F(LostInboxAnswers, ConnectAgainWithAProofOfTheirOwn) {
    using Connecting = MessageType;
    const std::string account = Device::SimulatedAccountId("taptap", "Alder");
    const auto connect = [&] {
        return Answered(Connecting::Model_LoginFlow_AccountConnectSuccessed,
                        Connecting::Model_LoginFlow_AccountConnectFailed,
                        [&] { App().AccountConnect(SNSPlatform::TapTap, account, false); });
    };
    // This is the first connect through the proxy, so its body, proof included, is the one that is
    // sent again below.
    proxy->losesConnectAnswers = true;
    EXPECT_FALSE(connect());
    proxy->losesConnectAnswers = false;
    ASSERT_TRUE(connect());
    EXPECT_TRUE(User().HasBindedSNSPlatform(SNSPlatform::TapTap));

    // The account is unlinked first, since otherwise HasBindedSNSPlatform would be true from the
    // earlier link and tell nothing about the repeated request.
    ASSERT_TRUE(Answered(Connecting::Model_LoginFlow_AccountDisconnectSuccessed,
                         Connecting::Model_LoginFlow_AccountDisconnectFailed,
                         [&] { App().AccountDisconnect(SNSPlatform::TapTap, account); }));
    proxy->repeatsFirstConnectRequest = true;
    EXPECT_FALSE(connect());
    EXPECT_FALSE(User().HasBindedSNSPlatform(SNSPlatform::TapTap));
}

// One player's two phones share the account. The second keeps its own garden when the account already has
// one, and the answer to that choice does not come: the account stays unlinked, and
// linking again either finds the choice made or asks once more, never losing either garden.
TEST_F(LostInboxAnswers, AChoiceOfGardenWhoseAnswerIsLostLeavesTheAccountUnlinkedAndEndsOnce) {
    // reachesServer chooses between losing the answer and dropping the request, and asksAgain is
    // what the next linking must do. A choice that the server carried out is settled, so linking
    // simply succeeds; one that it never heard of leaves the conflict standing.
    struct Fault {
        bool reachesServer;
        bool asksAgain;
    };
    for (const Fault fault : {Fault{true, false}, Fault{false, true}}) {
        // Each round has its own account and its own folder for the second phone, so the later
        // round meets nothing that the earlier one settled. The first phone's folder serves both.
        const std::string account =
            Device::SimulatedAccountId("taptap", fault.reachesServer ? "Alder" : "Birch");
        // The caller names the outcome it expects. If the game tells the other one, the log does
        // not count it, and the result is false after 20 seconds.
        const auto connect = [&](MessageType outcome) {
            return Answered(outcome, MessageType::Model_LoginFlow_AccountConnectFailed,
                            [&] { App().AccountConnect(SNSPlatform::TapTap, account, false); });
        };
        const auto keepThisGarden = [] {
            return Answered(MessageType::View_LoginFlow_DataConflict_UseLocalDataFinished,
                            MessageType::Model_LoginFlow_AccountReplaceFailed,
                            [] { DataConflictRules::OnUseLocalData(); });
        };
        options.dataDir = folder / "first";
        Start();
        Model().userName = "Nimbus";
        // The first phone sends its garden up and links the account, which gives the second
        // phone's garden something to conflict with.
        ASSERT_TRUE(Answered(MessageType::Model_LoginFlow_MemberUpdateSuccessed,
                             MessageType::Model_LoginFlow_MemberUpdateFailed,
                             [] { App().MemberUpdate(true); }));
        ASSERT_TRUE(connect(MessageType::Model_LoginFlow_AccountConnectSuccessed));

        options.dataDir = folder / (fault.reachesServer ? "second" : "third");
        Start();
        Model().userName = "Moss";
        ASSERT_TRUE(connect(MessageType::Model_LoginFlow_AccountConnect_MakeUserChooseDataToBinded));
        proxy->losesReplaceAnswers = fault.reachesServer;
        proxy->dropsReplaceRequests = !fault.reachesServer;
        // Both rounds look alike to the game, a 502, so the state after them must be alike too: no
        // alert, no link and the phone's own garden.
        EXPECT_FALSE(keepThisGarden());
        proxy->losesReplaceAnswers = false;
        proxy->dropsReplaceRequests = false;
        EXPECT_FALSE(IsAlertOpen());
        EXPECT_FALSE(User().HasBindedSNSPlatform(SNSPlatform::TapTap));
        EXPECT_EQ(Model().userName, "Moss");

        // Made after the first conflict, so it counts only those of the second linking. Zero shows
        // that a settled choice is not asked again.
        const MessageLog conflicts({MessageType::Model_LoginFlow_AccountConnect_MakeUserChooseDataToBinded});
        if (fault.asksAgain) {
            ASSERT_TRUE(connect(MessageType::Model_LoginFlow_AccountConnect_MakeUserChooseDataToBinded));
            EXPECT_TRUE(keepThisGarden());
        } else {
            EXPECT_TRUE(connect(MessageType::Model_LoginFlow_AccountConnectSuccessed));
            EXPECT_EQ(conflicts.Count(), 0);
        }
        EXPECT_TRUE(User().HasBindedSNSPlatform(SNSPlatform::TapTap));
        EXPECT_EQ(Model().userName, "Moss");
        EXPECT_FALSE(IsAlertOpen());
    }
}

// What holds a save or a token is for its user alone, the game's file and the server's, with the log and
// index beside each; one made looser before is tightened when it is opened.
TEST_F(LostInboxAnswers, KeepTheirFilesToTheirUser) {
    const std::string playerFile = Model().Id + ".db";
    game.reset();
    server.Stop();
    // Both the game and the server are closed here, so the looser mode is in place when they next
    // open the files.
    for (const Path& file : {folder / "server" / "server.db", folder / playerFile}) {
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        chmod(file.c_str(), 0644);
    }
    server.Start();
    // The old proxy still listens while the new one is made, so the new one has another port and
    // the game's address must be set again.
    proxy = std::make_unique<InboxProxy>(server.Port());
    options.server = proxy->Url();
    Start();
    ASSERT_TRUE(Fetch());

    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.GetPath())) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() &&
            (name.ends_with(".db") || name.ends_with("-wal") || name.ends_with("-shm"))) {
            files.push_back(std::filesystem::relative(entry.path(), folder.GetPath()).string());
            // The mask is 077: a file left at 0644 gives 044 and fails, one at 0600 gives 0.
            EXPECT_EQ(entry.status().permissions() &
                          (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
                      std::filesystem::perms::none)
                << name;
        }
    }
    // Keeps the loop above from passing because it found no files. Others may lie there too, hence
    // the superset.
    EXPECT_THAT(files, testing::IsSupersetOf(
                           std::vector<std::string>{"server/server.db", "server/server.db-wal", playerFile}));
}

} // namespace
} // namespace Tavrelo::Game
