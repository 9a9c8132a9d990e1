#pragma once

#include "engine/core/Enum.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tavrelo {

// A length of time, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}

    // These round to whole milliseconds and stop at ten thousand years.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    // The parts of "1 day, 02:03:04".
    int Days() const { return static_cast<int>(m_ticks / TICKS_PER_DAY); }
    int Hours() const { return static_cast<int>(m_ticks / TICKS_PER_HOUR % 24); }
    int Minutes() const { return static_cast<int>(m_ticks / TICKS_PER_MINUTE % 60); }
    int Seconds() const { return static_cast<int>(m_ticks / TICKS_PER_SECOND % 60); }

    // The whole length in one unit.
    constexpr std::int64_t Ticks() const { return m_ticks; }
    double TotalMilliseconds() const { return static_cast<double>(m_ticks) / TICKS_PER_MILLISECOND; }
    double TotalSeconds() const { return static_cast<double>(m_ticks) / TICKS_PER_SECOND; }
    double TotalMinutes() const { return static_cast<double>(m_ticks) / TICKS_PER_MINUTE; }
    double TotalHours() const { return static_cast<double>(m_ticks) / TICKS_PER_HOUR; }
    double TotalDays() const { return static_cast<double>(m_ticks) / TICKS_PER_DAY; }

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }
    TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t m_ticks = 0;
};

LUMFERN_ENUM(DateTimeKind, Unspecified, Utc, Local);
LUMFERN_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

// A reading of a calendar and clock, in ticks from year 1; the default, year 1, means "never".
// Comparing and subtracting look at the ticks only: convert first when the kinds differ.
class DateTime {
public:
    constexpr DateTime() = default;
    // Stops at the first and last moments of the years 1 to 9999, as all arithmetic here does.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch();
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    // ISO 8601, with or without time and zone. "Z" gives UTC, an offset gives local time.
    static std::optional<DateTime> Parse(std::string_view text);
    // One integer that holds the kind too, for storing.
    static DateTime FromBinary(std::int64_t binary);
    std::int64_t ToBinary() const;

    std::int64_t Ticks() const { return m_ticks; }
    DateTimeKind Kind() const { return m_kind; }
    bool IsNever() const { return m_ticks == 0; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    DayOfWeek GetDayOfWeek() const;
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TICKS_PER_DAY); }

    // In the zone of Clock. An unspecified kind counts as the opposite of what is asked for.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    DateTime WithKind(DateTimeKind kind) const { return DateTime(m_ticks, kind); }
    std::int64_t ToUnixMilliseconds() const;

    DateTime AddTicks(std::int64_t ticks) const { return DateTime(m_ticks + ticks, m_kind); }
    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    DateTime AddMonths(int count) const;

    // ISO 8601 with seven fractional digits and the zone of its kind.
    std::string ToIsoString() const;
    // Fills in yyyy, MM, M, dd, d, HH, H, hh, h, mm, ss, fff and tt (AM or PM); everything else stands as it
    // is.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }
    bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    auto operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }

private:
    std::int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

} // namespace Tavrelo
