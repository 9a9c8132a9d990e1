/*
 * Follows the loading page from launch to home and stops it at each point where it can wait:
 * consent, the storage permission, the login and the gate. A test writes the server's answer or
 * the phone's configuration, calls Load, then answers the sheet or alert on show and runs loading
 * on. The folder is kept between loads, so what was granted or agreed to carries over to the next
 * one. The last tests cover what outlives a soft restart and how permission answers become
 * messages.
 */
#include "app/AppTest.h"
#include "app/rules/LoadingFlow.h"
#include "app/rules/TDSManager.h"
#include "device/SimulatedSheets.h"
#include "engine/core/Log.h"
#include "framework/LocalizationService.h"
#include "support/MessageLog.h"
#include "ui/alerts/TinyTipsPage.h"

namespace Tavrelo::Game {
namespace {

using testing::HasSubstr;

// In the world edition, which asks for no consent.
class LoadingTest : public AppTest {
protected:
    LoadingTest() { options.edition = Device::Edition::World; }

    // Replaces the whole configuration, so nothing set for an earlier load remains, and launches
    // anew. Loading may end at home or behind an alert or sheet; the caller checks which.
    void Load(const char* configurationText = "{}") {
        configuration = Json::Parse(configurationText);
        Launch();
        RunLoading();
    }

    static float Progress() { return Scene::FindComponent<LoadingFlow>()->Progress(); }
    static bool IsSheetShown() { return Device::SimulatedSheets::Instance().Current() != nullptr; }
};

TEST_F(LoadingTest, TheChinaEditionSendsNothingBeforeConsentAndAsksOnce) {
    options.edition = Device::Edition::China;
    Load();
    EXPECT_TRUE(IsOpen(UIType::GDPRAlertCanvas));
    EXPECT_TRUE(RequestsTo("/member/login").empty());

    // The consent is given straight in the model, without pressing the alert; loading has been
    // waiting for it and goes on. The second Load finds it stored.
    App().appModel().isShowGDRPAlert = true;
    RunLoading();
    EXPECT_TRUE(IsAtHome());
    Load();
    EXPECT_TRUE(IsAtHome());
    EXPECT_FALSE(IsOpen(UIType::GDPRAlertCanvas));
}

TEST_F(LoadingTest, OnlyAndroidLevels23To32AskForStorage) {
    // Both ends of the range and their outer neighbours are tried. Level 30 lies inside it, but on
    // ios the level does not count.
    for (const auto& [phone, asks] :
         std::map<std::string, bool>{{R"({"systemLevel": 22})", false},
                                     {R"({"systemLevel": 23})", true},
                                     {R"({"systemLevel": 32})", true},
                                     {R"({"systemLevel": 33})", false},
                                     {R"({"systemLevel": 30, "platform": "ios"})", false}}) {
        Load(fmt::format(R"({{"phone": {}}})", phone).c_str());
        EXPECT_EQ(IsSheetShown(), asks) << phone;
        // The sheet holds loading up, so the game is at home exactly when nothing was asked.
        EXPECT_EQ(IsAtHome(), !asks) << phone;
    }
}

TEST_F(LoadingTest, ARefusedStoragePermissionCanBeGrantedInTheSystemSettings) {
    Load(R"({"phone": {"systemLevel": 30}})");
    ChooseOnSheet("Deny");
    EXPECT_EQ(Alert().Get<std::string>("Title"), Tr("permission.writeStorage.needByGame.title"));
    // The alert's button leads to a second sheet, where the permission can still be granted;
    // loading then goes on without a new launch.
    PressAlert("LeftAction");
    ChooseOnSheet("Allow");
    RunLoading();
    EXPECT_TRUE(IsAtHome());

    // Sixty seconds are long enough for a soft restart, so loading runs again and must not ask for
    // what is already granted.
    GoAway(60);
    RunLoading();
    EXPECT_TRUE(IsAtHome());
    EXPECT_FALSE(IsSheetShown());
}

TEST_F(LoadingTest, WithoutAServerTheBarRestsUntilARetrySucceeds) {
    answers["/member/login"] = std::nullopt;
    Load();
    EXPECT_GT(Progress(), 0.9f);
    EXPECT_LT(Progress(), 0.91f);
    EXPECT_EQ(Alert().Get<std::string>("Detail"), Tr("alert.connectionerror.desc"));

    // With the entry gone the path falls back to the standard successful login, which the retry
    // then receives.
    answers.clear();
    PressAlert("LeftAction");
    RunLoading();
    EXPECT_TRUE(IsAtHome());
    EXPECT_FALSE(IsAlertOpen());
}

// Every failure but an outdated game shows the answer's own words, in whatever language the game is in.
TEST_F(LoadingTest, ALoginFailureShowsTheWordsOfItsAnswer) {
    const std::string serverText = "There is no such path.";
    // The first four bodies fail before a message can be read and get fixed English words, also in
    // the German game. "[]" is valid JSON but no object, so it counts as not JSON. For the rest,
    // the message is shown unchanged, whatever the code.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "Error: Response Data is empty"},
        {"<html><body>502 Bad Gateway</body></html>", "Error: Response Data is not json"},
        {"[]", "Error: Response Data is not json"},
        {R"({"isSuccess": true})", "response data is null"},
        {Failure(503, "The server cannot answer just now."), "The server cannot answer just now."},
        {Failure(1, serverText), serverText},
        {Failure(4999, serverText), serverText},
    };
    // Each on a phone of its own, as a game keeps the language of its first start.
    for (const char* language : {"en_GB", "de_DE"}) {
        options.language = language;
        options.dataDir = folder / language;
        for (const auto& [body, detail] : cases) {
            answers["/member/login"] = body;
            Load();
            EXPECT_EQ(Alert().Get<std::string>("Title"), Tr("alert.connectionerror.title")) << body;
            EXPECT_EQ(Alert().Get<std::string>("Detail"), detail) << language << " " << body;
        }
    }
    // An empty message leaves nothing to show, so the game's own translated text takes its place.
    answers["/member/login"] = Failure(1001, "");
    Load();
    EXPECT_EQ(Alert().Get<std::string>("Detail"), Tr("alert.connectionerror.desc"));
}

TEST_F(LoadingTest, AnOutdatedGameOnlyOffersTheStore) {
    for (const auto& [code, title] :
         {std::pair{2, "alert.mustupgrade.title"}, {3, "alert.invalidpackage.title"}}) {
        answers["/member/login"] = Failure(code, "");
        Load(R"({"addresses": {"store.world": "https://store.example/lumfern"}})");
        PressAlert("LeftAction");
        // Checked after the press: the alert is still there once the store has been opened, so
        // there is no way past it.
        EXPECT_EQ(Alert().Get<std::string>("Title"), Tr(title));
    }
    EXPECT_THAT(DataFile("browser.log"), HasSubstr("https://store.example/lumfern"));
}

TEST_F(LoadingTest, AnOutdatedGameWithNoStoreAddressSaysThatTheStoreIsNotHere) {
    answers["/member/login"] = Failure(2, "");
    // The default configuration names no store address, so the press can only bring up the tip and
    // the browser stays unused.
    Load();
    PressAlert("LeftAction");
    EXPECT_THAT(TinyTipsPage::RecordedTips(), testing::ElementsAre(Tr("setting.link.unavailable")));
    EXPECT_EQ(DataFile("browser.log"), "");
}

TEST_F(LoadingTest, TheGateLetsThePlayerInOnlyWithItsPass) {
    Load(R"({"answers": {"gate": "ask"}})");
    // The bar is full because the login is done, yet the game is not at home: the gate's sheet is
    // still waiting for an answer.
    EXPECT_EQ(Progress(), 1.0f);
    ChooseOnSheet("Not verified");
    EXPECT_EQ(Alert().Get<std::string>("Title"), "提示");

    // Pressing the alert starts the check again, which puts up the sheet for the next choice.
    PressAlert("LeftAction");
    ChooseOnSheet("Play time is up");
    EXPECT_FALSE(IsAlertOpen());
    EXPECT_FALSE(IsAtHome());
    // The service says why itself; the game shows nothing and keeps waiting for a pass.
    ASSERT_TRUE(IsSheetShown());
    EXPECT_THAT(Device::SimulatedSheets::Instance().Current()->lines,
                testing::ElementsAre("You have played as long as you may today. Come back tomorrow."));
    ChooseOnSheet("OK");
    EXPECT_FALSE(IsAlertOpen());
    EXPECT_EQ(Progress(), 1.0f);

    // "extras" is a string that itself holds JSON, hence the escaped quotes. Its title replaces
    // the standard one seen above.
    TDSManager::Instance().HandleAntiAddictionCallbackMsg(
        R"({"code": 9002, "extras": "{\"title\": \"Who?\"}"})");
    EXPECT_EQ(Alert().Get<std::string>("Title"), "Who?");
    // Code 500 is the pass: it lets the player in even though the alert from the message before
    // was not pressed.
    TDSManager::Instance().HandleAntiAddictionCallbackMsg(R"({"code": 500})");
    RunFrames();
    EXPECT_TRUE(IsAtHome());
}

TEST_F(LoadingTest, ACheckThatOutlastsASoftRestartAdmitsTheNewLogin) {
    Load(R"({"answers": {"gate": "ask"}})");
    // The sheet belongs to the first login and stays open through the restart. Its answer counts
    // for the second login, with no new sheet put up.
    App().RelaunchApp();
    RunLoading();
    ChooseOnSheet("May play");
    EXPECT_TRUE(IsAtHome());
    EXPECT_FALSE(IsSheetShown());
}

TEST_F(LoadingTest, TheAnswerToALoginFromBeforeASoftRestartIsIgnored) {
    Load();
    // No frame runs between the request and the restart, so the answer can arrive only afterwards.
    // Were it accepted, there would be a player without a new loading.
    App().MemberLogin();
    App().RelaunchApp();
    RunFrames();
    EXPECT_FALSE(HasPlayer());
}

// The listeners read the permission from the message, so every answer of the three words is passed on.
TEST_F(LoadingTest, EachPermissionAnswerSendsItsMessageAndAnyOtherWordNothing) {
    struct Case {
        const char* answer;
        std::optional<MessageType> sent;
        bool hasWritePermission;
        const char* warning;
    };
    // A missing permissionValue stops even PERMISSION_GRANTED, and without a warning. An unknown
    // word and a message that is no object are each logged in their own words.
    const Case cases[] = {
        {R"({"permissionValue": 2, "result": "PERMISSION_NEEDED"})", MessageType::Model_Permission_Needed,
         false, ""},
        {R"({"permissionValue": 2, "result": "PERMISSION_GRANTED"})", MessageType::Model_Permission_Granted,
         true, ""},
        {R"({"permissionValue": 1, "result": "PERMISSION_DENIED"})", MessageType::Model_Permission_Denied,
         false, ""},
        {R"({"permissionValue": 1, "result": "PERMISSION_LATER"})", std::nullopt, false,
         "Not support : PERMISSION_LATER 1"},
        {R"({"result": "PERMISSION_GRANTED"})", std::nullopt, false, ""},
        {R"(["PERMISSION_GRANTED"])", std::nullopt, false,
         "OnPermissionRequestCallbackInternal message failed"},
    };
    Start();
    for (const Case& test : cases) {
        // Cleared for each case, as the granted one sets it and would otherwise pass its value on
        // to those that follow.
        App().hasWritePermissionEnable = false;
        std::string warnings;
        // Warnings are joined into one string, so a second or unexpected one makes the comparison
        // fail as surely as a missing one.
        const Log::Hook hook([&](Log::Level level, const std::string& line) {
            warnings += level == Log::Level::Warning ? line : "";
        });
        // Made anew in each round, so the count starts from zero and covers this answer alone.
        const MessageLog sent({MessageType::Model_Permission_Needed, MessageType::Model_Permission_Granted,
                               MessageType::Model_Permission_Denied});
        App().OnPermissionRequestCallbackInternal(test.answer);
        ASSERT_EQ(sent.Count(), test.sent ? 1 : 0) << test.answer;
        if (test.sent) {
            EXPECT_EQ(sent.Types()[0], *test.sent) << test.answer;
            EXPECT_EQ(sent[0].Get<int>("permission"), Json::Parse(test.answer)["permissionValue"].IntOr());
        }
        EXPECT_EQ(App().hasWritePermissionEnable, test.hasWritePermission) << test.answer;
        EXPECT_EQ(warnings, test.warning) << test.answer;
    }
}

} // namespace
} // namespace Tavrelo::Game
