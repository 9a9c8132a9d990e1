/*
 * Works out the texts and numbers of the plant book from the configs, the player's worlds and the
 * lab. A plant's figures are built by KnownFigures from two rates, one without and one with the
 * lab's share, once the plant counts as known; until then the defaults of Figures stand and just
 * the currency is filled in. The lab bonuses of a world come from LabBonusOf, which differs
 * between growth and energy by the effect asked for.
 */
#include "collection/rules/BookEntries.h"

#include "app/rules/AppContext.h"
#include "collection/rules/VariationRates.h"
#include "lab/rules/LabConfigDatabase.h"
#include "lab/rules/LabPowerupModel.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldModel.h"

#include <cmath>

namespace Tavrelo::Game {

namespace {

// A rate with no enabled currency counts as energy, so the figures have a currency in every case.
CurrencyType FirstCurrencyOf(const CurrencyRate& rate) {
    const std::vector<CurrencyType> currencies = rate.enabledCurrencyTypes();
    return currencies.empty() ? CurrencyType::Energy : currencies.front();
}

// Gives 0 when the rate has no energy. A rate of 0.5 a second comes out as 30.
float EnergyEachMinute(const CurrencyRate& rate) {
    return CurrencyRate::ConvertRateFromSecondToMinute(rate)[CurrencyType::Energy].value_or(Rate()).rateValue;
}

// Rubies are counted in days and other currencies in hours: 86400 seconds are 1 day for rubies and
// 24 hours for energy.
std::string TimeToFill(const PlantConfig& kind, CurrencyType currency) {
    const bool inDays = currency == CurrencyType::Ruby;
    const CustomDouble span = kind.MaxStoredActiveSeconds / (inDays ? 86400 : 3600);
    const std::string amount = span.ToString("{0:0.00}", true);
    return inDays ? fmt::format("({} days)", amount) : fmt::format("({} hours)", amount);
}

BookEntries::Figures KnownFigures(const PlantConfig& kind, const CurrencyRate& base,
                                  const CurrencyRate& current) {
    const CurrencyType currency = FirstCurrencyOf(current);
    // Just energy is compared. With 30 a minute at base and 36 now, the addition reads [+6/min]; a
    // plant that makes no energy gets 0 here and so an empty text.
    const float fromLab = EnergyEachMinute(current) - EnergyEachMinute(base);
    return {.currency = currency,
            .rate = VariationRates::GetVariationCurrencyRateFriendlyString(base, currency),
            .rateAddition = fromLab == 0 ? "" : fmt::format("[+{}/min]", CustomDouble(fromLab).ToString()),
            .capacity = kind.GetMaxCurrencyLimit(current[currency]).ToString(),
            .capacityAddition = TimeToFill(kind, currency)};
}

// The percentage is rounded away from zero.
BookEntries::LabBonus LabBonusOf(LabPowerupEffectType effect, const std::string& worldId) {
    const LabPowerupConfig& powerup =
        *AppContext::Instance().labConfigDatabase().GetLabPowerupConfigByConfigType(effect, worldId);
    const auto owned = Player().GetPowerupModelByType(effect, worldId);
    // Without the power-up the factor is 0. A factor of 0.125 shows as 13, and -0.125 as -13.
    const float percent = (owned ? owned->GetCurrentRewardFactor() : 0) * 100;
    return {powerup.Name(), powerup.Desc(),
            static_cast<int>(percent < 0 ? std::floor(percent) : std::ceil(percent))};
}

} // namespace

bool BookEntries::IsFound(const std::string& plantConfigId) {
    return Player().HasPossessedThisPlant(plantConfigId) ||
           Player().HasSynthesisedButUnlockedThisPlant(plantConfigId);
}

bool BookEntries::IsPictured(const std::string& plantConfigId) {
    return IsFound(plantConfigId) || Player().HasCollectedThisSuperPlant(plantConfigId);
}

// False as well when the player does not have the plant's world.
bool BookEntries::GrowsInItsWorld(const PlantConfig& kind) {
    const WorldPtr world = Player().GetWorldModelForId(kind.WorldId);
    return world && world->IsPlantsContainsByThisWorld(kind.ConfigId) &&
           !world->IsProcessedPlantsLocked(kind.ConfigId);
}

BookEntries::Figures BookEntries::FiguresOfPlant(const PlantConfig& kind) {
    if (!GrowsInItsWorld(kind)) {
        return {.currency = FirstCurrencyOf(kind.CurrentCurrencyRate)};
    }
    return KnownFigures(kind, kind.BaseCurrencyRate, kind.CurrentCurrencyRate);
}

// No value means that the world or the stored plant is missing. That differs from level 0, which
// is a stored plant whose first level is still to be reached.
std::optional<int> BookEntries::CollectLevelOf(const PlantConfig& superKind) {
    const WorldPtr world = Player().GetWorldModelForId(superKind.WorldId);
    const PlantPtr plant = world ? world->GetVariationPlant(superKind.Order) : nullptr;
    return plant ? std::optional(plant->variationCollectLevel) : std::nullopt;
}

BookEntries::Figures BookEntries::FiguresOfSuperPlant(const PlantConfig& superKind) {
    const std::optional<int> level = CollectLevelOf(superKind);
    if (!level) {
        return {.currency = FirstCurrencyOf(superKind.CurrentCurrencyRate)};
    }
    // Both rates are taken at the same collect level, so their difference is the lab's share and
    // not the gain of a level.
    return KnownFigures(
        superKind,
        PlantConfigDatabase::GetVariationPlantCurrencyBaseRate(*level, superKind.Order, superKind.WorldLevel),
        VariationRates::GetVariationCurrencyRate(superKind, *level, superKind.WorldLevel));
}

BookEntries::LabBonus BookEntries::GrowthBonusOf(const std::string& worldId) {
    return LabBonusOf(LabPowerupEffectType::ReduceTimeToGrowPlants, worldId);
}

BookEntries::LabBonus BookEntries::EnergyBonusOf(const std::string& worldId) {
    return LabBonusOf(LabPowerupEffectType::IncreasePlantEnergyRateWithWorld, worldId);
}

} // namespace Tavrelo::Game
