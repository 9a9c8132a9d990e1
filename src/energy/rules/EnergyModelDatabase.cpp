/*
 * Answers what the steps container holds and costs at each level, what its steps can buy, and how
 * far the current player's plants have come. The levels and the offers are fixed numbers, made
 * once and shared. The efficiency and the gift factor are worked out on each call from the current
 * player's plants and worlds, so they need a player and follow every change of plants.
 */
#include "energy/rules/EnergyModelDatabase.h"

#include "app/rules/AppContext.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {
namespace {

struct ContainerLevelRow {
    int maxSteps;
    int energy;
    int rubies;
    int purpleGems;
};

// No upgrade is offered at the last level, whose price only fills the table.
constexpr ContainerLevelRow CONTAINER_LEVELS[EnergyModelDatabase::MAX_STEPS_COLLECTION_LEVEL] = {
    {10000, 10000, 0, 0},
    {20000, 50000, 0, 20},
    {30000, 100000, 0, 50},
    {40000, 500000, 0, 100},
    {50000, 9999999, 9999999, 9999999},
};

constexpr int PLANT_LEVELS_EACH_WORLD = 6;
constexpr float FACTOR_EACH_PLANT_LEVEL = 0.25f;

const ContainerLevelRow& ContainerLevel(int level) {
    // Levels count from 1 and rows from 0. A level out of range takes the nearest row: 0 reads the
    // first, 9 the fifth.
    return CONTAINER_LEVELS[std::clamp(level, 1, EnergyModelDatabase::MAX_STEPS_COLLECTION_LEVEL) - 1];
}

// Among the possessed and the locked kinds that are not withered. Of two worlds the later wins a tie.
const PlantConfig* FindKindOfHighestOrder() {
    PlantConfigDatabase& kinds = AppContext::Instance().GetPlantConfigDatabase();
    // Stays null when no world holds a kind that counts, as when all are withered; callers must
    // check.
    const PlantConfig* highest = nullptr;
    for (const WorldPtr& world : Player().GetUserModel().Worlds()) {
        for (const PlantConfig* kind : kinds.GetAllNormalPlantConfigsOfWorld(world->ConfigId)) {
            const bool counts =
                world->IsPlantsContainsByThisWorld(kind->ConfigId) && !kinds.IsWitheredPlant(kind->ConfigId);
            if (counts && (!highest || kind->Order >= highest->Order)) {
                highest = kind;
            }
        }
    }
    return highest;
}

} // namespace

const EnergyModelDatabase& EnergyModelDatabase::Instance() {
    static const EnergyModelDatabase s_instance;
    return s_instance;
}

EnergyModelDatabase::EnergyModelDatabase() {
    using enum ProductionType;
    // An energy offer is worth seconds of production: 250 steps buy 86400 seconds, which is one
    // day, and 3000 steps buy 1036800 seconds, which is twelve. The other offers pay the amount as
    // it stands, so 1000 steps buy 10 purple gems.
    m_Configs = {
        {Energy, 250, 86400, 1, "energy.item.energy", "icon_energy"},
        {PurpleGem, 1000, 10, 1, "energy.item.purplegem", "icon_purplegem"},
        {Energy, 3000, 1036800, 1, "energy.item.energy", "icon_energy2_energy"},
        {Energy, 10000, 3456000, 1, "energy.item.energy", "icon_energy3_energy"},
        {PurpleGem, 10000, 100, 1, "energy.item.purplegem", "icon_purplegem"},
        {Diamond, 10000, 30, 1, "energy.item.ruby", "icon_diamond"},
        {Energy, 20000, 7948800, 1, "energy.item.energy", "icon_energy3_energy"},
        {PurpleGem, 20000, 230, 1, "energy.item.purplegem", "icon_purplegem2_energy"},
        {Diamond, 20000, 70, 1, "energy.item.ruby", "icon_gem2_energy"},
        {Energy, 30000, 13711680, 1, "energy.item.energy", "icon_energy3_energy"},
        {PurpleGem, 30000, 400, 1, "energy.item.purplegem", "icon_purplegem3_energy"},
        {Diamond, 30000, 120, 1, "energy.item.ruby", "icon_gem3_energy"},
    };
}

CustomDouble EnergyModelDatabase::GetMaxStepsValueByLevel(int level) const {
    return ContainerLevel(level).maxSteps;
}

CustomDouble EnergyModelDatabase::GetMaxSteps() const {
    return GetMaxStepsValueByLevel(MAX_STEPS_COLLECTION_LEVEL);
}

CurrencyPriceModel EnergyModelDatabase::GetNeedsEnergy(int level) const {
    // The row is that of the level being left: going from level 2 to 3 costs 50000 energy and 20
    // purple gems.
    const ContainerLevelRow& row = ContainerLevel(level);
    return CurrencyPriceModel(row.energy, row.rubies, row.purpleGems);
}

float EnergyModelDatabase::GetMaxLevelPlantsEfficiency() const {
    float best = 0;
    for (const PlantConfig* kind : Player().GetAllPossessedPlantConfigs()) {
        // Kinds without an energy rate are passed over; if none has one, the result is 0.
        if (const std::optional<Rate> rate = kind->BaseCurrencyRate[CurrencyType::Energy]) {
            best = std::max(best, rate->rateValue);
        }
    }
    return best;
}

float EnergyModelDatabase::GetFactor(ProductionType type) const {
    if (type != ProductionType::Energy) {
        return 1;
    }
    const PlantConfig* kind = FindKindOfHighestOrder();
    if (!kind) {
        // Without a kind that counts, the factor is that of plant level 1.
        return FACTOR_EACH_PLANT_LEVEL;
    }
    // A kind was found above, so there is at least one world and back() is valid.
    const int worldLevel = Player().GetUserModel().Worlds().back()->GetWorldConfig()->Level;
    // Each world level is worth six plant levels. A kind of level 3, with the last world at level
    // 2, gives 3 + 6 * 1 = 9 and a factor of 9 * 0.25 = 2.25. The lower bound of 1 below keeps a
    // gift from shrinking to nothing.
    const int plantLevel = kind->Level + PLANT_LEVELS_EACH_WORLD * (worldLevel - 1);
    return static_cast<float>(std::max(plantLevel, 1)) * FACTOR_EACH_PLANT_LEVEL;
}

} // namespace Tavrelo::Game
