/*
 * Derives display and production values from one row of the plant table: text and picture keys,
 * storage caps, rates over longer periods and growth times. The methods change nothing in the row;
 * PlantConfigDatabase fills it and later rewrites its rates. Texts and pictures go by ResourceId,
 * not ConfigId. Caps and converted rates start from CurrentCurrencyRate, so they reflect the lab's
 * factor as of the last rate update.
 */
#include "state/rules/PlantConfig.h"

#include "framework/LocalizationService.h"
#include "framework/Namespaces.h"

#include <cmath>

namespace Tavrelo::Game {

std::string PlantConfig::Name() const {
    return TrName(ResourceId + ".name");
}

std::string PlantConfig::Story() const {
    return Tr(ResourceId + ".story");
}

std::string PlantConfig::DefaultIconName() const {
    return ResourceId + "_st1_normal";
}

PlantImageViewModel PlantConfig::GetPlantImageViewModel(int growthStage,
                                                        EnumPlantEmotionType emotionType) const {
    return {.plantResourceId = ResourceId,
            .plantGrowthStage = growthStage,
            .plantEmotionType = emotionType,
            .worldLevel = WorldLevel,
            .plantResourceOrder = ResourceOrder};
}

PlantCellSlotBaseStyle PlantConfig::GetCellSlotBaseStyleByLevel(int level) {
    switch (level) {
    case 1:
        return PlantCellSlotBaseStyle::Variation_Common;
    case 2:
        return PlantCellSlotBaseStyle::Variation_Rare;
    default:
        // Any level other than 1 or 2 lands here, not just 3.
        return PlantCellSlotBaseStyle::Variation_Epic;
    }
}

CustomDouble PlantConfig::GetMaxCurrencyLimit(CurrencyType currencyType) const {
    return GetMaxCurrencyLimit(CurrentCurrencyRate[currencyType]);
}

CustomDouble PlantConfig::GetMaxCurrencyLimit(const std::optional<Rate>& rate) const {
    if (!rate) {
        // A currency this kind has no rate for has a cap of zero.
        return 0;
    }
    // The rate is an amount per rateUnit seconds: 10800 seconds at 1 per 3600 gives a cap of 3.
    return std::nearbyint(MaxStoredActiveSeconds * (rate->rateValue / rate->rateUnit));
}

std::string PlantConfig::MaxStoredDesc() const {
    const auto total = static_cast<int>(MaxStoredActiveSeconds);
    // Only the hours of the day show: a cap of a whole day reads "0h".
    std::string time = fmt::format("{}h", total / 3600 % 24);
    // Zero parts after the hours are left out: 23400 seconds reads "6h30m", 21600 reads "6h".
    if (const int minutes = total / 60 % 60; minutes > 0) {
        time += fmt::format("{}m", minutes);
    }
    if (const int seconds = total % 60; seconds > 0) {
        time += fmt::format("{}s", seconds);
    }
    return fmt::format("{} ( {} )", GetMaxCurrencyLimit(CurrencyType::Energy).ToString(), time);
}

CurrencyRate PlantConfig::GetCurrencyCurrentRateEachMinute() const {
    return CurrencyRate::ConvertRateFromSecondToMinute(CurrentCurrencyRate);
}

CurrencyRate PlantConfig::GetCurrencyCurrentRateEachHour() const {
    return CurrencyRate::ConvertRateFromSecondToHour(CurrentCurrencyRate);
}

CurrencyRate PlantConfig::GetCurrencyCurrentRateEachDay() const {
    return CurrencyRate::ConvertRateFromSecondToDay(CurrentCurrencyRate);
}

int PlantConfig::GrowTimeForStage(int growthStage) const {
    // The factor is 1 for every stage, so all stages take BaseGrowTime.
    return BaseGrowTime * GrowTimeFactorForStage(growthStage);
}

int PlantConfig::GrowTimeFactorForStage(int) {
    return 1;
}

float PlantConfig::SoldPriceFactorForStage(int growthStage) {
    return growthStage == 2 ? 1.5f : 1.0f;
}

} // namespace Tavrelo::Game
