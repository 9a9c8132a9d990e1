#include "state/rules/PlayerUtil.h"

#include "app/rules/AppContext.h"
#include "state/rules/Player.h"
#include "state/rules/UserContext.h"
#include "state/rules/UserModel.h"
#include "store/rules/SkinsConfigDatabase.h"

namespace Tavrelo::Framework::Util {

using Game::CurrencyType;
using Game::CustomDouble;

std::string GetCurrencyPriceToString(CurrencyType type, const Game::CurrencyPriceModel& hourly) {
    // A generator's sign reads alike in every language. Energy is the bare number, without a unit suffix,
    // to fifteen digits, so that a sum of fractions shows none of a double's noise.
    switch (type) {
    case CurrencyType::Purplegem:
        return hourly[type].ToString("{0:0.00}", true) + "/hour";
    case CurrencyType::Ruby:
        return CustomDouble(hourly[type] * 24).ToString() + "/day";
    case CurrencyType::Energy:
        return fmt::format("{:.15g}", double(hourly[type])) + "/hour";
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
