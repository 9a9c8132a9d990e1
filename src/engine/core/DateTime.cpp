/*
 * Turns counts of 100 ns ticks since the start of year 1 into calendar dates, zones and text, and
 * back. Calendar work goes through std::chrono, which counts days from 1970, so a fixed number of
 * days is taken off on the way in and put back on the way out. Arithmetic ends in the constructor
 * that clamps the ticks, which keeps results within the years 1 to 9999. Parse lets an IsoReader
 * run through the whole text and checks for errors once at the end. Tick 0 means "never" and is
 * not shifted between zones.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"

#include <cctype>
#include <chrono>

namespace Tavrelo {
namespace {

// Days from 0001-01-01, day 0 of the ticks, to 1970-01-01, day 0 of std::chrono.
constexpr std::int64_t DAYS_TO_UNIX_EPOCH = 719'162;
// The last tick of 9999-12-31. It lies below 2^62, which leaves the two top bits free for the kind
// in ToBinary.
constexpr std::int64_t MAX_TICKS = 3'652'059 * TimeSpan::TICKS_PER_DAY - 1;
constexpr int KIND_SHIFT = 62;

std::chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TICKS_PER_DAY - DAYS_TO_UNIX_EPOCH));
}

// The result may be no real date, such as February 30, so Parse tests it with ok().
std::chrono::year_month_day CalendarDate(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

// Takes the pieces of an ISO 8601 text from its front, and remembers whether any was wrong.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : m_rest(text) {}

    bool IsComplete() const { return m_ok && m_rest.empty(); }

    // A missing character is no error here, since it may be optional; NumberAfter makes it one.
    bool Skip(char expected) {
        const bool found = m_rest.starts_with(expected);
        m_rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    // Wants exactly this many digits. After a failure it takes nothing more and fills up with
    // zeros, so the caller can read on and check once: "20x4" gives 2000 with m_ok false.
    int Number(int digits, int max) {
        int value = 0;
        for (int i = 0; i < digits; ++i) {
            m_ok = m_ok && AtDigit();
            value = value * 10 + (m_ok ? TakeDigit() : 0);
        }
        m_ok = m_ok && value <= max;
        return value;
    }

    int NumberAfter(char separator, int max) {
        m_ok = Skip(separator) && m_ok;
        return Number(2, max);
    }

    TimeSpan TimeOfDay() {
        std::int64_t ticks = Number(2, 23) * TimeSpan::TICKS_PER_HOUR;
        ticks += NumberAfter(':', 59) * TimeSpan::TICKS_PER_MINUTE;
        ticks += Skip(':') ? Number(2, 59) * TimeSpan::TICKS_PER_SECOND : 0;
        if (Skip('.')) {
            // The first digit is worth 1,000,000 ticks and the seventh 1 tick, so ".25" adds
            // 2,500,000. After that place is 0: further digits are consumed but add nothing.
            for (std::int64_t place = TimeSpan::TICKS_PER_SECOND / 10; AtDigit(); place /= 10) {
                ticks += TakeDigit() * place;
            }
        }
        return TimeSpan(ticks);
    }

    // None when no sign follows. The colon is optional but the minutes are not: "-05:30" and
    // "-0530" both give -330 minutes, while "+02" fails.
    std::optional<TimeSpan> Offset() {
        const int sign = Skip('+') ? 1 : Skip('-') ? -1 : 0;
        if (sign == 0) {
            return std::nullopt;
        }
        const int hours = Number(2, 23);
        Skip(':');
        return TimeSpan::FromMinutes(sign * (hours * 60 + Number(2, 59)));
    }

private:
    // The cast matters because isdigit is undefined for negative values, which a plain char above
    // 127 can have.
    bool AtDigit() const { return !m_rest.empty() && std::isdigit(static_cast<unsigned char>(m_rest[0])); }

    int TakeDigit() {
        const int digit = m_rest[0] - '0';
        m_rest.remove_prefix(1);
        return digit;
    }

    std::string_view m_rest;
    bool m_ok = true;
};

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr std::int64_t LIMIT = MAX_TICKS / TICKS_PER_MILLISECOND;
    // Clamped while still in milliseconds, because multiplying a huge count by 10,000 would
    // overflow.
    const std::int64_t whole = TruncateTo<std::int64_t>(RoundHalfAway(milliseconds));
    return TimeSpan(std::clamp(whole, -LIMIT, LIMIT) * TICKS_PER_MILLISECOND);
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : m_ticks(std::clamp<std::int64_t>(ticks, 0, MAX_TICKS)), m_kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const auto days = std::chrono::sys_days(CalendarDate(year, month, day)).time_since_epoch().count();
    // The 64-bit constant widens the sum before it is multiplied; 1970-01-01 is already
    // 62,135,596,800 seconds, too many for an int.
    const std::int64_t seconds = (days + DAYS_TO_UNIX_EPOCH) * 86400 + hour * 3600 + minute * 60 + second;
    *this = DateTime(seconds * TimeSpan::TICKS_PER_SECOND, kind);
}

DateTime DateTime::MaxValue() {
    return DateTime(MAX_TICKS);
}

DateTime DateTime::UnixEpoch() {
    return DateTime(DAYS_TO_UNIX_EPOCH * TimeSpan::TICKS_PER_DAY, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    IsoReader reader(text);
    const int year = reader.Number(4, 9999);
    const int month = reader.NumberAfter('-', 12);
    const int day = reader.NumberAfter('-', 31);
    const TimeSpan time = reader.Skip('T') || reader.Skip(' ') ? reader.TimeOfDay() : TimeSpan();
    const bool isUtc = reader.Skip('Z');
    // After a "Z" no offset is read, so a text with both is left incomplete and refused.
    const std::optional<TimeSpan> offset = isUtc ? std::nullopt : reader.Offset();
    // The reader only limits the day to 31, so ok() has to catch dates such as 2024-02-30. Year 0
    // is valid for std::chrono but lies before the first tick.
    if (!reader.IsComplete() || year == 0 || !CalendarDate(year, month, day).ok()) {
        return std::nullopt;
    }
    const DateTime reading = DateTime(year, month, day) + time;
    if (offset) {
        // Taking the offset off gives UTC: 10:00+02:00 becomes 08:00, still of unspecified kind,
        // which ToLocalTime reads as UTC. "Never" skips this, or a negative offset would turn it
        // into a real moment.
        return reading.IsNever() ? reading.WithKind(DateTimeKind::Local) : (reading - *offset).ToLocalTime();
    }
    return isUtc ? reading.WithKind(DateTimeKind::Utc) : reading;
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    // Shifted as unsigned, so that the top bit does not smear: 0 is unspecified, 1 is UTC, and 2
    // or 3 is an instant to be turned into local time.
    const auto kindBits = static_cast<std::uint64_t>(binary) >> KIND_SHIFT;
    const DateTime reading(binary & ((std::int64_t{1} << KIND_SHIFT) - 1));
    if (kindBits == 0) {
        return reading;
    }
    return kindBits == 1 ? reading.WithKind(DateTimeKind::Utc) : reading.ToLocalTime();
}

std::int64_t DateTime::ToBinary() const {
    // A local time is stored as its instant, so that it survives a change of zone.
    const std::int64_t ticks = m_kind == DateTimeKind::Local ? ToUniversalTime().m_ticks : m_ticks;
    // Local is 2, which lands in the sign bit, so stored local times are negative integers.
    return ticks | static_cast<std::int64_t>(static_cast<std::uint64_t>(m_kind) << KIND_SHIFT);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(m_ticks).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(CalendarDate(m_ticks).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(CalendarDate(m_ticks).day());
}

DayOfWeek DateTime::GetDayOfWeek() const {
    // Day 0 was a Monday, hence the 1. For 1970-01-01, 719,163 % 7 is 4, a Thursday.
    return static_cast<DayOfWeek>((m_ticks / TimeSpan::TICKS_PER_DAY + 1) % 7);
}

DateTime DateTime::ToLocalTime() const {
    const bool stays = m_kind == DateTimeKind::Local || IsNever();
    // Only the label changes for "never", so that IsNever still holds after the conversion.
    return (stays ? *this : *this + Clock::OffsetAtUtc(*this)).WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    const bool stays = m_kind == DateTimeKind::Utc || IsNever();
    return (stays ? *this : *this - Clock::OffsetAtLocal(*this)).WithKind(DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    // The division drops the part of a millisecond towards zero, also for moments before 1970.
    return (ToUniversalTime() - UnixEpoch()).Ticks() / TimeSpan::TICKS_PER_MILLISECOND;
}

DateTime DateTime::AddMonths(int count) const {
    auto date = CalendarDate(m_ticks) + std::chrono::months(count);
    // January 31 plus one month is February 31, which falls back to the last day of February.
    if (!date.ok()) {
        date = date.year() / date.month() / std::chrono::last;
    }
    // Moving by a difference in whole days keeps the time of day and the kind.
    const auto days = std::chrono::sys_days(date) - std::chrono::sys_days(CalendarDate(m_ticks));
    return AddDays(days.count());
}

// A save writes a great many of these, so the digits are put in place by hand.
std::string DateTime::ToIsoString() const {
    const auto putDigits = [](char* place, std::int64_t value, int count) {
        for (int i = count - 1; i >= 0; --i, value /= 10) {
            place[i] = static_cast<char>('0' + value % 10);
        }
    };
    const std::chrono::year_month_day date = CalendarDate(m_ticks);
    const TimeSpan time = TimeOfDay();
    std::string reading = "0000-00-00T00:00:00.0000000Z";
    putDigits(&reading[0], static_cast<int>(date.year()), 4);
    putDigits(&reading[5], static_cast<unsigned>(date.month()), 2);
    putDigits(&reading[8], static_cast<unsigned>(date.day()), 2);
    putDigits(&reading[11], time.Hours(), 2);
    putDigits(&reading[14], time.Minutes(), 2);
    putDigits(&reading[17], time.Seconds(), 2);
    // A second has 10,000,000 ticks, so the remainder fits the seven digits exactly.
    putDigits(&reading[20], m_ticks % TimeSpan::TICKS_PER_SECOND, 7);
    if (m_kind == DateTimeKind::Utc) {
        return reading;
    }
    reading.pop_back();
    if (m_kind != DateTimeKind::Local) {
        return reading;
    }
    const int minutes = TruncateTo(Clock::OffsetAtLocal(*this).TotalMinutes());
    // The sign is taken from the total minutes, because -30 minutes has 0 hours and would lose it.
    const char sign = minutes < 0 ? '-' : '+';
    return fmt::format("{}{}{:02}:{:02}", reading, sign, std::abs(minutes) / 60, std::abs(minutes) % 60);
}

std::string DateTime::ToString(std::string_view pattern) const {
    const int millisecond = static_cast<int>(m_ticks / TimeSpan::TICKS_PER_MILLISECOND % 1000);
    const int hour12 = Hour() % 12 == 0 ? 12 : Hour() % 12;
    // The first match wins, so a longer field must stand before a shorter one that begins it: with
    // "M" first, "MM" would print the month twice.
    const std::pair<std::string_view, int> fields[] = {
        {"yyyy", Year()}, {"MM", Month()},  {"M", Month()},   {"dd", Day()},
        {"d", Day()},     {"HH", Hour()},   {"H", Hour()},    {"hh", hour12},
        {"h", hour12},    {"mm", Minute()}, {"ss", Second()}, {"fff", millisecond}};
    std::string text;
    while (!pattern.empty()) {
        // The invariant day half, as in "h tt".
        if (pattern.starts_with("tt")) {
            text += Hour() < 12 ? "AM" : "PM";
            pattern.remove_prefix(2);
            continue;
        }
        const auto field =
            std::ranges::find_if(fields, [&](auto& f) { return pattern.starts_with(f.first); });
        if (field == std::end(fields)) {
            text += pattern[0];
            pattern.remove_prefix(1);
        } else {
            // The field's length is the least width: March is "03" for "MM" and "3" for "M", and
            // December is "12" for both.
            text += fmt::format("{:0{}}", field->second, field->first.size());
            pattern.remove_prefix(field->first.size());
        }
    }
    return text;
}

} // namespace Tavrelo
