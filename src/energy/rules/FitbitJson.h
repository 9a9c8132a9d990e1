#pragma once

#include "energy/rules/StepSyncWindow.h"

#include <string>
#include <string_view>

namespace Tavrelo::Game {

// One answer of the Fitbit Web API: day totals, or the reason why there are none.
struct FitbitJson {
    bool IsError = false;
    std::string ErrorType;
    std::string ErrorMessage;
    DayTotals activitiesSteps;

    // Anything malformed is an error too.
    static FitbitJson Parser(std::string_view text);

    // 0 for a day that the answer lacks.
    int GetSpecificDaySteps(const std::string& day) const;
};

} // namespace Tavrelo::Game
