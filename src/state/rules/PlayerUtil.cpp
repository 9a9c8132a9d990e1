#include "state/rules/PlayerUtil.h"

#include "app/rules/AppContext.h"
#include "framework/LocalizationService.h"
#include "state/rules/Player.h"
#include "state/rules/UserContext.h"
#include "state/rules/UserModel.h"
#include "store/rules/SkinsConfigDatabase.h"

namespace Tavrelo::Framework::Util {

using Game::CurrencyType;
using Game::CustomDouble;

std::string GetCurrencyPriceToString(CurrencyType type, const Game::CurrencyPriceModel& hourly) {
    switch (type) {
    case CurrencyType::Purplegem:
        return Localization::Tr("common.rate.hour", hourly[type].ToString("{0:0.00}", true));
    case CurrencyType::Ruby:
        return Localization::Tr("common.rate.day", CustomDouble(hourly[type] * 24));
    case CurrencyType::Energy:
        return Localization::Tr("common.rate.hour", hourly[type]);
    default:
        return {};
    }
}

std::string GetCurrencyPriceToString(CurrencyType type, CustomDouble hourly) {
    if (type == CurrencyType::Energy) {
        const size_t worlds = Game::Player().GetUserModel().Worlds().size();
        hourly *= Game::SkinsConfigDatabase::CONVERT_FACTORY.at(worlds - 1)[type];
    }
    const std::string rate = GetCurrencyPriceToString(type, Game::CurrencyPriceModel(type, hourly));
    return rate.empty() ? rate : "+" + rate;
}

bool CheckInEventTime(TimeSpan span) {
    const DateTime start = DateTime::FromBinary(Game::Player().GetUserModel().EventStartTime());
    const TimeSpan since = Game::AppContext::UtcNow() - start;
    return since.TotalDays() <= span.TotalDays();
}

} // namespace Tavrelo::Framework::Util
