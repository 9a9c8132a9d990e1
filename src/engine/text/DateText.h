#pragma once

#include "engine/core/DateTime.h"
#include <string>

namespace Tavrelo {

// As that culture writes them: "March 12" for "en-US", "12. März" for "de-DE".
std::string MonthAndDayText(DateTime date, const std::string& culture);

} // namespace Tavrelo
