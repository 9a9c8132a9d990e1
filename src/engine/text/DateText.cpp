#include "engine/text/DateText.h"

#include <unicode/datefmt.h>
#include <unicode/timezone.h>

namespace Tavrelo {
namespace {

// The fonts lack the narrow and thin spaces that some cultures use, and have the plain one.
constexpr UChar32 NARROW_SPACES[] = {0x202F, 0x2009};
constexpr UChar32 SPACE = 0x0020;

// The date and time are written as they read, whatever their zone. Empty when the culture has no such form.
std::string Format(DateTime date, const char* skeleton, const std::string& culture) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createInstanceForSkeleton(
        skeleton, icu::Locale::createCanonical(culture.c_str()), status));
    if (U_FAILURE(status)) {
        return {};
    }
    format->setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString written;
    format->format(static_cast<UDate>(date.WithKind(DateTimeKind::Utc).ToUnixMilliseconds()), written);
    for (const UChar32 space : NARROW_SPACES) {
        written.findAndReplace(icu::UnicodeString(space), icu::UnicodeString(SPACE));
    }
    std::string text;
    return written.toUTF8String(text);
}

} // namespace

std::string MonthAndDayText(DateTime date, const std::string& culture) {
    const std::string text = Format(date, "MMMMd", culture);
    return text.empty() ? date.ToString("MM-dd") : text;
}

} // namespace Tavrelo
