/*
 * Looks up a super plant's rate at a given collect level and turns rates into short texts. Rates
 * come in by the second and are converted to the unit that suits the currency before the number is
 * written.
 */
#include "collection/rules/VariationRates.h"

#include "state/rules/PlantConfigDatabase.h"

namespace Tavrelo::Game {
namespace {

// A rate with no enabled currency reads as 0.
std::string FirstRateText(const CurrencyRate& rate) {
    const auto types = rate.enabledCurrencyTypes();
    return CustomDouble(types.empty() ? 0 : rate[types.front()]->rateValue).ToString();
}

} // namespace

CurrencyRate VariationRates::GetVariationCurrencyRate(const PlantConfig& config, int variationCollectLevel,
                                                      int worldLevel) {
    return PlantConfigDatabase::GetVariationPlantCurrencyCurrentRate(variationCollectLevel, config.Order,
                                                                     worldLevel, config.WorldId);
}

std::string VariationRates::GetVariationCurrencyRateFriendlyString(const CurrencyRate& rate,
                                                                   CurrencyType type) {
    // The type chooses just the unit; the number is that of the rate's first enabled currency, so
    // the two should match. Energy at 0.5 a second gives 30/min.
    switch (type) {
    case CurrencyType::Energy:
        return fmt::format("{}/min", FirstRateText(CurrencyRate::ConvertRateFromSecondToMinute(rate)));
    case CurrencyType::Purplegem:
        return fmt::format("{}/hour", FirstRateText(CurrencyRate::ConvertRateFromSecondToHour(rate)));
    case CurrencyType::Ruby:
        return fmt::format("{}/day", FirstRateText(CurrencyRate::ConvertRateFromSecondToDay(rate)));
    default:
        return {};
    }
}

} // namespace Tavrelo::Game
