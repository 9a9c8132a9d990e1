/*
 * Holds the lab's fixed numbers and answers lookups in them. Power-up rows are expanded once, in
 * the constructor, into m_powerups, and the power-up lookups hand out pointers into that vector,
 * so these last as long as the database does. Flasks work differently: labIngrediantConfigs builds
 * them anew on each call and scales their research time by the player's current factor, and the
 * two flask lookups search that fresh list and return a copy. A flask's time can therefore differ
 * between two calls, while a power-up row stays as it was built.
 */
#include "lab/rules/LabConfigDatabase.h"

#include "engine/core/Lookup.h"
#include "framework/StaticRandom.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

namespace {

// Rarer power-ups have fewer levels, and use only the start of these.
constexpr std::array ITEMS_TO_LEAVE_LEVEL{2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
// Indexed by rarity - 1. A rarity with n levels takes n factors and n - 1 quantities, so 13 is the
// most that the tables here can feed; a larger number would read past their ends.
constexpr std::array LEVELS_BY_RARITY{13, 10, 8};

using FactorCurve = std::array<float, 13>;
// Each entry stays above -1, so 1 + factor stays positive. A common power-up ends at -0.78, a rare
// one at -0.68 and an epic one at the eighth entry, -0.60.
constexpr FactorCurve REDUCE{-0.10f, -0.19f, -0.28f, -0.36f, -0.43f, -0.49f, -0.55f,
                             -0.60f, -0.64f, -0.68f, -0.72f, -0.75f, -0.78f};
constexpr FactorCurve SMALL_INCREASE{0.05f, 0.10f, 0.15f, 0.20f, 0.25f, 0.30f, 0.35f,
                                     0.40f, 0.45f, 0.50f, 0.55f, 0.60f, 0.65f};
// A rare row ends at 1.0, which doubles the value, and an epic one at 0.8.
constexpr FactorCurve LARGE_INCREASE{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f,
                                     0.8f, 0.9f, 1.0f, 1.1f, 1.2f, 1.3f};

struct PowerupRow {
    int number;
    int icon;
    int rarity;
    LabPowerupEffectType effect;
    // Refers to one of the constant curves above, which outlive any row; a curve made on the spot
    // would leave copies of the row dangling.
    const FactorCurve& factors;
    const char* world = "";
};

// The number becomes part of the config id, which ties a player's record to its row, so
// renumbering a row would cut that record off. The icon is numbered separately: row 18 shows icon
// 13. Order counts too, because SetupInitLabPowerupModels adds missing records in this order and a
// search by effect without a world takes the first match.
std::vector<PowerupRow> PowerupRows() {
    using enum LabPowerupEffectType;
    constexpr int COMMON = LabPowerupConfig::COMMON;
    constexpr int RARE = LabPowerupConfig::RARE;
    constexpr int EPIC = LabPowerupConfig::EPIC;
    return {
        {1, 1, RARE, ReducePlantSynthesisingTime, REDUCE},
        {3, 3, RARE, ReduceWaitingTimeForNormalOrder, REDUCE},
        {4, 4, COMMON, IncreaseEnergyBonusForOrders, SMALL_INCREASE},
        {18, 13, COMMON, ReduceTimeToResearch, REDUCE},
        {56, 26, RARE, IncreasePlantEnergyRateWithWorld, SMALL_INCREASE, "world_greenbelt"},
        {57, 27, RARE, IncreasePlantEnergyRateWithWorld, SMALL_INCREASE, "world_desert"},
        {58, 28, RARE, IncreasePlantEnergyRateWithWorld, SMALL_INCREASE, "world_sea"},
        {59, 29, RARE, IncreasePlantEnergyRateWithWorld, SMALL_INCREASE, "world_tropic"},
        {60, 30, RARE, IncreasePlantEnergyRateWithWorld, SMALL_INCREASE, "world_zoo"},
        {61, 31, RARE, IncreasePlantEnergyRateWithWorld, SMALL_INCREASE, "world_ice"},
        {162, 40, RARE, IncreasePlantEnergyRateWithWorld, SMALL_INCREASE, "world_music"},
        {163, 41, RARE, IncreasePlantEnergyRateWithWorld, SMALL_INCREASE, "world_candy"},
        {164, 42, RARE, IncreasePlantEnergyRateWithWorld, SMALL_INCREASE, "world_fire"},
        {165, 43, RARE, IncreasePlantEnergyRateWithWorld, SMALL_INCREASE, "world_witch"},
        {16, 15, COMMON, IncreaseCapacityOfStorage, LARGE_INCREASE},
        {9, 16, COMMON, ReduceTimeToGrowPlants, REDUCE, "world_greenbelt"},
        {10, 17, COMMON, ReduceTimeToGrowPlants, REDUCE, "world_desert"},
        {11, 18, COMMON, ReduceTimeToGrowPlants, REDUCE, "world_sea"},
        {53, 19, COMMON, ReduceTimeToGrowPlants, REDUCE, "world_tropic"},
        {54, 20, COMMON, ReduceTimeToGrowPlants, REDUCE, "world_zoo"},
        {55, 21, COMMON, ReduceTimeToGrowPlants, REDUCE, "world_ice"},
        {156, 36, COMMON, ReduceTimeToGrowPlants, REDUCE, "world_music"},
        {157, 37, COMMON, ReduceTimeToGrowPlants, REDUCE, "world_candy"},
        {158, 38, COMMON, ReduceTimeToGrowPlants, REDUCE, "world_fire"},
        {159, 39, COMMON, ReduceTimeToGrowPlants, REDUCE, "world_witch"},
        {22, 14, EPIC, ReduceThePriceForUnlockingFoundPlants, REDUCE},
        {21, 23, RARE, GetMoreGemsWhenConvertFromSteps, LARGE_INCREASE},
        {20, 22, EPIC, IncreaseGemBonusForOrders, LARGE_INCREASE},
        {23, 24, EPIC, GetMoreRubiesWhenWatchADVideo, LARGE_INCREASE},
        {5, 25, EPIC, ReduceWaitingTimeForAdvanceOrder, REDUCE},
        {256, 12, RARE, ConvertMoreEnergyFromSteps, LARGE_INCREASE},
    };
}

LabPowerupConfig BuildPowerup(const PowerupRow& row) {
    // A rarity outside 1 to 3 throws here. An epic row gets 8 levels: the quantities 2 to 200,
    // seven of them, and the first eight factors of its curve.
    const int levels = LEVELS_BY_RARITY.at(row.rarity - 1);
    return {
        .configId = fmt::format("lab_powerup_{:02}", row.number),
        .effectType = row.effect,
        .effetcUserData = row.world,
        .level = row.rarity,
        .NeededQuantities = {ITEMS_TO_LEAVE_LEVEL.begin(), ITEMS_TO_LEAVE_LEVEL.begin() + levels - 1},
        .RewardQuantities = {row.factors.begin(), row.factors.begin() + levels},
        .iconName = fmt::format("icon_props_{:02}", row.icon),
    };
}

// Times here are the full ones, before the player's power-up. The third row, for example, lists 40
// common items in 2 parts, 6 rare and 1 epic in one part each, a 10% chance of 1 to 2 extra rare
// items, a 10% chance of one extra epic item, and exactly 5 of the third currency. Entries left
// out stay zero.
std::vector<LabIngrediantConfig> FlaskRows() {
    return {
        {
            .configId = "lab_ingrediant_01",
            .level = 1,
            .price = 10,
            .neededSeconds = 300,
            .powerupCountMap = {{{5, 2}, {}, {}}},
            .extraPowerupMap = {{{}, {0.05f, {1, 1}}, {}}},
        },
        {
            .configId = "lab_ingrediant_02",
            .level = 2,
            .price = 50,
            .neededSeconds = 3600,
            .powerupCountMap = {{{15, 2}, {2, 1}, {}}},
            .extraPowerupMap = {{{}, {0.05f, {1, 1}}, {0.1f, {1, 1}}}},
            .currencyCountMap = {{{}, {2, 3}, {}}},
        },
        {
            .configId = "lab_ingrediant_03",
            .level = 3,
            .price = 200,
            .neededSeconds = 21600,
            .powerupCountMap = {{{40, 2}, {6, 1}, {1, 1}}},
            .extraPowerupMap = {{{}, {0.1f, {1, 2}}, {0.1f, {1, 1}}}},
            .currencyCountMap = {{{}, {}, {5, 5}}},
        },
        {
            .configId = "lab_ingrediant_04",
            .level = 4,
            .price = 500,
            .neededSeconds = 129600,
            .powerupCountMap = {{{100, 2}, {17, 2}, {3, 2}}},
            .extraPowerupMap = {{{}, {0.1f, {3, 4}}, {0.1f, {1, 2}}}},
            .currencyCountMap = {{{}, {}, {20, 25}}},
        },
    };
}

} // namespace

LabConfigDatabase::LabConfigDatabase() {
    for (const PowerupRow& row : PowerupRows()) {
        m_powerups.push_back(BuildPowerup(row));
    }
}

std::vector<LabIngrediantConfig> LabConfigDatabase::labIngrediantConfigs() const {
    // Zero or negative, since this effect uses the REDUCE curve; zero leaves the times as listed.
    const float factor =
        Player().GetPowerupEffectRewardFactorForType(LabPowerupEffectType::ReduceTimeToResearch);
    std::vector<LabIngrediantConfig> flasks = FlaskRows();
    for (LabIngrediantConfig& flask : flasks) {
        // At factor -0.75 a flask of 3600 seconds takes 0.25 * 3600 = 900. The cast drops any
        // fraction of a second.
        flask.neededSeconds = static_cast<int>((1.0f + factor) * static_cast<float>(flask.neededSeconds));
    }
    return flasks;
}

std::optional<LabIngrediantConfig>
LabConfigDatabase::GetLabIngrediantConfigByConfigID(const std::string& configId) const {
    const std::vector<LabIngrediantConfig> flasks = labIngrediantConfigs();
    const LabIngrediantConfig* flask = FindRow(flasks, &LabIngrediantConfig::configId, configId);
    // The row found lies in the local list, which dies on return, so the caller gets a copy and
    // not a pointer.
    return flask ? std::optional(*flask) : std::nullopt;
}

// Levels run from 1 to 4, one flask each; any other level gives an empty result.
std::optional<LabIngrediantConfig> LabConfigDatabase::GetLabIngrediantConfigByLevel(int level) const {
    const std::vector<LabIngrediantConfig> flasks = labIngrediantConfigs();
    const LabIngrediantConfig* flask = FindRow(flasks, &LabIngrediantConfig::level, level);
    return flask ? std::optional(*flask) : std::nullopt;
}

const LabPowerupConfig* LabConfigDatabase::GetLabPowerupConfigByConfigID(const std::string& configId) const {
    return FindRow(m_powerups, &LabPowerupConfig::configId, configId);
}

const LabPowerupConfig* LabConfigDatabase::GetLabPowerupConfigByConfigType(LabPowerupEffectType type,
                                                                           const std::string& worldId) const {
    for (const LabPowerupConfig& powerup : m_powerups) {
        // The world must match exactly, so an effect that exists only per world is not found with
        // an empty id. LabPowerupRules::GetPowerupModelByType differs: there an empty id matches
        // any world.
        if (powerup.effectType == type && powerup.effetcUserData == worldId) {
            return &powerup;
        }
    }
    return nullptr;
}

const LabPowerupConfig*
LabConfigDatabase::GetRandomPowerupConfigWithLevel(int rarity,
                                                   const std::vector<std::string>& excluded) const {
    std::vector<const LabPowerupConfig*> candidates;
    for (const LabPowerupConfig& powerup : m_powerups) {
        // The config's level is its rarity here, and the excluded list holds config ids.
        if (powerup.level == rarity && std::ranges::count(excluded, powerup.configId) == 0) {
            candidates.push_back(&powerup);
        }
    }
    // Reached, for example, when the four epic ids are all excluded. Without this check the draw
    // below would index an empty list.
    if (candidates.empty()) {
        return nullptr;
    }
    // The size is passed as the upper bound, so the index counts on Next never returning it.
    return candidates[StaticRandom::Next(0, static_cast<int>(candidates.size()))];
}

} // namespace Tavrelo::Game
