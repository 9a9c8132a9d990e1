/*
 * Turns the text of a Fitbit answer into totals by day, or into an error with a type and a
 * message. Errors that the service reports are checked first, then each day is read. A single bad
 * day rejects the whole answer, so that no partial totals are credited.
 */
#include "energy/rules/FitbitJson.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace Tavrelo::Game {
namespace {

FitbitJson FitbitError(std::string type, std::string message) {
    return {true, std::move(type), std::move(message), {}};
}

FitbitJson MalformedFitbitAnswer() {
    return FitbitError("Response Error!", "Response is malformed!");
}

} // namespace

FitbitJson FitbitJson::Parser(std::string_view text) {
    // Text that does not parse becomes an empty Json, which has neither key and so ends as
    // malformed.
    const Json answer = Json::TryParse(text).value_or(Json());
    if (const Json* errors = answer.Find("errors")) {
        const Json& first = (*errors)[size_t{0}];
        return FitbitError(first["errorType"].StringOr(), first["message"].StringOr());
    }
    const Json& days = answer["activities-steps"];
    if (!days.IsArray()) {
        return MalformedFitbitAnswer();
    }
    FitbitJson parsed;
    for (const Json& day : days.GetItems()) {
        const Json& value = day["value"];
        // The count may come as text or as a number, "8250" or 8250. Anything else becomes -1,
        // which the check below refuses.
        const int steps = value.IsString() ? ParseInt(value.AsString()).value_or(-1) : value.IntOr(-1);
        const std::string date = day["dateTime"].StringOr();
        // The emplace fails for a date already present, so a day listed twice is refused instead
        // of one total being chosen.
        if (steps < 0 || date.empty() || !parsed.activitiesSteps.emplace(date, steps).second) {
            return MalformedFitbitAnswer();
        }
    }
    return parsed;
}

int FitbitJson::GetSpecificDaySteps(const std::string& day) const {
    const auto found = activitiesSteps.find(day);
    return found == activitiesSteps.end() ? 0 : found->second;
}

} // namespace Tavrelo::Game
