#pragma once

#include <string>
#include <string_view>

namespace Tavrelo::Device {

// The phone's language, as its own sheets and its store speak it.

// The culture that the phone's language names, with the region that the language has where the phone
// names none: "pt" is "pt-PT", "de_DE.UTF-8" is "de-DE", "zh-Hant" is "zh-Hant-TW".
std::string PhoneCulture();

// A text of the phone's own sheets, given in English, in the phone's language; the English where the
// sheets have no such text.
std::string InPhoneLanguage(std::string_view english);

} // namespace Tavrelo::Device
