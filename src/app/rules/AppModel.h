#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "framework/LanguageInfo.h"
#include "store/rules/LuckyPackModel.h"

namespace Tavrelo::Game {

LUMFERN_ENUM(RateGameOptions, None, EnjoyGame, NotEnjoyGame, RateGame, Feedback);

// What belongs to the installation rather than to a player.
struct AppModel {
    Localization::LanguageInfo currentLanguageInfo{"English", "en"};
    bool isSetDefaultLanguage = false;
    std::string uuid;
    std::string currentUserId;
    std::string country;
    // The first login on this phone.
    DateTime serverTimeUTCWhenLoginFinished;
    DateTime RelauchFlagSetTime;
    // The privacy policy has been accepted, or does not have to be.
    bool isShowGDRPAlert = false;
    DateTime attAlertPageDisplayTime;

    int RateGameAlertShowCount = 0;
    DateTime RateGameAlertLastShowTime;
    std::string RateGameAlertShowLastVersion;
    std::string RatedGameVersion;
    RateGameOptions RateGameOption = RateGameOptions::None;
    int PromoGameAlertShowCount = 0;
    DateTime PromoGameAlertLastShowTime;

    // By level.
    std::map<int, std::vector<LuckyPackModel>> luckyPacksFromAppleWatch;
    std::vector<std::string> OpenedLuckyPackUUIDs;

    // The rest is not stored, and starts afresh in every process.
    DateTime timeUTC;
    double realtimeSinceStartupWhenGetServerTimeUTC = 0;
    double systemUptimeWhenGetServerTimeUTC = 0;
    double realtimeSinceStartupWhenBackIntoBackground = 0;
    double systemUptimeWhenWhenBackIntoBackground = 0;
    // The phone's copy of the player could not be read, which the next login reports.
    bool needRestore = false;

    // Takes the time of a login, from which the trusted clock runs on.
    void SetTimeUTC(DateTime serverTime);

    std::string ToFileText() const;
    static const FieldTable<AppModel>& Fields();
};

} // namespace Tavrelo::Game
