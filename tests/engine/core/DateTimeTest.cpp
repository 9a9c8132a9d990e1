/*
 * Exercises reading, writing, arithmetic and zone conversion of DateTime. Local times depend on
 * the zone that Clock holds for the whole process, so a test that needs a zone sets it first. The
 * test that follows the machine's zone changes the TZ variable as well, and puts both back to a
 * fixed state at its end.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace Tavrelo {
namespace {

TEST(DateTime, ReadsAndWritesIsoTextWithItsKind) {
    Clock::SetTimeZone("Asia/Kolkata");
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00.0000000", "0001-01-01T00:00:00.0000000"},
        {"2024-02-29T23:59:59.1234567Z", "2024-02-29T23:59:59.1234567Z"},
        {"2024-03-01T00:00:00-01:00", "2024-03-01T06:30:00.0000000+05:30"},
        {"2024-03-01 08:15:00", "2024-03-01T08:15:00.0000000"},
        {"2024-03-01", "2024-03-01T00:00:00.0000000"},
    };
    for (const auto& [text, written] : cases) {
        const DateTime date = DateTime::Parse(text).value();
        EXPECT_EQ(date.ToIsoString(), written);
        // The binary form has to carry the kind along with the ticks, or the Z or the offset would
        // be lost.
        EXPECT_EQ(DateTime::FromBinary(date.ToBinary()).ToIsoString(), written);
    }
    for (const char* text : {"", "soon", "2023-02-29", "2024-01-01T24:00:00", "2024-01-01T10:00:00Zx"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, ALocalDayIsShorterWhenDaylightSavingBegins) {
    Clock::SetTimeZone("Europe/Berlin");
    const DateTime midnight(2025, 3, 30, 0, 0, 0, DateTimeKind::Local);
    // AddDays moves the date on the wall clock. Berlin skips from 02:00 to 03:00 on this day, so
    // the two midnights are only 23 hours apart in UTC.
    EXPECT_EQ((midnight.AddDays(1).ToUniversalTime() - midnight.ToUniversalTime()).TotalHours(), 23);
    EXPECT_EQ(midnight.GetDayOfWeek(), DayOfWeek::Sunday);
    // The default date means never and must stay so, whatever offset the zone has.
    EXPECT_TRUE(DateTime().ToLocalTime().IsNever());
}

// The game runs on through a flight: the machine's zone is seen to change, as a phone tells of it.
TEST(DateTime, FollowsTheMachineToAnotherZoneWhileItRuns) {
    const DateTime noon(2026, 7, 1, 12, 0, 0, DateTimeKind::Utc);
    const std::pair<const char*, double> zones[] = {
        {"Asia/Tokyo", 9}, {"America/New_York", -4}, {"Asia/Kolkata", 5.5}, {"UTC", 0}};
    setenv("TZ", zones[0].first, 1);
    Clock::FollowMachineZone();
    for (const auto& [zone, hours] : zones) {
        setenv("TZ", zone, 1);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        // The change of zone may be noticed some time after setenv, so the test asks again every
        // 20 ms and gives up after three seconds instead of hanging.
        while (Clock::OffsetAtUtc(noon).TotalHours() != hours && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_EQ(Clock::OffsetAtUtc(noon).TotalHours(), hours) << zone;
        // The cast drops the half hour: at 5.5 the local time is 17:30, whose hour is 17.
        EXPECT_EQ(noon.ToLocalTime().Hour(), 12 + static_cast<int>(hours)) << zone;
    }
    unsetenv("TZ");
    Clock::SetTimeZone("UTC");
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendarAndOfTheMonth) {
    EXPECT_EQ(DateTime(2025, 1, 31).AddMonths(1), DateTime(2025, 2, 28));
    // A result beyond the calendar is held at its end instead of overflowing.
    EXPECT_EQ(DateTime(2025, 1, 1).AddSeconds(1e300), DateTime::MaxValue());
    EXPECT_TRUE(DateTime().AddDays(-1).IsNever());
}

TEST(DateTime, WritesTheHourOnATwelveHourClockWithItsHalfOfTheDay) {
    for (const auto& [hour, text] : std::initializer_list<std::pair<int, std::string_view>>{
             {0, "12 AM"}, {1, "1 AM"}, {11, "11 AM"}, {12, "12 PM"}, {20, "8 PM"}, {23, "11 PM"}}) {
        // Hours 0 and 12 are both written as 12, and only the half of the day tells them apart.
        EXPECT_EQ(DateTime(2027, 3, 12, hour).ToString("h tt"), text) << hour;
    }
    EXPECT_EQ(DateTime(2027, 3, 12, 9, 5, 0).ToString("hh:mm tt, HH:mm"), "09:05 AM, 09:05");
}

} // namespace
} // namespace Tavrelo
