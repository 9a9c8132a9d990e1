/*
 * Holds the fixed table of warehouse levels and answers room and prices from it. Room is worked
 * out anew on each call, since the player's lab bonus can change while the table does not.
 */
#include "collection/rules/WarehouseModelDatabase.h"

#include "lab/rules/LabPowerupEffectType.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {
namespace {

struct WarehouseLevelRow {
    int space;
    int energy;
    int rubies;
    int purpleGems;
};

// No upgrade is offered at the last level, whose price only fills the table.
constexpr WarehouseLevelRow WAREHOUSE_LEVELS[WarehouseModelDatabase::WAREHOUSE_MAX_LEVEL] = {
    {24, 10000, 0, 0},    {28, 50000, 0, 0},     {32, 100000, 0, 100},  {36, 200000, 0, 200},
    {40, 500000, 0, 400}, {44, 1000000, 0, 600}, {48, 5000000, 0, 900}, {52, 99999, 99999, 99999},
};

const WarehouseLevelRow& WarehouseLevel(int level) {
    // Levels count from 1, rows from 0. A level outside the table takes the nearest row: 0 reads
    // the first, 9 the last.
    return WAREHOUSE_LEVELS[std::clamp(level, 1, WarehouseModelDatabase::WAREHOUSE_MAX_LEVEL) - 1];
}

} // namespace

const WarehouseModelDatabase& WarehouseModelDatabase::Instance() {
    static const WarehouseModelDatabase s_instance;
    return s_instance;
}

int WarehouseModelDatabase::GetWareHouseMaxSpaceByLevel(int level) const {
    const float bonus =
        Player().GetPowerupEffectRewardFactorForType(LabPowerupEffectType::IncreaseCapacityOfStorage);
    // Fractions of a place are dropped: a bonus of 0.1 at level 2 gives 30.8, so 30 places.
    return static_cast<int>((1 + bonus) * static_cast<float>(WarehouseLevel(level).space));
}

int WarehouseModelDatabase::GetMaxRoom() const {
    return GetWareHouseMaxSpaceByLevel(WAREHOUSE_MAX_LEVEL);
}

CurrencyPriceModel WarehouseModelDatabase::UpgradeNeedsEnergy(int level) const {
    const WarehouseLevelRow& row = WarehouseLevel(level);
    return CurrencyPriceModel(row.energy, row.rubies, row.purpleGems);
}

} // namespace Tavrelo::Game
