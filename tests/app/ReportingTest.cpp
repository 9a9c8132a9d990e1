/*
 * Checks what the game reports about itself: analytics events, the push token and logged errors. A
 * test sets the server's answers by path in `answers`, starts the game, acts, runs a few frames so
 * that requests and answers can pass, and then reads the requests received or the files in the
 * data folder. The error tests turn on crash.json, where an error's report waits until an upload
 * is taken. That file outlives Start(), so a second Start() in a test plays the next login and
 * sends what was left.
 */
#include "app/AppTest.h"
#include "app/rules/Analytics.h"
#include "app/rules/NotificationManager.h"
#include "support/ExpectedError.h"

#include <thread>

namespace Tavrelo::Game {
namespace {

using testing::HasSubstr;
using testing::Not;

class ReportingTest : public AppTest {
protected:
    // Both paths serve as keys into `answers` and as filters for the requests that were received.
    static constexpr const char* ERROR_LOG = "/errorlog/submit";
    static constexpr const char* DEVICE_TOKEN = "/member/submitDeviceToken";
};

TEST_F(ReportingTest, EventsStartWithTheLoginAndOnlyFirebaseGetsEveryParameter) {
    const Analytics::Parameters parameters{{"energy", "5"}, {"type", "plant"}};
    Start();
    App().IsFirebaseAvaliable = true;
    Analytics::LogEvent("buy_missing_with_rubies", parameters);
    Analytics::LogEvent("unlisted_event", parameters);
    // In this log buy_missing_with_rubies loses its energy parameter and keeps type, while
    // unlisted_event keeps both.
    EXPECT_THAT(DataFile("analytics.log"), HasSubstr(" buy_missing_with_rubies:type:plant\n"));
    EXPECT_THAT(DataFile("analytics.log"), HasSubstr(" unlisted_event:energy:5:type:plant\n"));
    EXPECT_THAT(DataFile("analytics.log"), Not(HasSubstr("member_login_send")));
    // Setting the flag is not enough: in the fixture's default edition nothing reaches Firebase.
    EXPECT_EQ(DataFile("firebase.log"), "");

    // The edition takes effect with the next Start(). The same event then reaches Firebase with
    // energy as well as type, and without the flag being set by hand.
    options.edition = Device::Edition::World;
    Start();
    Analytics::LogEvent("buy_missing_with_rubies", parameters);
    EXPECT_THAT(DataFile("firebase.log"), HasSubstr("buy_missing_with_rubies energy=5 type=plant"));
}

TEST_F(ReportingTest, AFriendAddedIsReportedWithTheIdItWasAddedBy) {
    Start();
    App().RequestAddFriendByShortID("SHORT1");
    App().RequestAddFriendByGameID("member-7");
    RunFrames(3);
    // The way of adding decides the name of the id as well as the method: a short id is logged as
    // shortId with shortid, a game id as friendId with facebook.
    EXPECT_THAT(DataFile("analytics.log"), HasSubstr(" friends_added:shortId:SHORT1:method:shortid\n"));
    EXPECT_THAT(DataFile("analytics.log"), HasSubstr(" friends_added:friendId:member-7:method:facebook\n"));
}

TEST_F(ReportingTest, ThePushTokenIsSubmittedOnceInTheWorldEditionAndNeverLogged) {
    Start();
    NotificationManager::Instance().RegisterRemoteNotification();
    RunFrames(3);
    // Outside the World edition, registering sends no request at all.
    EXPECT_TRUE(RequestsTo(DEVICE_TOKEN).empty());

    options.edition = Device::Edition::World;
    // The refusal makes the game log a line about the token, which is where the token itself could
    // slip out.
    answers[DEVICE_TOKEN] = Failure(503, "Resting");
    Start();
    std::string log;
    const Log::Hook hook([&](Log::Level, const std::string& line) { log += line; });
    NotificationManager::Instance().RegisterRemoteNotification();
    // The second call comes before any frame has run, so the first request is still unanswered
    // when it is made.
    NotificationManager::Instance().RegisterRemoteNotification();
    RunFrames(3);
    EXPECT_EQ(RequestsTo(DEVICE_TOKEN).size(), 1u);
    EXPECT_EQ(FieldSent(DEVICE_TOKEN, "pushProvider"), "GooglePlay");
    // The token is read back from the request, so none has to be fixed here. An empty token would
    // fail this check too, because every string contains the empty one.
    EXPECT_THAT(log, Not(HasSubstr(FieldSent(DEVICE_TOKEN, "token"))));
    // Proves that the hook did collect the failure; with an empty log the check above would pass
    // for nothing.
    EXPECT_THAT(log, HasSubstr("device token failed"));
}

TEST_F(ReportingTest, OnlyAPlayersErrorsAreReportedAndWithoutTheToken) {
    const ExpectedError errors("fault");
    Launch();
    Log::Error("early fault");
    App().appModel().isShowGDRPAlert = true;
    RunLoading();
    Log::Warning("a mere warning");
    RunFrames(3);
    // Neither the error logged before loading nor the warning logged after it has led to a report.
    EXPECT_TRUE(RequestsTo(ERROR_LOG).empty());

    // Joining first makes sure the error is logged before the frames that should send it.
    std::thread([] { Log::Error("fault on a worker"); }).join();
    RunFrames(3);
    const Json report = Json::Parse(RequestsTo(ERROR_LOG).at(0).body);
    EXPECT_EQ(report["message"].AsString(), "fault on a worker");
    EXPECT_EQ(report["gameData"].AsString(), R"({"shortId":"SHORT1"})");
    EXPECT_EQ(HeaderSent(ERROR_LOG, "token"), "absent");
    EXPECT_EQ(DataFile("crash.json"), "");
}

// A login without the storage permission leaves the last run's log alone, but a new error sends it.
TEST_F(ReportingTest, WithoutTheStoragePermissionOnlyAnErrorStartsAnUpload) {
    const ExpectedError errors("fault");
    // Written before Launch(), so the game finds the report as if an earlier run had left it.
    ASSERT_TRUE(Files::Write(folder / "crash.json", R"({"message": "left by the last run"})"));
    Launch();
    App().appModel().isShowGDRPAlert = true;
    // Must be set before RunLoading(), because the login that would send the old report happens in
    // there.
    App().hasWritePermissionEnable = false;
    RunLoading();
    // Without having reached home, the lack of requests below would prove nothing.
    ASSERT_TRUE(IsAtHome());
    EXPECT_TRUE(RequestsTo(ERROR_LOG).empty());

    Log::Error("fault");
    RunFrames(3);
    ASSERT_EQ(RequestsTo(ERROR_LOG).size(), 1u);
    // The waiting report is sent and not the new "fault": an error does not write over a report
    // that is still unsent.
    EXPECT_EQ(Json::Parse(RequestsTo(ERROR_LOG)[0].body)["message"].AsString(), "left by the last run");
    EXPECT_EQ(DataFile("crash.json"), "");
}

// The error-log service refuses a report over 64 KiB for good, so a long error must not make one.
TEST_F(ReportingTest, ALongErrorIsReportedShortened) {
    const ExpectedError errors("fault");
    Start();
    // The cut falls within the two bytes of the accented letter.
    Log::Error("{}", "fault " + std::string((16 << 10) - 7, 'x') + "\u00e9" + std::string(200'000, 'y'));
    RunFrames(3);
    const std::string body = RequestsTo(ERROR_LOG).at(0).body;
    EXPECT_LT(body.size(), 64u << 10);
    // The limit is 16384 bytes. "fault " takes 6 and the x's 16377, together 16383, so the
    // accented letter would fill bytes 16384 and 16385. Half a letter is not valid UTF-8, so the
    // whole letter goes and 16383 bytes remain.
    EXPECT_EQ(Json::Parse(body)["message"].AsString(), "fault " + std::string((16 << 10) - 7, 'x'));
}

TEST_F(ReportingTest, AFailedCrashUploadWaitsForTheNextLogin) {
    const ExpectedError errors("fault");
    answers[ERROR_LOG] = std::nullopt;
    Start();
    Log::Error("fault");
    // Far more frames than an answer needs, so that a retry within the same run would show up as a
    // second request.
    RunFrames(20);
    EXPECT_EQ(RequestsTo(ERROR_LOG).size(), 1u);

    answers.clear();
    Start();
    // The Start() before this one sends the kept report and has it taken. This one finds nothing
    // left, so the total is 2 and not 3.
    Start();
    EXPECT_EQ(RequestsTo(ERROR_LOG).size(), 2u);
}

// Errors that come together each send the log as it stands, and the first upload that is taken deletes it.
TEST_F(ReportingTest, EachErrorSendsTheLogAndTheFirstUploadTakenDeletesIt) {
    const ExpectedError errors("fault");
    Start();
    // No frame runs between the errors, so all three uploads are under way before the first answer
    // can delete the file.
    for (int error = 0; error < 3; ++error) {
        Log::Error("fault {}", error);
    }
    RunFrames(3);
    EXPECT_EQ(RequestsTo(ERROR_LOG).size(), 3u);
    EXPECT_EQ(DataFile("crash.json"), "");
}

// A log that is empty or is no report is neither sent nor deleted, and the next error's report takes its
// place.
TEST_F(ReportingTest, ALogThatIsNoReportStaysUntilTheNextErrorWritesOverIt) {
    const ExpectedError errors("fault");
    for (const std::string left : {"", "[1, 2]", R"({"message": )"}) {
        SCOPED_TRACE(left);
        ASSERT_TRUE(Files::Write(folder / "crash.json", left));
        // Requests add up over the rounds, so each round counts from the number already sent.
        const size_t sent = RequestsTo(ERROR_LOG).size();
        Start();
        EXPECT_EQ(RequestsTo(ERROR_LOG).size(), sent);
        EXPECT_EQ(DataFile("crash.json"), left);

        Log::Error("fault");
        RunFrames(3);
        ASSERT_EQ(RequestsTo(ERROR_LOG).size(), sent + 1);
        EXPECT_EQ(Json::Parse(RequestsTo(ERROR_LOG).back().body)["message"].AsString(), "fault");
        EXPECT_EQ(DataFile("crash.json"), "");
    }
}

// The error log's answer says only whether it took the report: a refused token there restarts nothing.
TEST_F(ReportingTest, TheErrorLogsAnswerOnlyTellsWhetherTheReportWasTaken) {
    const ExpectedError errors("fault");
    answers[ERROR_LOG] = Failure(2001, "Not logged in");
    Start();
    Log::Error("fault");
    RunFrames(20);
    EXPECT_EQ(RequestsTo(ERROR_LOG).size(), 1u);
    EXPECT_TRUE(IsAtHome());
    // The refused report stays on the disk for the next login.
    EXPECT_NE(DataFile("crash.json"), "");

    // A code beside isSuccess changes nothing: the report counts as taken and the file is deleted.
    answers[ERROR_LOG] = R"({"isSuccess": true, "errorCode": 2002})";
    Start();
    EXPECT_EQ(RequestsTo(ERROR_LOG).size(), 2u);
    EXPECT_TRUE(IsAtHome());
    EXPECT_EQ(DataFile("crash.json"), "");
}

// A crash log that cannot be written is worth one warning, not one for every error that follows.
TEST_F(ReportingTest, ACrashLogThatCannotBeWrittenIsWarnedOfOnceARun) {
    const ExpectedError errors("fault");
    // A folder that holds another can neither be opened as a file nor be removed by a plain
    // delete, so writing the log by way of this name keeps failing.
    std::filesystem::create_directories(folder / "crash.json.partial" / "held");
    Start();
    int warnings = 0;
    const Log::Hook hook([&](Log::Level, const std::string& line) {
        warnings += line.find("crash log could not be written") != std::string::npos ? 1 : 0;
    });
    for (int error = 0; error < 3; ++error) {
        Log::Error("fault {}", error);
        // Running frames after each error lets every failed write finish on its own, so the single
        // warning does not come from three errors being handled together.
        RunFrames(3);
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(DataFile("crash.json"), "");
}

} // namespace
} // namespace Tavrelo::Game
