#pragma once

#include "state/rules/CurrencyRate.h"

#include <string>

namespace Tavrelo::Game {

struct PlantConfig;

// What a super plant produces at a collect level, for the views that compare one level with the next.
namespace VariationRates {

// Includes the lab's bonus.
CurrencyRate GetVariationCurrencyRate(const PlantConfig& config, int variationCollectLevel, int worldLevel);

// Energy by the minute, purple gems by the hour, rubies by the day; empty for any other currency.
std::string GetVariationCurrencyRateFriendlyString(const CurrencyRate& rate, CurrencyType type);

} // namespace VariationRates
} // namespace Tavrelo::Game
