#pragma once

#include "state/rules/CurrencyPriceModel.h"
#include "state/rules/CurrencyRate.h"
#include "state/rules/PlantCellSlotBaseStyle.h"
#include "state/rules/PlantImageViewModel.h"

#include <optional>
#include <string>

namespace Tavrelo::Game {

// One kind of plant: a row of the plant table. A normal kind and its variation ("super") kind share an id.
struct PlantConfig {
    std::string ConfigId;
    // Names the kind's pictures and texts, which are not numbered in the order of discovery.
    std::string ResourceId;
    Game::PlantType PlantType = Game::PlantType::NormalPlant;
    int Order = 0;
    int ResourceOrder = 0;
    // 1 to 7, or 0 for the withered plant. For a variation kind, its rarity from 1 to 3.
    int Level = 0;
    CurrencyPriceModel BaseOrderPrices;
    // Production before and after the lab's factor.
    CurrencyRate BaseCurrencyRate;
    CurrencyRate CurrentCurrencyRate;
    double MaxStoredActiveSeconds = 0;
    int BaseGrowTime = 0;
    std::string WorldId;
    int WorldLevel = 0;

    // Texts and pictures
    std::string Name() const;
    std::string Story() const;
    std::string DefaultIconName() const;
    PlantImageViewModel GetPlantImageViewModel(int growthStage, EnumPlantEmotionType emotionType) const;
    static PlantCellSlotBaseStyle GetCellSlotBaseStyleByLevel(int level);

    // Production
    CustomDouble GetMaxCurrencyLimit(CurrencyType currencyType) const;
    CustomDouble GetMaxCurrencyLimit(const std::optional<Rate>& rate) const;
    std::string MaxStoredDesc() const;
    CurrencyRate GetCurrencyCurrentRateEachMinute() const;
    CurrencyRate GetCurrencyCurrentRateEachHour() const;
    CurrencyRate GetCurrencyCurrentRateEachDay() const;

    // Growth
    int GrowTimeForStage(int growthStage) const;
    static int GrowTimeFactorForStage(int growthStage);
    static float SoldPriceFactorForStage(int growthStage);

    // What it costs the current player to unlock this kind, and the terms of that price.
    CurrencyPriceModel UnlockPrice() const;
    int UnlockPriceEnergy() const;
    int UnlockPricePurplegem() const;
    int GetUnlockTimeFactor() const;
    int GetSlotFactor() const;
    int GetEnergyGeneratorFactor() const;
    int GetOrderUnitRewardEnergyFactor() const;
    int GetOrderRewardEnergyFactor() const;
};

} // namespace Tavrelo::Game
