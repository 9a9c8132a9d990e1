#include "app/AppTest.h"
#include "device/desktop/SimulatedAccounts.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "server/ServerCalls.h"
#include "soak/process/ServerProcess.h"
#include "support/MessageLog.h"

#include <chrono>
#include <thread>

#include <httplib.h>

// The game's data folder pointed at another server, which learns whatever the game shows it: none of it may
// serve at the player's own server, played against the server's own program.
namespace Tavrelo::Game::Foreign {
namespace {

using namespace ServerCalls;

// The test's scripted server, which stands for the other one.
constexpr const char* OTHER_SERVER = "https://game.example/";

class ForeignServer : public AppTest {
protected:
    void SetUp() override {
        server.Start();
        options.server = OwnUrl();
    }
    void TearDown() override {
        AppTest::TearDown();
        server.Stop();
    }

    std::string OwnUrl() const { return fmt::format("http://127.0.0.1:{}", server.Port()); }

    static bool Answered(MessageType success, MessageType failure, const std::function<void()>& request) {
        const MessageLog answers({success, failure});
        request();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (answers.Count() == 0 && std::chrono::steady_clock::now() < giveUp) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        const bool isSuccess = answers.Count() == 1 && answers.Types()[0] == success;
        if (!isSuccess && answers.Count() > 0) {
            ADD_FAILURE() << answers.Last().Find<std::string>("errorMessage").value_or("");
        }
        return isSuccess;
    }

    // The player as named, backed up, with the account bound to the garden.
    void MakeGardenWithAccount(const std::string& account) {
        Model().userName = "Nimbus";
        ASSERT_TRUE(Answered(MessageType::Model_LoginFlow_MemberUpdateSuccessed,
                             MessageType::Model_LoginFlow_MemberUpdateFailed,
                             [] { App().MemberUpdate(true); }));
        ASSERT_TRUE(Answered(MessageType::Model_LoginFlow_AccountConnectSuccessed,
                             MessageType::Model_LoginFlow_AccountConnectFailed,
                             [&] { App().AccountConnect(SNSPlatform::TapTap, account, false); }));
    }

    Soak::ServerProcess server{SERVER_PROGRAM, folder / "server", folder / "server.log"};
};

// The other server answers as the player's own would, with the player's id, so that the game shows it all it
// would show the player's own: the ids of the login and the proof of the account's link.
TEST_F(ForeignServer, LearnsNothingThatLogsInAsThePlayerOrLinksTheirAccount) {
    Start();
    const std::string account = Device::SimulatedAccountId("taptap", "Alder");
    const std::string player = Model().Id;
    MakeGardenWithAccount(account);
    game.reset();

    options.server = OTHER_SERVER;
    member.Set("id", player);
    Start();
    // A minute on, so that the proof is not the one that the player's own server was sent.
    Clock::Advance(TimeSpan::FromSeconds(60));
    App().AccountConnect(SNSPlatform::TapTap, account, false);
    RunFrames(10);
    const std::string shownDevice = FieldSent("/member/login", "deviceId");
    ASSERT_EQ(FieldSent("/member/login", "id"), player);
    const std::vector<HttpRequest> connects = RequestsTo("/account/connect");
    ASSERT_EQ(connects.size(), 1u);
    game.reset();

    const Json login =
        DataOf(Post(server.Port(), "/member/login", {{"deviceId", shownDevice}, {"id", player}}));
    EXPECT_NE(login["member"]["id"].StringOr(), player);
    EXPECT_FALSE(login["member"].Has("gameData"));
    const Phone other = LogInPhone(server.Port(), shownDevice);
    httplib::Params replayed;
    for (const auto& [name, value] : connects[0].form) {
        replayed.emplace(name, value);
    }
    // Young enough for the player's own server to take, were it made for that one.
    const std::int64_t serverSeconds = DateTime::Parse("2025-03-12T12:00:00Z")->ToUnixMilliseconds() / 1000;
    ASSERT_TRUE(replayed.contains("proofTime"));
    EXPECT_LT(std::abs(ParseInt64(replayed.find("proofTime")->second).value_or(0) - serverSeconds), 300);
    const Json connect = Post(server.Port(), "/account/connect", replayed, other.token);
    EXPECT_EQ(connect["errorCode"].IntOr(), 3003) << connect.Dump();
    EXPECT_FALSE(connect["data"]["member"].IsObject());

    options.server = OwnUrl();
    Start();
    EXPECT_EQ(Model().Id, player);
    EXPECT_EQ(Model().userName, "Nimbus");
}

// A folder of the last release, whose id the player's server knows as it came: the phone's id in the
// preferences and the key store, and the player in the app model.
TEST_F(ForeignServer, AFolderOfTheLastReleaseKeepsLoggingInAsItsPlayerOnItsServer) {
    const std::string phoneId = "3f2c9a10-5b7e-4c1d-9e8f-0a1b2c3d4e5f";
    const Phone before = LogInPhone(server.Port(), phoneId);
    DataOf(Post(server.Port(), "/member/update",
                {{"forced", "True"}, {"gameData", R"({"FileVersion": 7, "userName": "Nimbus"})"}},
                before.token));
    ASSERT_TRUE(
        Files::Write(folder / "preferences.json", Json::Object({{"CustomDeviceId", phoneId}}).Dump()));
    std::filesystem::create_directories(folder / "keystore");
    ASSERT_TRUE(Files::Write(folder / "appModel.txt",
                             Json::Object({{"currentUserId", before.id}, {"isShowGDRPAlert", true}}).Dump()));

    for (int start = 0; start < 2; ++start) {
        Start();
        EXPECT_EQ(Model().Id, before.id);
        EXPECT_EQ(Model().shortId, before.shortId);
        EXPECT_EQ(Model().userName, "Nimbus");
        game.reset();
    }
    options.server = OTHER_SERVER;
    member.Set("id", before.id);
    Start();
    EXPECT_NE(FieldSent("/member/login", "deviceId"), phoneId);
    game.reset();
    options.server = OwnUrl();
    Start();
    EXPECT_EQ(Model().Id, before.id);
    EXPECT_EQ(Model().userName, "Nimbus");
}

} // namespace
} // namespace Tavrelo::Game::Foreign
