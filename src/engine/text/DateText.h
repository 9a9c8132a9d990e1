#pragma once

#include "engine/core/DateTime.h"
#include <string>

namespace Tavrelo {

// As that culture writes them: "March 12" for "en-US", "12. März" for "de-DE".
std::string MonthAndDayText(DateTime date, const std::string& culture);

// An hour of the day, 0 to 23, as that culture writes it: "8 PM" for "en-US", "20 Uhr" for "de-DE", "20時"
// for "ja-JP". Where the culture writes an hour as a bare number, its minutes follow ("20:00" for "ru-RU"),
// so that it still reads as a time.
std::string HourOfDayText(int hour, const std::string& culture);

} // namespace Tavrelo
