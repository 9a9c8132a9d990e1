/*
 * Drives a game that is already at home through leaving and returning, links, the back key,
 * rejected tokens and messages from the watch. A soft restart shows itself by the player being
 * gone until loading has run again, which is what RestartsAfter measures. Application and app
 * model are shared state, so flags, packs and requests left by one step are still there for the
 * next.
 */
#include "app/AppTest.h"
#include "app/rules/APIManager.h"
#include "energy/rules/EnergyModel.h"
#include "energy/rules/FitbitFuncs.h"
#include "engine/core/Strings.h"
#include "framework/UIManager.h"
#include "tasks/rules/TutorialConfigDatabase.h"

namespace Tavrelo::Game {
namespace {

class LifecycleTest : public AppTest {
protected:
    void SetUp() override { Start(); }

    // The player must be looked for before RunLoading, which brings a new one. Loading is run
    // whether or not there was a restart, so the game is back at home and calls can follow one
    // another.
    bool RestartsAfter(double seconds) {
        GoAway(seconds);
        const bool restarts = !HasPlayer();
        RunLoading();
        EXPECT_TRUE(IsAtHome());
        return restarts;
    }

    void Back() {
        game->PressBack();
        RunFrames();
    }
};

TEST_F(LifecycleTest, TenSecondsAwayRestartSoftlyAndLoseNothing) {
    Model().userName = "Moss";
    const MessageLog stayed(MessageType::ApplicationActiveWithoutRelaunch);
    EXPECT_FALSE(RestartsAfter(9.9));
    EXPECT_TRUE(RestartsAfter(10));
    // Sent for the 9.9 seconds only; ten seconds exactly count as a restart. The two logins below
    // are those of the first start and of that restart.
    EXPECT_EQ(stayed.Count(), 1);
    EXPECT_EQ(RequestsTo("/member/login").size(), 2u);
    EXPECT_EQ(Model().userName, "Moss");
}

TEST_F(LifecycleTest, ClocksThatDisagreeRestart) {
    game->Pause();
    // Moves the recorded uptime back by two seconds and leaves the other clock alone. Hardly any
    // time has passed, so the restart comes from the disagreement and not from the ten-second
    // limit.
    App().appModel().realtimeSinceStartupWhenBackIntoBackground -= 2;
    game->Resume();
    EXPECT_FALSE(HasPlayer());
}

TEST_F(LifecycleTest, AFlagHoldsOffOneRestart) {
    App().AddRelauchFlag(RelauchFlag::Share);
    // The flag covers this absence and is used up by it, so ten seconds are enough again on the
    // next line. It has a limit of its own, as 301 seconds restart in spite of a new flag.
    EXPECT_FALSE(RestartsAfter(299));
    EXPECT_TRUE(RestartsAfter(10));
    App().AddRelauchFlag(RelauchFlag::Share);
    EXPECT_TRUE(RestartsAfter(301));

    // The special flag and the link setting each hold off one restart, and not both at once: two
    // long absences pass and the third restarts. Neither is bound by the limit that Share has.
    App().AddSpecialRelauchFlag(RelunchSpecialFlag::IAP);
    App().NeedRelanchWhenOpenUrl = true;
    EXPECT_FALSE(RestartsAfter(9000));
    EXPECT_FALSE(RestartsAfter(9000));
    EXPECT_TRUE(RestartsAfter(9000));
}

TEST_F(LifecycleTest, TheSkinStoreAndSomeTutorialsAreNeverInterrupted) {
    UIManager::Instance().OpenUI(UIType::SkinStoreCanvas);
    EXPECT_FALSE(RestartsAfter(9000));
    Close(UIType::SkinStoreCanvas);

    UIManager::Instance().OpenUI(UIType::TutorialCanvas);
    // The page on show is the same in both halves; the tutorial's mode alone decides whether a
    // long absence may interrupt it.
    TutorialConfigDatabase::Instance().SetMode(TutorialPageMode::Main);
    EXPECT_FALSE(RestartsAfter(9000));
    TutorialConfigDatabase::Instance().SetMode(TutorialPageMode::Lab);
    EXPECT_TRUE(RestartsAfter(9000));
    EXPECT_FALSE(IsOpen(UIType::TutorialCanvas));
}

TEST_F(LifecycleTest, ARejectedTokenRestartsInsteadOfAnsweringAndLosesNothing) {
    for (const int code : {2001, 2002}) {
        const std::string name = fmt::format("Moss{}", code);
        Model().userName = name;
        answers["/message/get"] = Failure(code, "Who are you?");
        // The callback must not run: a rejected token is dealt with by the restart, and the caller
        // gets no answer. The game is loaded again before the next code is tried.
        APIManager::Request_SocialMessage({}, [](const APIResponse&) { ADD_FAILURE(); }).Send(App());
        RunFrames();
        EXPECT_EQ(HeaderSent("/message/get", "token"), "secret-token");
        EXPECT_FALSE(HasPlayer());
        RunLoading();
        EXPECT_TRUE(IsAtHome());
        EXPECT_EQ(Model().userName, name);
    }
}

TEST_F(LifecycleTest, TheBackKeyOffersToQuitOnlyAfterTheTutorialAndFromTheHomePage) {
    const MessageLog pressed(MessageType::AndroidDeviceBackbuttonPressed);
    // An open page takes the key for itself and no message is sent. With nothing left to close the
    // message goes out, but an unfinished tutorial still keeps the quit alert away.
    UIManager::Instance().OpenUI(UIType::StoryCanvas);
    Back();
    EXPECT_FALSE(IsOpen(UIType::StoryCanvas));
    EXPECT_EQ(pressed.Count(), 0);
    Back();
    EXPECT_EQ(pressed.Count(), 1);
    EXPECT_FALSE(IsOpen(UIType::QuitAlert));

    Model().SetTutorialFinished(TutorialPageMode::Main, true);
    UIManager::Instance().OpenUI(UIType::LabCanvas);
    Back();
    EXPECT_FALSE(IsOpen(UIType::QuitAlert));
    Close(UIType::LabCanvas);

    // Offering to quit saves the game, seen as exactly one step of the file version.
    const std::int64_t saves = Model().FileVersion;
    Back();
    EXPECT_TRUE(IsOpen(UIType::QuitAlert));
    EXPECT_EQ(Model().FileVersion, saves + 1);
    Back();
    EXPECT_FALSE(IsOpen(UIType::QuitAlert));
}

TEST_F(LifecycleTest, AFriendLinkFromASecondLaunchReachesTheRunningGame) {
    for (const char* link : {"lumfern://addFriend?id=", "lumfern://addFriend?id=SHORT1",
                             "lumfern://addFriend?from=mail&id=FRIEND"}) {
        options.link = link;
        // Built on the same options while the first game holds the data folder, so it finds itself
        // second. It passes its link on and ends with the loop's body, and the frames that follow
        // let the first game act on it.
        const Application second(options);
        EXPECT_TRUE(second.IsAlreadyRunning());
        EXPECT_TRUE(second.HandOverLink());
        RunFrames(3);
    }
    ASSERT_EQ(RequestsTo("/social/addFriendByShortId").size(), 1u);
    EXPECT_EQ(RequestsTo("/social/addFriendByShortId")[0].form.at(0).second, "FRIEND");
    EXPECT_EQ(ParamsOf(UIType::SocialCanvas).Get<int>("tagIndex"), 1);
    // The player's own code asks nothing of the server, but counts as a link followed.
    const std::string log = DataFile("analytics.log");
    const std::string followed = " friends_added:method:link\n";
    int links = 0;
    for (std::size_t at = log.find(followed); at != std::string::npos; at = log.find(followed, at + 1)) {
        ++links;
    }
    // The own code SHORT1 and FRIEND are counted, the empty id is not. The leading blank and line
    // break in the search text keep longer event names from matching.
    EXPECT_EQ(links, 2);
}

TEST_F(LifecycleTest, ALinksQueryIsReadAsItStands) {
    using Fields = std::vector<std::pair<std::string, std::string>>;
    // A field with no "=" or with more than one gets an empty value, so c=2=3 loses both numbers.
    // Only the text up to the first "?" is dropped, and neither %41 nor "+" is decoded.
    const std::vector<std::pair<const char*, Fields>> cases{
        {"a=1&b&c=2=3", {{"a", "1"}, {"b", ""}, {"c", ""}}},
        {"x?id=%41B+C", {{"id", "%41B+C"}}},
        {"x?id=A?B", {{"id", "A?B"}}},
    };
    for (const auto& [text, fields] : cases) {
        EXPECT_EQ(AppContext::ParseQueryString(text), fields) << text;
    }
}

TEST_F(LifecycleTest, AFriendLinkWaitsForTheHomePageAfterARestartOrALaunch) {
    game->Pause();
    game->OpenLink("lumfern://addFriend?id=FRIEND");
    EXPECT_TRUE(RestartsAfter(60));
    EXPECT_TRUE(RequestsTo("/social/addFriendByShortId").empty());
    App().OnRelaunchAppStateHandle();
    // The second call must add nothing, since the link is used up by the first.
    App().OnRelaunchAppStateHandle();
    RunFrames();
    EXPECT_EQ(RequestsTo("/social/addFriendByShortId").size(), 1u);

    options.link = "lumfern://addFriend?id=OTHER";
    Start();
    App().OnRelaunchAppStateHandle();
    RunFrames();
    // Requests are collected over the whole test, also across Start, so this is one for FRIEND and
    // one for OTHER.
    EXPECT_EQ(RequestsTo("/social/addFriendByShortId").size(), 2u);
}

TEST_F(LifecycleTest, AFitbitLinkCountsOnlyForThePendingSignIn) {
    const MessageLog switched(MessageType::View_Energy_SelectedIndexChanged);
    Device::Settings::Current().hosts[FitbitFuncs::AUTH_HOST_SETTING] = "https://fitness.example";
    FitbitFuncs::Instance().AuthAndGetToken();
    const std::string address = Trim(DataFile("browser.log"));
    const int before = switched.Count();

    game->OpenLink("lumfern://handleFitbitAuth#access_token=forged&state=guess");
    EXPECT_EQ(switched.Count(), before);
    // The state is cut from the address that the sign-in opened in the browser, as only that value
    // is accepted. The link with a guessed state has not used up the pending sign-in.
    game->OpenLink("lumfern://handleFitbitAuth#access_token=real" + address.substr(address.find("&state=")));
    EXPECT_EQ(switched.Count(), before + 1);
}

TEST_F(LifecycleTest, TheWatchsPacksLeaveOutWhatWasOpened) {
    // The watch still names "opened" but no longer "forgotten". Its message therefore offers "new"
    // and "bag", two packs, and after the start the list keeps just the id that the watch may send
    // again.
    App().appModel().OpenedLuckyPackUUIDs = {"opened", "forgotten"};
    App().OnWatchSessionDidReceiveMessage(R"({"ActionType": "UpdateMessage", "LuckyPacks": {
        "0": [{"uuid": "opened"}, {"uuid": "new", "rewardType": 1, "energyCount": 40}],
        "2": [{"uuid": "bag", "rewardType": 2, "level": 2}]}})");
    App().OnWatchSessionDidReceiveMessage("not json");

    Start();
    EXPECT_EQ(App().TotalLuckPacksCount(), 2);
    EXPECT_EQ(App().appModel().luckyPacksFromAppleWatch.at(0).at(0).energyCount, 40);
    EXPECT_THAT(App().appModel().OpenedLuckyPackUUIDs, testing::ElementsAre("opened"));

    // A message without packs means that there are none, and empties the store; text that is not
    // JSON left it as it was.
    App().OnWatchSessionDidReceiveMessage(R"({"ActionType": "UpdateMessage"})");
    EXPECT_EQ(App().TotalLuckPacksCount(), 0);
}

TEST_F(LifecycleTest, APackThatTheWatchNamesTwiceIsOfferedOnce) {
    // "one" comes twice in a list and once more under another key. It is kept once, under key 0,
    // and with "two" that makes 2.
    App().OnWatchSessionDidReceiveMessage(R"({"ActionType": "UpdateMessage", "LuckyPacks": {
        "0": [{"uuid": "one", "energyCount": 40}, {"uuid": "one", "energyCount": 40}],
        "2": [{"uuid": "one", "level": 2}, {"uuid": "two", "level": 2}]}})");
    EXPECT_EQ(App().TotalLuckPacksCount(), 2);
    EXPECT_EQ(App().appModel().luckyPacksFromAppleWatch.at(0).size(), 1u);
}

TEST_F(LifecycleTest, TheWatchsStepsCountOnlyWhenTheyAreACount) {
    const auto steps = [] { return double(Model().GetEnergyModel().TotalSteps); };
    const double before = steps();
    // A negative number, one beyond the range of double, and a number written as text: each must
    // leave the total untouched.
    for (const char* count : {"-5000", "1e400", "\"300\""}) {
        App().OnWatchSessionDidReceiveMessage(
            fmt::format(R"({{"ActionType": "QueryWatchStepsFinished", "StepsCount": {}}})", count));
        EXPECT_EQ(steps(), before) << count;
    }
    App().OnWatchSessionDidReceiveMessage(R"({"ActionType": "QueryWatchStepsFinished", "StepsCount": 300})");
    EXPECT_EQ(steps(), before + 300);
}

} // namespace
} // namespace Tavrelo::Game
