/*
 * Checks that steps read from the phone's sensor or Google Fit are credited once, whatever happens
 * to the clock, the source or the answers. Tests built on StepDiary walk steps and let the
 * simulated device report them, while those that install ScriptedSensor or ScriptedFit hold each
 * query's callback and answer it by hand. Sources report a running count per day, so a sync must
 * pay only the difference from what that day has already paid. Connecting already starts a first
 * sync, which is why scripted tests find a query waiting before they ask for one.
 */
#include "support/GardenTest.h"

#include "device/GoogleFit.h"
#include "device/SimulatedSheets.h"
#include "device/StepSensor.h"
#include "device/desktop/StepDiary.h"
#include "energy/rules/EnergyModel.h"
#include "energy/rules/PedometerManagerWrapper.h"
#include "energy/rules/StepSourceChoice.h"

namespace Tavrelo::Game {
namespace {

// A sensor that answers when the test says so.
class ScriptedSensor : public Device::StepSensor {
public:
    void InitSDKProvider() override {}
    void StartService() override { calls.push_back("service"); }
    void StopService() override {}
    void StartPedometer() override { calls.push_back("start"); }
    void StopPedometer() override { calls.push_back("stop"); }
    bool HasPermission() override { return true; }

    void GetActivitiesBetween(std::int64_t, std::int64_t,
                              std::function<void(const std::string&)> onAnswer) override {
        queries.push_back(std::move(onAnswer));
    }

    std::vector<std::string> calls;
    std::vector<std::function<void(const std::string&)>> queries;
};

// Google Fit, answering when the test says so.
class ScriptedFit : public Device::GoogleFit {
public:
    bool HasPermissions() override { return true; }
    void RequestPermissions(Answer) override {}
    void QuerySteps(std::int64_t start, std::int64_t end, Answer onAnswer) override {
        // Windows and queries grow together, so the same index in both belongs to one request.
        windows.emplace_back(start, end);
        queries.push_back(std::move(onAnswer));
    }
    bool IsInstalled(const std::string&) override { return true; }

    std::vector<Answer> queries;
    std::vector<std::pair<std::int64_t, std::int64_t>> windows;
};

// Every test starts at noon on 12 March.
class StepSync : public GardenTest {
protected:
    using enum EnergySyncOptions;

    static EnergyModel& Energy() { return Model().GetEnergyModel(); }
    static void Hours(double hours) { Clock::Advance(TimeSpan::FromHours(hours)); }
    static void Walk(int steps) { Device::StepDiary::Walk(steps); }

    // Answers the permission sheet with the given button, then lets three seconds pass so that the
    // sync started by the sign-in can finish.
    static void Connect(EnergySyncOptions source, const char* choice = "Allow") {
        User().AuthDevice(source);
        Device::SimulatedSheets::Instance().Choose(choice);
        PassTime(3);
    }

    // Sets the pending change directly, without the confirmation that StepSourceChoice would show.
    // Both fields have to be in place before Connect, so that the sign-in is treated as a change
    // still waiting for midnight.
    static void BeginChangeTo(EnergySyncOptions source) {
        Energy().SyncOptionConverted = true;
        Energy().TargetOption = source;
        Connect(source);
    }

    // Asks for a sync and gives it a tenth of a second. With a scripted source nothing has been
    // answered by then, so those tests call this only to send a query and ignore the result.
    static double StepsAfterSync() {
        User().CheckAsyncSteps(false);
        PassTime(0.1);
        return Energy().TotalSteps;
    }

    // Reckons midnight in UTC, so it matches the local midnight only while the zone has no offset.
    // From noon, an argument of 10 moves the clock on by 11 hours, 59 minutes and 50 seconds.
    static void AdvanceToSecondsBeforeMidnight(double seconds) {
        const DateTime now = AppContext::UtcNow();
        Clock::Advance(now.Date().AddDays(1).AddSeconds(-seconds) - now);
    }

    static ScriptedSensor& ConnectScriptedSensor() {
        // The double has to be installed before Connect, because the sign-in sends the first query
        // straight away and the tests expect to find it at index 0.
        auto& sensor = Device::Install<Device::StepSensor, ScriptedSensor>();
        Connect(Phone);
        return sensor;
    }
};

class DiarySync : public StepSync, public testing::WithParamInterface<EnergySyncOptions> {};

TEST_P(DiarySync, CreditsEveryStepOnceAcrossDaysClockChangesAndRestarts) {
    ASSERT_TRUE(Clock::SetTimeZone("Europe/Berlin"));
    Walk(500);
    Connect(GetParam());
    EXPECT_EQ(Energy().TotalSteps, 500);
    EXPECT_EQ(Energy().LastOption, GetParam());
    Walk(30);
    EXPECT_EQ(StepsAfterSync(), 530);

    Reload();
    // Twenty days from 12 March run past the night on which Berlin moves to summer time, so one of
    // the days has only 23 hours. The walks add 20 * 100 + 1 = 2001 steps to the 530 already paid,
    // which gives 2531.
    for (int day = 0; day < 20; ++day) {
        Walk(100);
        Hours(24);
    }
    Walk(1);
    const MessageLog credited(MessageType::Model_CollectedEnergyFromStepsSuccess);
    User().CheckAsyncSteps(false);
    EXPECT_EQ(StepsAfterSync(), 2531);
    // The sync asked for while the first ran follows it, and finds nothing new.
    ASSERT_EQ(credited.Count(), 2);
    EXPECT_EQ(credited[0].Get<std::int64_t>("StepsCount"), 2001);
    EXPECT_EQ(credited[1].Get<std::int64_t>("StepsCount"), 0);
    EXPECT_EQ(StepsAfterSync(), 2531);
}

TEST_P(DiarySync, AClockSetBackAndForwardPaysADayOnce) {
    Walk(3000);
    Connect(GetParam());
    ASSERT_EQ(Energy().TotalSteps, 3000);
    const DateTime lastSync = Energy().LastSyncDate;

    // The shifts add up to zero, so the clock stands one day back, right, two days back and right
    // again. Three syncs per stop would also expose a second payment that shows up only after the
    // day record has been rewritten.
    for (const int days : {-1, 1, -2, 2}) {
        Clock::ShiftWallClock(TimeSpan::FromDays(days));
        Hours(0.5);
        for (int sync = 0; sync < 3; ++sync) {
            EXPECT_EQ(StepsAfterSync(), 3000) << days;
        }
        // The sync date may not follow the clock backwards, or days already paid would count as
        // new.
        EXPECT_GE(Energy().LastSyncDate, lastSync);
    }
    Walk(200);
    EXPECT_EQ(StepsAfterSync(), 3200);
    EXPECT_EQ(StepsAfterSync(), 3200);
}

TEST_P(DiarySync, StepsWalkedWhileTheClockIsBackOrAheadArePaidOnce) {
    Walk(3000);
    Connect(GetParam());
    Hours(24);
    ASSERT_EQ(StepsAfterSync(), 3000);

    // Each walk lands on the day that the phone's clock shows, which the sensor files it under.
    const std::pair<int, int> moves[] = {{-1, 500}, {0, 0}, {8, 200}, {-7, 100}, {-1, 50}, {0, 0}, {1, 10}};
    double expected = 3000;
    for (const auto& [days, steps] : moves) {
        Clock::ShiftWallClock(TimeSpan::FromDays(days));
        Hours(0.5);
        Walk(steps);
        expected += steps;
        EXPECT_EQ(StepsAfterSync(), expected) << days;
        EXPECT_EQ(StepsAfterSync(), expected) << days;
    }
    Hours(24 * 9);
    Walk(7);
    EXPECT_EQ(StepsAfterSync(), expected + 7);

    // A day before the source was chosen is read once the clock shows it, and from then on pays.
    Clock::ShiftWallClock(TimeSpan::FromDays(-12));
    Walk(40);
    EXPECT_EQ(StepsAfterSync(), expected + 7);
    Walk(60);
    EXPECT_EQ(StepsAfterSync(), expected + 67);
}

TEST_P(DiarySync, AFlightAcrossTheDateLinePaysEachDayOnce) {
    ASSERT_TRUE(Clock::SetTimeZone("Asia/Tokyo"));
    Walk(1000);
    Connect(GetParam());
    Hours(4);
    Walk(300);
    ASSERT_EQ(StepsAfterSync(), 1300);

    // Noon UTC is 21:00 in Tokyo, so the 300 steps four hours later fall on the 13th. Honolulu
    // then shows 06:00 on the 12th, and a day later the 13th comes round again. Both dates thus
    // receive steps twice, and each time only the new ones may be paid.
    ASSERT_TRUE(Clock::SetTimeZone("Pacific/Honolulu"));
    Walk(200);
    EXPECT_EQ(StepsAfterSync(), 1500);
    Hours(24);
    Walk(50);
    EXPECT_EQ(StepsAfterSync(), 1550);
    EXPECT_EQ(StepsAfterSync(), 1550);
}

TEST_P(DiarySync, ARefusalStopsSyncsUntilThePlayerAllowsThem) {
    const MessageLog failed(MessageType::Model_CollectedEnergyFromStepsFail);
    Walk(500);
    Connect(GetParam(), "Deny");
    EXPECT_EQ(Energy().GetAuthState(GetParam()), EnergySyncOptionAuthState::AuthFailed);
    EXPECT_EQ(failed.Last().Get<std::string>("ErrorType"), "Pedometer Async Error.");
    // After a refusal a sync neither credits anything nor opens the sheet by itself. Only a new
    // sign-in does, and it still pays the 500 steps walked before the refusal.
    EXPECT_EQ(StepsAfterSync(), 0);
    EXPECT_EQ(Device::SimulatedSheets::Instance().Current(), nullptr);

    Connect(GetParam());
    EXPECT_EQ(Energy().TotalSteps, 500);
}

// The lambda turns the source into the test's name, for which GoogleTest accepts only letters,
// digits and underscores and demands that each be unique.
INSTANTIATE_TEST_SUITE_P(Sources, DiarySync,
                         testing::Values(EnergySyncOptions::Phone, EnergySyncOptions::GoogleFit),
                         [](const auto& source) { return ToString(source.param); });

TEST_F(StepSync, ThePhoneIsChosenByItselfAfterTheMainTutorial) {
    auto& sensor = Device::Install<Device::StepSensor, ScriptedSensor>();
    Model().SetTutorialFinished(TutorialPageMode::Main, false);
    User().AutoAuthPhonePedometerDevice();
    EXPECT_EQ(Energy().CurrentOption, None);

    Model().SetTutorialFinished(TutorialPageMode::Main, true);
    User().AutoAuthPhonePedometerDevice();
    PassTime(3);
    EXPECT_EQ(Energy().SelectedOption, Phone);
    EXPECT_EQ(sensor.queries.size(), 1u);
}

TEST_F(StepSync, AChangeOfSourceWaitsForMidnightAndNeverCreditsTheOldDayAgain) {
    Walk(4000);
    Connect(Phone);
    BeginChangeTo(GoogleFit);
    EXPECT_EQ(Energy().LastOption, Phone);
    EXPECT_EQ(Energy().GetAuthState(Phone), EnergySyncOptionAuthState::NotAuthed);
    // Steps walked between the request and midnight belong to neither source: these 100 stay
    // unpaid, and the final total is 4000 + 70.
    Walk(100);
    EXPECT_EQ(StepsAfterSync(), 4000);

    AdvanceToSecondsBeforeMidnight(2);
    EXPECT_NEAR(User().CheckDeviceOptionCouldBeChanged().TotalSeconds(), 2, 0.01);
    EXPECT_TRUE(Energy().SyncOptionConverted);
    // The check does the switching itself once midnight is close enough: at 2 seconds the change
    // still waits, at 0.9 it goes through. The sync that follows still falls on the old day and
    // must not let the new source pay the 4000 again.
    AdvanceToSecondsBeforeMidnight(0.9);
    User().CheckDeviceOptionCouldBeChanged();
    EXPECT_FALSE(Energy().SyncOptionConverted);
    EXPECT_EQ(StepsAfterSync(), 4000);

    PassTime(1.5);
    EXPECT_EQ(Energy().LastOption, GoogleFit);
    Walk(70);
    EXPECT_EQ(StepsAfterSync(), 4070);
}

TEST_F(StepSync, DecliningAThirdSourceLeavesThePendingChangeWaiting) {
    Connect(Phone);
    Walk(800);
    ASSERT_EQ(StepsAfterSync(), 800);
    BeginChangeTo(GoogleFit);

    StepSourceChoice::Choose(Fitbit, [] {});
    PressAlert("LeftAction");
    EXPECT_EQ(StepsAfterSync(), 800);
    EXPECT_EQ(Energy().TargetOption, GoogleFit);
}

TEST_F(StepSync, ABonusAfterMidnightCostsNoSteps) {
    Walk(4000);
    Connect(Phone);
    // Thirteen hours after noon it is 01:00 on the next day, which has no steps yet. Were the
    // bonus booked as steps already paid for that day, the 300 walked later would vanish behind
    // it; the total has to be 4000 + 800 + 300.
    Hours(13);
    User().CollectBonusSteps(800);
    Walk(300);
    EXPECT_EQ(StepsAfterSync(), 5100);
}

TEST_F(StepSync, GoingBackToTheOldSourceCreditsTheNewDayInFull) {
    Walk(4000);
    Connect(Phone);
    User().ResetAuthState(Energy(), false);
    Connect(Phone);
    EXPECT_EQ(StepsAfterSync(), 4000);

    // The same-day reconnection above paid nothing, as the 4000 were known. On the new day that
    // old count must not be deducted, or the 300 steps would be lost.
    Hours(13);
    Walk(300);
    User().ResetAuthState(Energy(), false);
    Connect(Phone);
    EXPECT_EQ(StepsAfterSync(), 4300);
}

TEST_F(StepSync, ASilentQueryTimesOutAndItsLateAnswerIsDropped) {
    ScriptedSensor& sensor = ConnectScriptedSensor();
    StepsAfterSync();
    ASSERT_EQ(sensor.queries.size(), 1u);
    // A day without an answer lets the first query expire, so the next sync may send its own.
    // Before that, the sync asked for above was held back and the list still had one entry.
    Hours(24);
    StepsAfterSync();
    ASSERT_EQ(sensor.queries.size(), 2u);

    const std::string days = R"([{"date":"2025-03-11","steps":9},{"date":"2025-03-12","steps":100},)"
                             R"({"date":"2025-03-13","steps":20}])";
    // Only the first of these three answers counts. It pays 100 + 20, leaving out the 9 steps of
    // the day before the source was chosen, and the record keeps the latest day's 20.
    sensor.queries[1](days);
    sensor.queries[0](days);
    sensor.queries[1](days);
    EXPECT_EQ(Energy().TotalSteps, 120);
    EXPECT_EQ(Energy().RecordsStepsAndroid, 20);
}

TEST_F(StepSync, ASyncAskedForWhileOneRunsFollowsIt) {
    ScriptedSensor& sensor = ConnectScriptedSensor();
    // Two requests during a running sync are merged into one follow-up, so there are two queries
    // in all. The answers are running counts: 350 replaces 100 and pays 250 more.
    User().CheckAsyncSteps(false);
    User().CheckAsyncSteps(false);
    ASSERT_EQ(sensor.queries.size(), 1u);
    sensor.queries[0](R"([{"date":"2025-03-12","steps":100}])");
    PassTime(0.1);
    ASSERT_EQ(sensor.queries.size(), 2u);
    sensor.queries[1](R"([{"date":"2025-03-12","steps":350}])");
    PassTime(0.1);
    EXPECT_EQ(Energy().TotalSteps, 350);
    EXPECT_EQ(sensor.queries.size(), 2u);
}

TEST_F(StepSync, AnAnswerThatArrivesAfterMidnightStillBelongsToItsDay) {
    AdvanceToSecondsBeforeMidnight(10);
    ScriptedSensor& sensor = ConnectScriptedSensor();
    // Connecting took three of the ten seconds, so this passes midnight with the first query still
    // open. The second answer then pays 10 more for the 12th and 20 for the 13th: 5000 + 10 + 20.
    PassTime(10);
    sensor.queries.at(0)(R"([{"date":"2025-03-12","steps":5000}])");
    StepsAfterSync();
    sensor.queries.at(1)(R"([{"date":"2025-03-12","steps":5010},{"date":"2025-03-13","steps":20}])");
    EXPECT_EQ(Energy().TotalSteps, 5030);
}

TEST_F(StepSync, GoogleFitCountsOnlyTheDaysOfItsWindow) {
    auto& fit = Device::Install<Device::GoogleFit, ScriptedFit>();
    Connect(GoogleFit);
    fit.queries.at(0)(R"({"success":true,"steps":{"2025-03-11":"900","2025-03-12":"100","2025-03-13":"5"}})");
    EXPECT_EQ(Energy().TotalSteps, 100);
    EXPECT_EQ(Energy().RecordsGoogleFit, 100);
}

TEST_F(StepSync, GoogleFitIsAskedFromTheMidnightBeforeTheLastSyncAndPaysEachStepOnce) {
    auto& fit = Device::Install<Device::GoogleFit, ScriptedFit>();
    Connect(GoogleFit);
    EXPECT_FALSE(AppContext::Instance().NeedRelanchWhenOpenUrl) << "access granted before needs no sign-in";
    fit.queries.at(0)(R"({"success":true,"steps":{"2025-03-12":"0"}})");
    Hours(6);
    StepsAfterSync();
    fit.queries.back()(R"({"success":true,"steps":{"2025-03-12":"600"}})");
    ASSERT_EQ(Energy().TotalSteps, 600);

    // It is now 09:00 on the 13th and the last sync was at 18:00 on the 12th, so the window must
    // span 24 + 9 = 33 hours. The answer pays 900 - 600 for the 12th and 50 for the 13th.
    Hours(15);
    StepsAfterSync();
    const auto [start, end] = fit.windows.back();
    const double sinceMidnight = AppContext::UtcNow().ToLocalTime().TimeOfDay().TotalSeconds();
    EXPECT_EQ(end - start, static_cast<std::int64_t>(sinceMidnight) + 24 * 3600)
        << "from the midnight before the last sync, at six the day before";
    fit.queries.back()(R"({"success":true,"steps":{"2025-03-12":"900","2025-03-13":"50"}})");
    EXPECT_EQ(Energy().TotalSteps, 950);
    EXPECT_EQ(Energy().RecordsGoogleFit, 50);

    Hours(1);
    StepsAfterSync();
    // An empty answer resets the visible record to 0, but the 50 steps paid for today must be
    // remembered elsewhere. The later count of 80 therefore adds 30 to 950, not 80.
    fit.queries.back()(R"({"success":true,"steps":{}})");
    EXPECT_EQ(Energy().RecordsGoogleFit, 0);
    Hours(1);
    StepsAfterSync();
    fit.queries.back()(R"({"success":true,"steps":{"2025-03-13":"80"}})");
    EXPECT_EQ(Energy().TotalSteps, 980) << "an answer that left today out must not pay today again";
}

TEST_F(StepSync, AOneDayQueryAndASyncGetTheirOwnAnswers) {
    ScriptedSensor& sensor = ConnectScriptedSensor();
    const MessageLog cached(MessageType::Model_ReceiveCachedSteps);
    // Sent while the sync of the sign-in is still open, so two queries wait side by side. The
    // one-day answer goes out as a message and leaves the total untouched.
    User().RequestCachedSpecialDaySteps(DateTime(2025, 3, 10, 15));
    sensor.queries.at(0)(R"([{"date":"2025-03-12","steps":100}])");
    sensor.queries.at(1)(R"([{"date":"2025-03-10","steps":7}])");
    EXPECT_EQ(Energy().TotalSteps, 100);
    ASSERT_EQ(cached.Count(), 1);
    EXPECT_EQ(cached.Last().Get<int>("Steps"), 7);
}

TEST_F(StepSync, BadSensorAnswersFailAndKeepTheRecord) {
    ScriptedSensor& sensor = ConnectScriptedSensor();
    sensor.queries.back()(R"([{"date":"2025-03-12","steps":100}])");
    for (const char* answer : {R"({"Error":7})", "<html>", "[]", R"([{"date":"2025-03-12"}])"}) {
        const MessageLog failed(MessageType::Model_CollectedEnergyFromStepsFail);
        // A bad answer leaves the source in AuthFailed, which stops further syncs, so each round
        // has to sign in again. The log is created inside the loop to count the failures of that
        // round only.
        Connect(Phone);
        StepsAfterSync();
        sensor.queries.back()(answer);
        EXPECT_EQ(failed.Count(), 1) << answer;
        EXPECT_EQ(Energy().GetAuthState(Phone), EnergySyncOptionAuthState::AuthFailed) << answer;
        EXPECT_EQ(Energy().RecordsStepsAndroid, 100) << answer;
    }
    EXPECT_EQ(Toasts().back(), "Collection steps error with pedometer.");
}

TEST_F(StepSync, TheSensorRestsFiveSecondsBetweenAStopAndAStart) {
    ScriptedSensor& sensor = ConnectScriptedSensor();
    PedometerManagerWrapper::Instance().StopPedometerService();
    User().AuthDevice(Phone);
    // The restart is requested right after the stop: at 4.5 seconds it must still be pending, and
    // at 6.5 both the service and the pedometer have started, in that order.
    PassTime(4.5);
    EXPECT_THAT(sensor.calls, ElementsAre("service", "start", "stop"));
    PassTime(2);
    EXPECT_THAT(sensor.calls, ElementsAre("service", "start", "stop", "service", "start"));
}

TEST_F(StepSync, ALaterChangeOfSourceAsksFirstAndGoingBackIsImmediate) {
    const auto choose = [](EnergySyncOptions source) {
        StepSourceChoice::Choose(source, [] {});
        Device::SimulatedSheets::Instance().Choose("Allow");
        PassTime(3);
    };
    choose(Phone);
    EXPECT_EQ(CountEvents("first_device_connected:device:Phone"), 1);
    Energy().hasChangedDeviceAuthBefore = true;

    choose(GoogleFit);
    PressAlert("LeftAction");
    EXPECT_EQ(Energy().CurrentOption, Phone);

    choose(GoogleFit);
    PressAlert("RightAction");
    // The lambda pressed the sheet's button while the alert was still open. The sheet for the new
    // source comes after the alert is accepted, so it needs an answer of its own.
    Device::SimulatedSheets::Instance().Choose("Allow");
    PassTime(3);
    EXPECT_EQ(Energy().CurrentOption, GoogleFit);
    EXPECT_TRUE(Energy().SyncOptionConverted);

    // Phone is still the source in force, so returning to it needs no confirmation and cancels the
    // pending change.
    choose(Phone);
    EXPECT_FALSE(IsAlertOpen());
    EXPECT_EQ(Energy().CurrentOption, Phone);
    EXPECT_FALSE(Energy().SyncOptionConverted);
}

} // namespace
} // namespace Tavrelo::Game
