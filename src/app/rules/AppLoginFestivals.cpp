/*
 * Applies one event window from the login answer to the player's festival state. PrepareEvents
 * turns the id into a festival, weighs the window against the current time and the last reset, and
 * takes at most one of three branches. Resets go through ResetFestivalFlags, whose time stamp is
 * what the next PrepareEvents compares with.
 */
#include "app/rules/AppContext.h"
#include "events/rules/FestivalModel.h"
#include "state/rules/Player.h"
#include "store/rules/Festivals.h"

namespace Tavrelo::Game {
namespace {

// An id must match a key exactly; others give None, which cannot start as an active festival.
Festivals FestivalOfEvent(std::string_view eventId) {
    static const std::map<std::string_view, Festivals> festivals{
        {"2018_easter", Festivals::Easter},       {"2020_easter", Festivals::Easter},
        {"2022_easter", Festivals::Easter},       {"2018_halloween", Festivals::Halloween},
        {"2021_halloween", Festivals::Halloween}, {"2020_xmas", Festivals::Christmas},
        {"2019_spring", Festivals::Spring},       {"2021_summer", Festivals::Summer},
        {"2022_summer", Festivals::Summer},
    };
    const auto found = festivals.find(eventId);
    return found == festivals.end() ? Festivals::None : found->second;
}

} // namespace

void AppLogin::PrepareEvents(const std::string& eventId, DateTime start, DateTime end) {
    UserModel& model = Player().GetUserModel();
    const Festivals festival = FestivalOfEvent(eventId);
    const DateTime now = AppContext::UtcNow();
    const DateTime lastReset = DateTime::FromBinary(model.EventStartTime());
    // Both ends are excluded, so at the very second of start or end the window is not active.
    const bool isActive = now > start && now < end;

    // A player back after a year who still holds last year's festival of the same name has it ended here,
    // and this year's begins at the next login.
    if (isActive && festival != Festivals::None && festival != model.CurrentFestival) {
        ResetFestivalFlags(festival);
    } else if (now > end) {
        // A window that is over clears the state only if the last reset lies further back than the
        // span.
        if (now - lastReset > FestivalModel::TotaliyEventSpan) {
            ResetFestivalFlags(Festivals::None);
        }
    } else if (start > lastReset) {
        ResetFestivalFlags(Festivals::None);
        model.NextFestival = festival;
    }
}

void AppLogin::ResetFestivalFlags(Festivals festival) {
    UserModel& model = Player().GetUserModel();
    model.CurrentFestival = festival;
    model.TotalStepCollected = 0;
    model.TotalOrderFinished = 0;
    model.HolidayDataCountes = {};
    // A festival begun on the second day of its window is stamped after start, so later logins in
    // that window keep its counters.
    model.SetEventStartTime(AppContext::UtcNow().ToBinary());
}

} // namespace Tavrelo::Game
