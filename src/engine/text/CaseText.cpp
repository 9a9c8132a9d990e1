/*
 * Converts through ICU with the root locale, so the result does not depend on the machine's
 * language.
 */
#include "engine/text/CaseText.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace Tavrelo {

std::string UpperCaseText(std::string_view text) {
    std::string upper;
    icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()).toUTF8String(upper);
    return upper;
}

} // namespace Tavrelo
