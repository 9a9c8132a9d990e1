/*
 * Runs whole logins of the game against scripted server answers and checks the requests sent, the
 * player's record, the files in the data folder and the alert shown. A test sets loginData, member
 * or answers first, then calls Start to bring the game up, or LogInAgain to log in within the
 * running game. Tests that touch a save file close the game with game.reset() before doing so and
 * call Start again afterwards. Later tests move the Clock to follow the trusted time and the
 * festivals.
 */
#include "app/AppTest.h"
#include "app/rules/APIManager.h"
#include "engine/core/Clock.h"
#include "engine/sql/Database.h"
#include "framework/LocalizationService.h"
#include "store/rules/Festivals.h"
#include "support/AnalyticsLog.h"

namespace Tavrelo::Game {
namespace {

class LoginTest : public AppTest {
protected:
    static constexpr const char* LOGIN = "/member/login";

    // Logs in once more, and gives the failure's values, or none.
    static std::optional<Params> LogInAgain() {
        // The log must be listening before MemberLogin is called, so that a result sent during
        // that call is counted too. A login has to end in exactly one of the two messages.
        const MessageLog results(
            {MessageType::Model_LoginFlow_LoginSuccessed, MessageType::Model_LoginFlow_LoginFailed});
        App().MemberLogin();
        RunFrames();
        EXPECT_EQ(results.Count(), 1);
        const bool failed = results.Types().at(0) == MessageType::Model_LoginFlow_LoginFailed;
        // A filled result means that the login failed, so EXPECT_TRUE(LogInAgain()) expects a
        // failure.
        return failed ? std::optional(results.Last()) : std::nullopt;
    }

    // Both ends are offsets in days from the Clock's present, and a negative start lies in the
    // past: -1 and 5 give a window that opened yesterday and closes in five days. The times are
    // fixed at the call, so advancing the Clock afterwards moves through the window. The array is
    // set whole, so one window is announced at a time.
    void AnnounceWindow(const std::string& eventId, double startsInDays, double endsInDays) {
        const Json window = Json::Object({{"eventId", eventId},
                                          {"startTime", Clock::UtcNow().AddDays(startsInDays).ToIsoString()},
                                          {"endTime", Clock::UtcNow().AddDays(endsInDays).ToIsoString()}});
        loginData.Set("events", Json::Array({window}));
    }
};

TEST_F(LoginTest, TheFirstLoginCreatesThePlayerAndLaterOnesNameThem) {
    Start();
    // Kept for the comparison after the second start, because a phone must go on sending the same
    // id.
    const std::string deviceId = FieldSent(LOGIN, "deviceId");
    EXPECT_EQ(FieldSent(LOGIN, "id"), "absent");
    EXPECT_EQ(HeaderSent(LOGIN, "token"), "absent");
    EXPECT_EQ(Model().Id, MEMBER_ID);
    EXPECT_EQ(Model().shortId, "SHORT1");
    EXPECT_EQ(App().UserCountry, "NZ");
    // Changed in the model only, with no save asked for; the next start must still find it.
    Model().userName = "Moss";

    Start();
    EXPECT_EQ(FieldSent(LOGIN, "id"), MEMBER_ID);
    EXPECT_EQ(FieldSent(LOGIN, "deviceId"), deviceId);
    EXPECT_EQ(FieldSent(LOGIN, "needRestore"), "absent");
    EXPECT_EQ(Model().userName, "Moss");
}

// Names of the headers or fields of a request, in the order sent.
std::vector<std::string> NamesOf(const HttpFields& fields) {
    std::vector<std::string> names;
    for (const auto& [name, value] : fields) {
        names.push_back(name);
    }
    return names;
}

TEST_F(LoginTest, RequestsCarryTheDefaultHeadersInTheirOrderAndTheTokenOnlyAfterALogin) {
    Start();
    // The comparisons below are between vectors, so a header that moves, goes missing or comes
    // twice fails them, even if its value is right.
    const std::vector<std::string> defaults{"client",       "deviceId",         "version",
                                            "language",     "timeUTC",          "time",
                                            "Content-Type", "bundleIdentifier", "channel"};
    const HttpRequest login = RequestsTo(LOGIN).back();
    EXPECT_EQ(NamesOf(login.headers), defaults);
    EXPECT_EQ(NamesOf(login.form), (std::vector<std::string>{"deviceId", "manufacturer", "uuid"}));
    EXPECT_EQ(HeaderSent(LOGIN, "client"), "android");
    EXPECT_EQ(HeaderSent(LOGIN, "Content-Type"), "application/json");
    EXPECT_EQ(HeaderSent(LOGIN, "channel"), "taptap");

    App().AccountDelete();
    RunFrames();
    // The token headers must follow the defaults and not mix with them: nine names, then two more.
    std::vector<std::string> withToken = defaults;
    withToken.insert(withToken.end(), {"token", "tokenIssued"});
    const HttpRequest deletion = RequestsTo("/member/deleteMember").at(0);
    EXPECT_EQ(NamesOf(deletion.headers), withToken);
    EXPECT_TRUE(deletion.form.empty());
    EXPECT_EQ(HeaderSent("/member/deleteMember", "token"), "secret-token");
    EXPECT_EQ(APIManager::GetShareToFriendURL("AB12CD34"), "https://game.example/v1/invite?id=AB12CD34");
}

TEST_F(LoginTest, TheServersCopyWinsOnlyWhenItIsNewer) {
    Start();
    Model().userName = "phone";
    Model().RangeIndex = 4;
    User().SaveUserModel_DB_All();
    // FileVersion is read after the save, so the offered copy is exactly as new as the one on the
    // phone. A tie goes to the phone.
    member.Set("gameData", GameData("server", Model().FileVersion));
    LogInAgain();
    EXPECT_EQ(Model().userName, "phone");

    // One version higher is enough for the server's copy to win.
    member.Set("gameData", GameData("server", Model().FileVersion + 1));
    // Of the three accounts only TapTap may come through: the first service gives no bound
    // platform, and the last has an empty accountId.
    member.Set("account", Json::Parse(R"([{"service": "MySpace", "accountId": "a"},
        {"service": "TapTap", "accountId": "b"}, {"service": "Facebook", "accountId": ""}])"));
    member.Set("updateInfo", Json::Parse(R"({"time": "2025-03-01T08:00:00Z", "deviceName": "Old phone"})"));
    LogInAgain();
    EXPECT_EQ(Model().userName, "server");
    EXPECT_EQ(Model().Id, MEMBER_ID);
    // RangeIndex keeps the phone's value although the rest of the garden was replaced.
    EXPECT_EQ(Model().RangeIndex, 4);
    EXPECT_EQ(Model().BindedSNSPlantforms(), std::vector{SNSPlatform::TapTap});
    EXPECT_EQ(Model().BackupTimeServerUTC, DateTime(2025, 3, 1, 8));
    EXPECT_EQ(Model().BackupDeviceName, "Old phone");
}

TEST_F(LoginTest, ADamagedDatabaseIsSetAsideAndRestoredFromTheServer) {
    Start();
    // The game is closed first, so that it neither holds the file open nor saves over the rubbish.
    game.reset();
    const std::string rubbish(2000, 'x');
    ASSERT_TRUE(Files::Write(folder / "member1.db", rubbish));
    // Version 1 is enough here, because the phone has no readable copy left to compare it with.
    member.Set("gameData", GameData("server", 1));

    Start();
    EXPECT_EQ(FieldSent(LOGIN, "needRestore"), "true");
    EXPECT_EQ(Model().userName, "server");
    EXPECT_EQ(DataFile("member1.db_backup"), rubbish);
    // The request to restore belongs to the login that met the damage, and must not be repeated
    // once the garden is back.
    LogInAgain();
    EXPECT_EQ(FieldSent(LOGIN, "needRestore"), "absent");
}

// An emptied or cut file has lost what it held as surely as a damaged one, and the player hears what took its
// place: the cloud copy, the copy that the phone kept from offline play, or a new garden.
TEST_F(LoginTest, AnEmptiedOrCutFileIsSetAsideAndThePlayerHearsWhatTookItsPlace) {
    Start();
    Model().userName = "phone";
    User().SaveUserModel_DB_All();
    game.reset();
    // The good bytes serve twice: half of them make the cut file, and all of them make the copy
    // from offline play.
    const std::string whole = DataFile("member1.db");
    // Reads the time that the notice is expected to name straight from the saved file. The cast
    // drops a fraction of a second, which a text that ends at the minute would not show.
    const auto savedAt = [this](const std::string& file) {
        const double seconds =
            Database(folder / file).Query("select LastSaveDBAllTime from UserModel")[0][0].AsDouble();
        return DateTime::FromUnixMilliseconds(static_cast<std::int64_t>(seconds) * 1000);
    };
    const auto shown = [](DateTime time) { return time.ToLocalTime().ToString("yyyy-MM-dd HH:mm"); };
    const DateTime cloudTime(2025, 3, 1, 8);
    member.Set("updateInfo", Json::Parse(R"({"time": "2025-03-01T08:00:00Z", "deviceName": "Old phone"})"));

    // One round: damage is the whole new content of the player's file, the two flags say which
    // copies can take its place, and key is the text that the alert must use. An empty userName
    // stands for a new garden.
    struct Case {
        std::string damage;
        bool hasCloudCopy;
        bool hasOfflineCopy;
        std::string userName;
        std::string key;
    };
    for (const Case& test :
         std::vector<Case>{{"", true, false, "server", "alert.restored.cloud"},
                           {whole.substr(0, whole.size() / 2), true, false, "server", "alert.restored.cloud"},
                           {"", false, true, "phone", "alert.restored.phone"},
                           {"", false, false, "", "alert.restored.new"}}) {
        SCOPED_TRACE(test.key + (test.damage.empty() ? " emptied" : " cut"));
        // Each round clears what the one before left behind, so that the copy set aside below can
        // only come from this round's login.
        std::filesystem::remove(folder / "member1.db_backup");
        std::filesystem::remove(folder / "uid_selfserverdown_1.db");
        if (test.hasOfflineCopy) {
            ASSERT_TRUE(Files::Write(folder / "uid_selfserverdown_1.db", whole));
        }
        ASSERT_TRUE(Files::Write(folder / "member1.db", test.damage));
        member.Set("gameData", test.hasCloudCopy ? Json(GameData("server", 1)) : Json());
        // The cloud copy comes before the phone's, and a new garden has no time to name. The
        // offline record has to be read here, before Start, because it is gone from that name
        // afterwards.
        const std::string copyTime = test.hasCloudCopy     ? shown(cloudTime)
                                     : test.hasOfflineCopy ? shown(savedAt("uid_selfserverdown_1.db"))
                                                           : "";

        Start();
        EXPECT_EQ(FieldSent(LOGIN, "needRestore"), "true");
        EXPECT_EQ(Model().userName, test.userName);
        EXPECT_EQ(DataFile("member1.db_backup"), test.damage);
        // Three of the four cases expect empty content, so the presence of the file is checked on
        // its own.
        EXPECT_TRUE(Files::Exists(folder / "member1.db_backup"));
        ASSERT_TRUE(IsAlertOpen());
        EXPECT_EQ(Alert().Get<std::string>("Detail"), Tr(test.key, "member1.db", copyTime));
        EXPECT_FALSE(Files::Exists(folder / "uid_selfserverdown_1.db"));
        game.reset();
    }
}

// The record that offline play left is taken up once: a later fault of the player's own file cannot bring the
// garden that it held back.
TEST_F(LoginTest, TheRecordOfOfflinePlayIsTakenUpOnce) {
    Start();
    Model().userName = "offline";
    User().SaveUserModel_DB_All();
    game.reset();
    // The rename turns the save into an offline record and leaves no member1.db, so the name
    // "offline" can only come from that record.
    std::filesystem::rename(folder / "member1.db", folder / "uid_selfserverdown_1.db");

    Start();
    EXPECT_EQ(Model().userName, "offline");
    EXPECT_FALSE(Files::Exists(folder / "uid_selfserverdown_1.db"));
    // Taking the record up moves it to another name, which is what keeps a later login from
    // finding it again.
    EXPECT_TRUE(Files::Exists(folder / "uid_selfserverdown_1.db_backup"));
    game.reset();
    ASSERT_TRUE(Files::Write(folder / "member1.db", ""));

    Start();
    // With the file emptied and no server copy, the old record would be the only source of the
    // name "offline". An empty name shows that it was left alone.
    EXPECT_EQ(Model().userName, "");
    ASSERT_TRUE(IsAlertOpen());
    EXPECT_EQ(Alert().Get<std::string>("Detail"), Tr("alert.restored.new", "member1.db"));
    game.reset();
}

// A login that set the damaged file aside and was killed before its notice showed leaves only the copy aside.
TEST_F(LoginTest, AFileSetAsideByALoginThatDidNotLiveToTellIsToldOfAtTheNext) {
    Start();
    Model().userName = "phone";
    User().SaveUserModel_DB_All();
    game.reset();
    // Recreates the state after the interrupted login: the copy aside is there, and the player's
    // own file is not.
    std::filesystem::rename(folder / "member1.db", folder / "member1.db_backup");
    member.Set("updateInfo", Json::Parse(R"({"time": "2025-03-01T08:00:00Z", "deviceName": "Old phone"})"));
    member.Set("gameData", GameData("server", 1));

    Start();
    EXPECT_EQ(Model().userName, "server");
    ASSERT_TRUE(IsAlertOpen());
    EXPECT_EQ(Alert().Get<std::string>("Detail"),
              Tr("alert.restored.cloud", "member1.db",
                 DateTime(2025, 3, 1, 8).ToLocalTime().ToString("yyyy-MM-dd HH:mm")));
    game.reset();

    // Once the restored garden is saved, the copy aside is old news.
    Start();
    EXPECT_FALSE(IsAlertOpen());
}

TEST_F(LoginTest, ASavedWorldOfNoKnownKindIsDamageThatTheServersCopyRepairs) {
    Start();
    game.reset();
    // There is no WHERE, so each saved world gets the bad ConfigId. The file is still a readable
    // database; only its meaning is broken, and the login must ask for a restore all the same.
    Database(folder / "member1.db").Execute("UPDATE WorldModel SET ConfigId = '{'");
    member.Set("gameData", GameData("server", 1));

    Start();
    EXPECT_EQ(FieldSent(LOGIN, "needRestore"), "true");
    EXPECT_EQ(Model().userName, "server");
}

TEST_F(LoginTest, APurseThatNoPlayReachesIsDamageThatTheServersCopyRepairs) {
    // The pairs are earned and spent: far more spent than could be earned, a negative sum earned,
    // and a plain overdraft, where 3 - 10 leaves -7.
    const std::vector<std::pair<double, double>> purses{{0, 1e30}, {-5, 0}, {3, 10}};
    for (const auto& [earned, spent] : purses) {
        Start();
        CurrencyQuantity& rubies = Model().currencyProperty()[CurrencyType::Ruby];
        rubies.Earned = earned;
        rubies.Spent = spent;
        Player().SaveUserModel_DB_All();
        game.reset();
        member.Set("gameData", GameData("server", 1));

        Start();
        EXPECT_EQ(FieldSent(LOGIN, "needRestore"), "true") << earned << " " << spent;
        EXPECT_EQ(Model().userName, "server");
        EXPECT_GE(Player().GetPossessedCurrency(CurrencyType::Ruby), 0);
        game.reset();
        // Without this the next round's first login would be offered the server's copy before its
        // own purse is spoiled.
        member.Remove("gameData");
    }
}

// As when the phone's key was damaged: the server makes a new member, and the garden on the phone goes on.
TEST_F(LoginTest, AGardenThatTheServerNoLongerKnowsTheOwnerOfGoesOnUnderTheNewMember) {
    Start();
    Model().userName = "mine";
    Player().SaveUserModel_DB_All();
    game.reset();
    // The whole member is replaced, so the answer has a new id and no gameData. The garden on the
    // phone is still in member1.db, which is why the alert names that file.
    member = Json::Object({{"id", "member2"}, {"shortId", "SHORT2"}});

    Start();
    EXPECT_EQ(Model().Id, "member2");
    EXPECT_EQ(Model().shortId, "SHORT2");
    EXPECT_EQ(Model().userName, "mine");
    ASSERT_TRUE(IsAlertOpen());
    EXPECT_EQ(Alert().Get<std::string>("Detail"), Tr("alert.deviceunknown.desc", "member1.db"));
    game.reset();
    // A new member who brings a garden from the server gets that one, and "mine" is not carried
    // over again.
    member.Set("gameData", GameData("theirs", 1));
    member.Set("id", "member3");
    Start();
    EXPECT_EQ(Model().userName, "theirs");
}

TEST_F(LoginTest, ACurrentWorldThatThePlayerLacksBecomesTheNewest) {
    Start();
    game.reset();
    // A missing id, here in the phone's file, and an id that matches no world, below in the
    // server's copy, must both end at the same world.
    Database(folder / "member1.db").Execute("UPDATE UserModel SET m_CurrentWorldId = NULL");
    Start();
    EXPECT_EQ(Model().CurrentWorldId(), "world_greenbelt");

    // The answer carries gameData as a string that holds JSON, so it is parsed, changed and dumped
    // back into a string.
    Json gameData = Json::Parse(GameData("server", Model().FileVersion + 1));
    gameData.Set("m_CurrentWorldId", "nowhere");
    member.Set("gameData", gameData.Dump());
    LogInAgain();
    EXPECT_EQ(Model().userName, "server");
    EXPECT_EQ(Model().CurrentWorldId(), "world_greenbelt");
}

TEST_F(LoginTest, AnUnusableSuccessFailsTheLoginAndWritesNoPlayer) {
    // Launch alone does not log in, so no player exists yet, and HasPlayer can show whether one of
    // the bad answers made one.
    Launch();
    // The cases go from the outside in: no member, no id, an id that climbs out of the data
    // folder, a time that is no time, and then gameData that is cut, is an array, has no worlds,
    // has a world with the ConfigId "w", or has a version that is no number.
    for (
        const char* change :
        {R"({"member": null})", R"({"member": {"shortId": "S"}})", R"({"member": {"id": "../outside"}})",
         R"({"timeUTC": "soon"})", R"({"member": {"id": "member1", "gameData": "{cut"}})",
         R"({"member": {"id": "member1", "gameData": "[]"}})",
         R"({"member": {"id": "member1", "gameData": "{\"m_Worlds\": []}"}})",
         R"({"member": {"id": "member1", "gameData": "{\"m_Worlds\": [{\"Id\": \"w\", \"ConfigId\": \"w\"}]}"}})",
         R"({"member": {"id": "member1", "gameData": "{\"FileVersion\": \"x\"}"}})"}) {
        // The answer is replaced whole, so nothing carries over from the case before.
        loginData = Json::Parse(change);
        EXPECT_TRUE(LogInAgain()) << change;
        EXPECT_FALSE(HasPlayer()) << change;
    }
    EXPECT_FALSE(Files::Exists(folder / "member1.db"));
}

TEST_F(LoginTest, AnUnreadableBackupDoesNotLockOutAPlayerWhoHasACopy) {
    Start();
    Model().userName = "phone";
    // The same cut text fails a login on a phone without a player. Here the phone's own garden is
    // enough to go on with.
    member.Set("gameData", "{cut");
    Start();
    EXPECT_EQ(Model().userName, "phone");
}

// A failure that the server answered is counted after the loading page has heard of it, and a success
// without data still tells where the server placed the player.
TEST_F(LoginTest, EachKindOfFailureHasItsCodeAndText) {
    // One answer and what must follow from it. A body of nullopt means that no answer came at all,
    // unlike an empty one, and only that case has the code -1 and goes uncounted.
    struct Case {
        std::optional<std::string> body;
        int code;
        std::string text;
        bool isCounted;
        std::string country;
    };
    Launch();
    const AnalyticsLog& analytics = AnalyticsLog::Install();
    std::vector<std::size_t> countedWhenTold;
    Object listener;
    // Notes how many events had been counted at the moment the failure was told. Had the counting
    // come first, the number would be one above countedBefore.
    Framework::Subscribe(MessageType::Model_LoginFlow_LoginFailed, &listener, [&](const Framework::Message&) {
        countedWhenTold.push_back(analytics.Events("member_login_response").size());
    });
    const std::string noData = R"({"isSuccess": true, "data": [], "country": "FI"})";
    // One game runs through all the cases, so those that expect no country stand before the one
    // that brings FI.
    for (const Case& failure :
         std::vector<Case>{{std::nullopt, -1, Tr("alert.connectionerror.desc"), false, ""},
                           {"", 0, "Error: Response Data is empty", true, ""},
                           {"[]", 0, "Error: Response Data is not json", true, ""},
                           {"<html>", 0, "Error: Response Data is not json", true, ""},
                           {noData, 0, "response data is null", true, "FI"},
                           {Failure(503, "Resting"), 503, "Resting", true, "FI"}}) {
        const std::size_t countedBefore = analytics.Events("member_login_response").size();
        answers[LOGIN] = failure.body;
        // A login that succeeded would give no values, and value() would then throw and end the
        // test here.
        const Params values = LogInAgain().value();
        EXPECT_EQ(values.Get<int>("errorCode"), failure.code);
        EXPECT_EQ(values.Get<std::string>("errorMessage"), failure.text);
        EXPECT_EQ(countedWhenTold.back(), countedBefore) << failure.text;
        EXPECT_EQ(analytics.Events("member_login_response").size() - countedBefore,
                  failure.isCounted ? 1u : 0u)
            << failure.text;
        EXPECT_EQ(App().UserCountry, failure.country) << failure.text;
    }
    // The 503 answer is still set, yet the expected code is 0 with a text of its own.
    tooLargeAnswers.insert(LOGIN);
    const Params values = LogInAgain().value();
    EXPECT_EQ(values.Get<int>("errorCode"), 0);
    EXPECT_EQ(values.Get<std::string>("errorMessage"), Tr("alert.refusal.answerTooLarge"));
}

TEST_F(LoginTest, AnOfflinePlayerIsNeverNamedToTheServerAndBecomesTheMember) {
    Launch();
    // The mode is set between Launch and RunLoading, because loading is where the game would
    // otherwise log in to the server.
    App().runningMode = AppRunningMode::SelfServerDownMode;
    App().appModel().isShowGDRPAlert = true;
    RunLoading();
    ASSERT_TRUE(IsAtHome());
    EXPECT_EQ(Model().shortId, "ABCDEFGH");
    EXPECT_TRUE(RequestsTo(LOGIN).empty());
    Model().userName = "offline";

    Start();
    // The phone does have a player by now, but one made offline, whose id must not be sent.
    EXPECT_EQ(FieldSent(LOGIN, "id"), "absent");
    EXPECT_EQ(Model().userName, "offline");
    EXPECT_EQ(Model().Id, MEMBER_ID);
    // The second online start shows that the garden was kept for the member, and not just shown
    // once after the takeover.
    Start();
    EXPECT_EQ(Model().userName, "offline");
}

TEST_F(LoginTest, AnUnreadableBackupDoesNotLockOutAPlayerWhoPlayedOffline) {
    Launch();
    App().runningMode = AppRunningMode::SelfServerDownMode;
    App().appModel().isShowGDRPAlert = true;
    RunLoading();
    ASSERT_TRUE(IsAtHome());
    Model().userName = "offline";

    // The backup cannot be read, so the garden from offline play has to stand in for it, under the
    // server's id.
    member.Set("gameData", "{cut");
    Start();
    ASSERT_TRUE(HasPlayer());
    EXPECT_EQ(Model().userName, "offline");
    EXPECT_EQ(Model().Id, MEMBER_ID);
}

TEST_F(LoginTest, AnUndecodableColumnDoesNotLockAnOfflinePlayerOut) {
    Start();
    game.reset();
    // The file still opens as a database, but the text in this column is cut JSON and cannot be
    // decoded.
    Database(folder / "member1.db").Execute("update UserModel set passModel = '{oops'");

    Launch();
    App().runningMode = AppRunningMode::SelfServerDownMode;
    RunLoading();
    EXPECT_TRUE(IsAtHome());
    // Looks for the broken text in the raw bytes, which shows that the file set aside is the
    // damaged one itself.
    EXPECT_THAT(DataFile("member1.db_backup"), testing::HasSubstr("{oops"));
}

TEST_F(LoginTest, TheTrustedClockRunsFromTheServersTimeAndIgnoresThePhones) {
    // 02:00 at an offset of +02:00 is midnight UTC, the start of 1 January 2030.
    loginData.Set("timeUTC", "2030-01-01T02:00:00+02:00");
    Launch();
    EXPECT_EQ(AppContext::UtcNow(), Clock::UtcNow());
    EXPECT_EQ(App().InGameDays(), 0);

    LogInAgain();
    // Only the hour advanced may count: midnight plus one hour is 01:00, and the nine days on the
    // phone's own clock leave no trace.
    Clock::ShiftWallClock(TimeSpan::FromDays(9));
    Clock::Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(AppContext::UtcNow(), DateTime(2030, 1, 1, 1));
    EXPECT_EQ(App().InGameDays(), 1);

    loginData.Set("timeUTC", "2030-01-03T00:00:00Z");
    LogInAgain();
    // Two calendar days have passed since the last login, but the count rises by one, from 1 to 2.
    EXPECT_EQ(App().InGameDays(), 2);

    // The server's clock is taken before its member is looked at, whatever the member is.
    loginData.Set("timeUTC", "2030-01-04T00:00:00Z");
    loginData.Set("member", Json());
    EXPECT_TRUE(LogInAgain());
    EXPECT_EQ(AppContext::UtcNow(), DateTime(2030, 1, 4));
    // Offline play has no server time to go by, so the phone's clock is used again, even after a
    // login.
    App().runningMode = AppRunningMode::SelfServerDownMode;
    EXPECT_EQ(AppContext::UtcNow(), Clock::UtcNow());
}

TEST_F(LoginTest, AFestivalIsAnnouncedStartedKeptAndEnded) {
    // In days from now the window runs from 1 to 5, and the logins fall on days 0, 2, 3, 11 and
    // 12.5. The festival is only next on day 0, runs on days 2 and 3, keeps its steps on day 11,
    // six days after its end, and is cleared by day 12.5.
    AnnounceWindow("2020_xmas", 1, 5);
    Start();
    EXPECT_EQ(Model().CurrentFestival, Festivals::None);
    EXPECT_EQ(Model().NextFestival, Festivals::Christmas);

    Clock::Advance(TimeSpan::FromDays(2));
    Start();
    EXPECT_EQ(Model().CurrentFestival, Festivals::Christmas);
    Model().TotalStepCollected = 700;

    for (const int daysLater : {1, 8}) {
        Clock::Advance(TimeSpan::FromDays(daysLater));
        Start();
        EXPECT_EQ(Model().TotalStepCollected, 700) << daysLater;
    }
    Clock::Advance(TimeSpan::FromDays(1.5));
    Start();
    EXPECT_EQ(Model().CurrentFestival, Festivals::None);
    EXPECT_EQ(Model().TotalStepCollected, 0);
}

TEST_F(LoginTest, LastYearsFestivalOfTheSameNameEndsAndThisYearsBeginsAtTheNextLogin) {
    AnnounceWindow("2021_halloween", -1, 5);
    Start();
    Model().TotalStepCollected = 700;

    Clock::Advance(TimeSpan::FromDays(365));
    // The eventId is the same as a year before, so only the dates tell the two festivals apart.
    AnnounceWindow("2021_halloween", -1, 5);
    Start();
    // The first login only closes the old festival and clears its steps. The new one waits as the
    // next, although its window is already open, and a second login starts it.
    EXPECT_EQ(Model().CurrentFestival, Festivals::None);
    EXPECT_EQ(Model().NextFestival, Festivals::Halloween);
    EXPECT_EQ(Model().TotalStepCollected, 0);

    Start();
    EXPECT_EQ(Model().CurrentFestival, Festivals::Halloween);
}

TEST_F(LoginTest, ALotteryWindowLeavesTheFestivalAloneButNoWindowEndsIt) {
    AnnounceWindow("2021_summer", -1, 5);
    Start();
    // This replaces the summer window, so the answer no longer names the running festival at all,
    // and it must still go on.
    AnnounceWindow("april_draw_2", 1, 5);
    Start();
    EXPECT_EQ(Model().CurrentFestival, Festivals::Summer);

    // Taking the events away altogether is what ends it.
    loginData.Remove("events");
    Start();
    EXPECT_EQ(Model().CurrentFestival, Festivals::None);
}

} // namespace
} // namespace Tavrelo::Game
