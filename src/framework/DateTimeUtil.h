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

} // namespace Tavrelo::Framework::DateTimeUtil
