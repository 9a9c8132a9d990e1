/*
 * Keeps the server time together with local clock readings, and defines how the installation's
 * data is written to its file. Fields is the list of stored names, and ToFileText rewrites some
 * empty values on the way to text.
 */
#include "app/rules/AppModel.h"

#include "app/rules/AppInstallation.h"
#include "engine/core/Clock.h"
#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

// The local clocks are read together with the server time, so that time passed since can be added:
// 10:00 taken at reading 500 becomes 10:01 at reading 560. New server time with old readings would
// count that stretch twice.
void AppModel::SetTimeUTC(DateTime serverTime) {
    timeUTC = serverTime;
    realtimeSinceStartupWhenGetServerTimeUTC = Clock::RealtimeSinceStartup();
    systemUptimeWhenGetServerTimeUTC = AppInstallation::SystemUptime();
    // Set once and then stored, so later logins leave it alone.
    if (serverTimeUTCWhenLoginFinished.IsNever()) {
        serverTimeUTCWhenLoginFinished = serverTime;
    }
}

// The file spells a missing text as null and an empty map as an object.
std::string AppModel::ToFileText() const {
    // A second object is filled, member by member, as the first is being walked.
    const Json stored = ToJson(*this);
    Json file = Json::Object();
    for (const auto& [name, value] : stored.GetMembers()) {
        file.Set(name, value == Json("") ? Json() : value);
    }
    if (luckyPacksFromAppleWatch.empty()) {
        file.Set("luckyPacksFromAppleWatch", Json::Object());
    }
    return file.Dump(4) + '\n';
}

// The names are the keys in the file, odd spellings included; renaming one would cut it off from
// files already written.
const FieldTable<AppModel>& AppModel::Fields() {
    static const FieldTable<AppModel> fields{
        {"currentLanguageInfo", &AppModel::currentLanguageInfo},
        {"uuid", &AppModel::uuid},
        {"currentUserId", &AppModel::currentUserId},
        {"country", &AppModel::country},
        {"serverTimeUTCWhenLoginFinished", &AppModel::serverTimeUTCWhenLoginFinished},
        {"RateGameAlertShowCount", &AppModel::RateGameAlertShowCount},
        {"RateGameAlertLastShowTime", &AppModel::RateGameAlertLastShowTime},
        {"RateGameAlertShowLastVersion", &AppModel::RateGameAlertShowLastVersion},
        {"RatedGameVersion", &AppModel::RatedGameVersion},
        {"RateGameOption", &AppModel::RateGameOption},
        {"PromoGameAlertShowCount", &AppModel::PromoGameAlertShowCount},
        {"PromoGameAlertLastShowTime", &AppModel::PromoGameAlertLastShowTime},
        {"isSetDefaultLanguage", &AppModel::isSetDefaultLanguage},
        {"RelauchFlagSetTime", &AppModel::RelauchFlagSetTime},
        {"isShowGDRPAlert", &AppModel::isShowGDRPAlert},
        {"attAlertPageDisplayTime", &AppModel::attAlertPageDisplayTime},
        {"luckyPacksFromAppleWatch", &AppModel::luckyPacksFromAppleWatch},
        {"OpenedLuckyPackUUIDs", &AppModel::OpenedLuckyPackUUIDs},
    };
    return fields;
}

} // namespace Tavrelo::Game
