#include "collection/rules/VariationRates.h"

#include "framework/LocalizationService.h"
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
        return Localization::Tr("common.rate.minute",
                                FirstRateText(CurrencyRate::ConvertRateFromSecondToMinute(rate)));
    case CurrencyType::Purplegem:
        return Localization::Tr("common.rate.hour",
                                FirstRateText(CurrencyRate::ConvertRateFromSecondToHour(rate)));
    case CurrencyType::Ruby:
        return Localization::Tr("common.rate.day",
                                FirstRateText(CurrencyRate::ConvertRateFromSecondToDay(rate)));
    default:
        return {};
    }
}

} // namespace Tavrelo::Game
