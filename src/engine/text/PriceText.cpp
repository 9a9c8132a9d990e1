/*
 * Writes a price by ICU's currency rules for a culture, falling back to American English, then
 * swaps a space that the fonts cannot draw.
 */
#include "engine/text/PriceText.h"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <memory>
#include <string_view>

namespace Tavrelo {
namespace {

// The fonts lack the narrow no-break space that some cultures put between an amount and its currency.
constexpr UChar32 NARROW_NO_BREAK_SPACE = 0x202F;
constexpr UChar32 NO_BREAK_SPACE = 0x00A0;

// A culture of no language that the data knows would take the root's form, "$ 1.99".
bool IsKnownLanguage(const icu::Locale& culture) {
    // Only the language is compared, so a known language with an odd region still passes. The list
    // of languages ends in a null pointer.
    const std::string_view language = culture.getLanguage();
    for (const char* const* known = icu::Locale::getISOLanguages(); *known; ++known) {
        if (language == *known) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<icu::NumberFormat> CurrencyFormat(const std::string& culture) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createCurrencyInstance(icu::Locale::createCanonical(culture.c_str()), status));
    // ICU does not count falling back to the root's data as a failure, so the status alone would
    // let an unknown language through.
    if (U_FAILURE(status) || !format || !IsKnownLanguage(icu::Locale::createCanonical(culture.c_str()))) {
        status = U_ZERO_ERROR;
        format.reset(icu::NumberFormat::createCurrencyInstance(icu::Locale::getUS(), status));
    }
    return format;
}

} // namespace

std::string PriceText(int hundredths, const std::string& currency, const std::string& culture) {
    const std::unique_ptr<icu::NumberFormat> format = CurrencyFormat(culture);
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString code = icu::UnicodeString::fromUTF8(currency);
    // The currency is set apart from the culture, which decides only the form: the same dollars
    // can be written in the French or the American way.
    format->setCurrency(code.getTerminatedBuffer(), status);
    icu::UnicodeString written;
    // Hundredths become whole units here: 199 is formatted as 1.99.
    format->format(hundredths / 100.0, written);
    written.findAndReplace(icu::UnicodeString(NARROW_NO_BREAK_SPACE), icu::UnicodeString(NO_BREAK_SPACE));
    std::string text;
    return written.toUTF8String(text);
}

} // namespace Tavrelo
