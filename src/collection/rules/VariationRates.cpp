#include "collection/rules/VariationRates.h"

#include "state/rules/PlantConfigDatabase.h"

namespace Tavrelo::Game {
namespace {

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
    switch (type) {
    case CurrencyType::Energy:
        return FirstRateText(CurrencyRate::ConvertRateFromSecondToMinute(rate)) + "/min";
    case CurrencyType::Purplegem:
        return FirstRateText(CurrencyRate::ConvertRateFromSecondToHour(rate)) + "/hour";
    case CurrencyType::Ruby:
        return FirstRateText(CurrencyRate::ConvertRateFromSecondToDay(rate)) + "/day";
    default:
        return {};
    }
}

} // namespace Tavrelo::Game
