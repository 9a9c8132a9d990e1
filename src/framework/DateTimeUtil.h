#pragma once

#include "engine/core/DateTime.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Framework::DateTimeUtil {

// Whole seconds since 1970.
inline double ToUnixTimestamp(DateTime date) {
    const TimeSpan sinceEpoch = date.ToUniversalTime() - DateTime::UnixEpoch();
    return static_cast<double>(sinceEpoch.Ticks() / TimeSpan::TICKS_PER_SECOND);
}

// Gives local time.
inline DateTime UnixTimeStampToDateTime(double seconds) {
    return DateTime::UnixEpoch().AddSeconds(seconds).ToLocalTime();
}

inline DateTime UnixTimeStampToDateTimeUTC(std::int64_t milliseconds) {
    return DateTime::FromUnixMilliseconds(milliseconds);
}

inline DateTime StartOfDay(DateTime date) {
    return date.Date();
}

inline DateTime EndOfDay(DateTime date) {
    return date.Date().AddDays(1).AddTicks(-1);
}

inline std::string ToDayString(DateTime date) {
    return date.ToString("yyyy-MM-dd");
}

// A stamp of the player's day is the wall clock of the phone when it was taken, kept with no zone, so that a
// flight begins no day that was already begun where the stamp was taken, nor takes one back. A stamp in UTC,
// as older saves hold, is read in the zone of the phone now.
inline DateTime LocalDayStamp(DateTime utcNow) {
    return utcNow.ToLocalTime().WithKind(DateTimeKind::Unspecified);
}

inline DateTime LocalDateOfStamp(DateTime stamp) {
    return stamp.Kind() == DateTimeKind::Unspecified ? stamp.Date() : stamp.ToLocalTime().Date();
}

} // namespace Tavrelo::Framework::DateTimeUtil
