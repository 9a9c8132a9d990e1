#include "engine/text/DateText.h"

#include <unicode/datefmt.h>
#include <unicode/timezone.h>

namespace Tavrelo {

std::string MonthAndDayText(DateTime date, const std::string& culture) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createInstanceForSkeleton(
        "MMMMd", icu::Locale::createCanonical(culture.c_str()), status));
    if (U_FAILURE(status)) {
        return date.ToString("MM-dd");
    }
    // The date is written as it reads, whatever its zone.
    format->setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString written;
    format->format(static_cast<UDate>(date.WithKind(DateTimeKind::Utc).ToUnixMilliseconds()), written);
    std::string text;
    return written.toUTF8String(text);
}

} // namespace Tavrelo
