/*
 * Checks the step diary, a text file with a date and a count on each line, by writing the file, by
 * walking, and through the two services that read it. The sensor's answers wait until
 * DeliverAnswers runs, so AskSensor returns what has come by then. Windows are given in seconds
 * but answered in local calendar days, so a time zone must be set before the seconds are computed.
 */
#include "device/desktop/StepDiary.h"

#include "device/GoogleFit.h"
#include "device/SimulatedSheets.h"
#include "device/StepSensor.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>

namespace Tavrelo::Device {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::int64_t UnixSecondsOfMarch(int day, int hour = 0) {
    const DateTime local(2025, 3, day, hour, 0, 0, DateTimeKind::Local);
    return local.ToUniversalTime().ToUnixMilliseconds() / 1000;
}

void WriteDiary(std::string_view text) {
    ASSERT_TRUE(Files::Write(StepDiary::FilePath(), text));
}

std::string AskSensor(std::int64_t start, std::int64_t end) {
    std::string answer;
    Service<StepSensor>().GetActivitiesBetween(start, end, [&](const std::string& text) { answer = text; });
    EXPECT_EQ(answer, "") << "answered inside the call";
    DeliverAnswers();
    return answer;
}

// 9 March has 23 hours in this zone. Twenty-four hours after 23:00 on the 8th it is already 00:00
// on the 10th, so counting in whole days of seconds would skip the 9th.
TEST(StepDiary, SensorAnswersEveryDayOfTheWindowAcrossAChangeOfClocks) {
    ASSERT_TRUE(Clock::SetTimeZone("America/New_York"));
    WriteDiary("date,steps\r\n2025-03-07,1\r\n2025-03-08,800\r\n2025-03-10,50\r\n");

    EXPECT_EQ(AskSensor(UnixSecondsOfMarch(8, 23), UnixSecondsOfMarch(10, 1)),
              R"([{"date":"2025-03-08","steps":800},{"date":"2025-03-09","steps":0},)"
              R"({"date":"2025-03-10","steps":50}])");
    const std::string oneDay = R"([{"date":"2025-03-09","steps":0}])";
    EXPECT_EQ(AskSensor(UnixSecondsOfMarch(9), UnixSecondsOfMarch(10)), oneDay);
    // An end at midnight adds no further day, but an empty window still gives its day, and a
    // reversed one gives the day of its end.
    EXPECT_EQ(AskSensor(UnixSecondsOfMarch(9), UnixSecondsOfMarch(9)), oneDay);
    EXPECT_EQ(AskSensor(UnixSecondsOfMarch(11), UnixSecondsOfMarch(9, 5)), oneDay);
}

TEST(StepDiary, BadLinesAreReportedByNumberAndSurviveAWalk) {
    WriteDiary("2025-03-12,100\n2025-02-30,5\n2025-03-11,-4\nlots\n");
    std::vector<std::string> warnings;
    const Log::Hook hook([&](Log::Level, const std::string& text) { warnings.push_back(text); });

    StepDiary::Walk(1000);

    EXPECT_THAT(warnings, ElementsAre(HasSubstr("line 2"), HasSubstr("line 3"), HasSubstr("line 4")));
    // The walk adds to today's 100 and puts that line last, while the lines it cannot read are
    // kept as they were.
    EXPECT_EQ(Files::Read(StepDiary::FilePath()), "2025-02-30,5\n2025-03-11,-4\nlots\n2025-03-12,1100\n");
}

TEST(StepDiary, AReportedTotalNeverFalls) {
    const auto today = [] {
        return StepDiary::ReportTotals(UnixSecondsOfMarch(12), UnixSecondsOfMarch(12, 12)).at("2025-03-12");
    };
    StepDiary::Walk(700);
    EXPECT_EQ(today(), 700);
    WriteDiary("2025-03-12,20\n");
    EXPECT_EQ(today(), 700);
    // The walk counts on from the 700 already reported, not from the 20 in the file.
    StepDiary::Walk(5);
    EXPECT_EQ(today(), 705);
}

TEST(StepDiary, GoogleFitReadsItOnceAllowed) {
    StepDiary::Walk(42);
    GoogleFit& fit = Service<GoogleFit>();
    std::vector<std::string> answers;
    const auto record = [&](const std::string& text) { answers.push_back(text); };

    fit.QuerySteps(UnixSecondsOfMarch(12), UnixSecondsOfMarch(12, 12), record);
    fit.RequestPermissions(record);
    ASSERT_TRUE(SimulatedSheets::Instance().Choose("Allow"));
    DeliverAnswers();
    // Asked again because the first query, made before the permission, is answered with a failure.
    fit.QuerySteps(UnixSecondsOfMarch(12), UnixSecondsOfMarch(12, 12), record);
    DeliverAnswers();

    EXPECT_THAT(answers, ElementsAre(R"({"success":false,"steps":{}})", R"({"success":true,"resultCode":0})",
                                     R"({"success":true,"steps":{"2025-03-12":"42"}})"));
}

} // namespace
} // namespace Tavrelo::Device
