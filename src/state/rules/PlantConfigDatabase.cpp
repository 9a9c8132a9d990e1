/*
 * Builds the plant table one world at a time and hands out pointers to its rows. Lookups go
 * through FindKinds, which on the first request for a world creates its normal and variation rows,
 * fills in their rates and keeps them in m_kindsByWorld. Fixed values are set once from
 * PlantFormulas, while rates also depend on the player and are recomputed in place by the update
 * methods. Callers hold pointers into the vectors, so after the build these must not be resized,
 * sorted or replaced.
 */
#include "state/rules/PlantConfigDatabase.h"

#include "app/rules/AppContext.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldModel.h"

#include <algorithm>
#include <array>

namespace Tavrelo::Game {
namespace {

// Serves for both families, since variation kinds reuse the orders of the normal ones. It is also
// the order of the withered kind, which comes last.
constexpr int KINDS_IN_A_WORLD = PlantConfigDatabase::NORMAL_PLANTS_COUNT_EACH_WORLD;

// By world level and plant order, the number of the kind's pictures and texts.
constexpr std::array<std::array<int, KINDS_IN_A_WORLD>, 10> RESOURCE_ORDERS{{
    {17, 12, 3, 9, 1, 15, 8, 7, 13, 5, 4, 2, 11, 6, 18, 16, 10, 14, 19, 20},
    {1, 19, 3, 4, 9, 13, 2, 8, 6, 7, 17, 16, 5, 15, 11, 10, 12, 18, 14, 20},
    {3, 1, 4, 2, 8, 9, 5, 10, 6, 7, 11, 19, 12, 18, 17, 16, 13, 14, 15, 20},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
    {2, 15, 16, 10, 9, 14, 4, 7, 11, 18, 5, 6, 17, 12, 13, 1, 19, 3, 8, 20},
    {1, 2, 3, 4, 5, 12, 19, 6, 7, 8, 9, 10, 11, 13, 17, 14, 15, 18, 16, 20},
    {2, 1, 13, 4, 5, 12, 3, 6, 7, 10, 15, 19, 14, 8, 16, 18, 17, 9, 11, 20},
    {5, 13, 14, 12, 19, 4, 7, 9, 6, 15, 11, 10, 8, 16, 1, 3, 2, 17, 18, 20},
    {18, 11, 16, 17, 12, 13, 8, 14, 1, 2, 6, 4, 9, 7, 15, 19, 3, 5, 10, 20},
    {13, 12, 8, 2, 4, 9, 15, 14, 3, 1, 11, 16, 7, 5, 10, 17, 18, 6, 19, 20},
}};

// Fills what both families have in common, so the normal and variation kinds of one order get the
// same ids. Orders count from 1. In a world of level 1, order 1 has resource order 17: its
// ConfigId ends in "_01" and its ResourceId in "_17".
PlantConfig MakeKind(const WorldConfig& world, int order) {
    PlantConfig kind;
    kind.ConfigId = PlantConfigDatabase::GeneratePlantConfigId(world.WorldShortName(), order);
    kind.Order = order;
    // Level and order both count from 1, hence the subtraction. A world level outside 1 to 10
    // makes at() throw, so a new world needs its own row in the table.
    kind.ResourceOrder = RESOURCE_ORDERS.at(world.Level - 1).at(order - 1);
    kind.ResourceId = PlantConfigDatabase::GeneratePlantConfigId(world.WorldShortName(), kind.ResourceOrder);
    kind.WorldId = world.Id;
    kind.WorldLevel = world.Level;
    return kind;
}

std::vector<PlantConfig> GetAllNormalPlantConfigsOfWorld_Internal(const WorldConfig& world) {
    std::vector<PlantConfig> kinds;
    for (int order = 1; order <= KINDS_IN_A_WORLD; ++order) {
        // The reference holds only until the next emplace_back, which may move the rows. Pointers
        // to rows may be given out only once the whole vector is built.
        PlantConfig& kind = kinds.emplace_back(MakeKind(world, order));
        const bool withered = order == KINDS_IN_A_WORLD;
        kind.PlantType = withered ? PlantType::WitheredPlant : PlantType::NormalPlant;
        // Three orders share a level: 1 to 3 give level 1, 4 to 6 give level 2, and 19 stands
        // alone at level 7. The price, grow time and store time below read this level, so it has
        // to be set first.
        kind.Level = withered ? 0 : (order + 2) / 3;
        kind.BaseOrderPrices.Set(CurrencyType::Energy,
                                 PlantFormulas::GetPlantBaseOrderPrice(kind.Level, world.Level));
        // The type must already be set: the withered kind has level 0, which the grow time table
        // does not hold, and its type is what bypasses that table.
        kind.BaseGrowTime =
            PlantFormulas::GetNormalPlantBaseGrowTime(kind.Level, world.Level, kind.PlantType);
        kind.MaxStoredActiveSeconds = PlantFormulas::GetNormalPlantMaxStoredActiveSeconds(kind.Level);
    }
    return kinds;
}

std::vector<PlantConfig> GetAllVariationPlantConfigsOfWorld_Internal(const WorldConfig& world) {
    std::vector<PlantConfig> kinds;
    for (int order = 1; order <= KINDS_IN_A_WORLD; ++order) {
        PlantConfig& kind = kinds.emplace_back(MakeKind(world, order));
        // Variation rows get no order price or base grow time and keep the defaults for both.
        // Their level is a rarity, not a step in the normal plants' levels.
        kind.PlantType = PlantType::VariationPlant;
        kind.Level = PlantFormulas::GetVariationPlantLevelByOrder(order);
        kind.MaxStoredActiveSeconds = PlantFormulas::GetVariationPlantMaxStoredActiveSeconds(order);
    }
    return kinds;
}

// Gives 0 when there is no player yet, the player lacks the world, or the kind is not among that
// world's variation plants. Rates computed that early stay as they are until an update method
// runs.
int PlayersCollectLevel(const PlantConfig& kind) {
    // A record that is still creating its first world asks for this table.
    if (!HasPlayer() || !Player().GetUserModel().m_Worlds) {
        return 0;
    }
    const auto world = Player().GetUserModel().FindWorldForId(kind.WorldId);
    if (!world) {
        return 0;
    }
    const auto found = world->VariationPlants.find(kind.Order);
    return found == world->VariationPlants.end() ? 0 : found->second->variationCollectLevel;
}

void UpdateVariationPlantConfigsCurrencyRateInWorld(std::vector<PlantConfig>& kinds) {
    for (PlantConfig& kind : kinds) {
        // Read afresh on each update, since the collect level lives in the player's record and not
        // in the row.
        const int collectLevel = PlayersCollectLevel(kind);
        kind.BaseCurrencyRate =
            PlantFormulas::GetVariationPlantCurrencyBaseRate(collectLevel, kind.Order, kind.WorldLevel);
        kind.CurrentCurrencyRate = PlantFormulas::GetVariationPlantCurrencyCurrentRate(
            collectLevel, kind.Order, kind.WorldLevel, kind.WorldId);
    }
}

void UpdateNormalPlantConfigsCurrencyRateInWorld(std::vector<PlantConfig>& kinds) {
    for (PlantConfig& kind : kinds) {
        kind.BaseCurrencyRate =
            PlantFormulas::GetPlantCurrencyBaseRate(kind.Order, kind.Level, kind.WorldLevel);
        kind.CurrentCurrencyRate =
            PlantFormulas::GetPlantCurrencyCurrentRate(kind.Order, kind.Level, kind.WorldLevel, kind.WorldId);
    }
}

// "plant_desert_07" belongs to "world_desert".
std::string WorldIdOfPlant(const std::string& plantConfigId) {
    const size_t start = plantConfigId.find('_');
    if (start == std::string::npos) {
        return {};
    }
    // Takes the first underscore and the text up to the second: here "_desert". With no second
    // underscore the count is too large and substr stops at the end of the string. Finding a kind
    // by id therefore needs a world short name without underscores and a world id of the form
    // "world_" plus that name.
    return "world" + plantConfigId.substr(start, plantConfigId.find('_', start + 1) - start);
}

} // namespace

PlantConfigList PlantConfigDatabase::GetAllNormalPlantConfigsOfWorld(const std::string& worldId) {
    return GetAllPlantConfigsOfWorld(worldId, false);
}

PlantConfigList PlantConfigDatabase::GetAllVariationPlantConfigsOfWorld(const std::string& worldId) {
    return GetAllPlantConfigsOfWorld(worldId, true);
}

PlantConfigList PlantConfigDatabase::GetAllPlantConfigsOfWorld(const std::string& worldId,
                                                               bool isVariationPlant) {
    PlantConfigList list;
    if (const WorldKinds* kinds = FindKinds(worldId)) {
        // Both branches are vectors of the same type, so the loop runs over the stored rows
        // themselves. Iterating over a copy would leave the list with dangling pointers.
        for (const PlantConfig& kind : isVariationPlant ? kinds->variation : kinds->normal) {
            list.push_back(&kind);
        }
    }
    return list;
}

const PlantConfig* PlantConfigDatabase::GetPlantConfigByID(const std::string& plantConfigId,
                                                           bool isVariationPlant) {
    // Index 0 holds normal kinds and index 1 variation kinds. They need separate maps because an
    // id alone does not tell the two families apart.
    auto& foundBefore = m_foundById[isVariationPlant];
    if (const auto known = foundBefore.find(plantConfigId); known != foundBefore.end()) {
        return known->second;
    }
    // Reading the world from the id means that at most this one world is built for the lookup.
    const WorldKinds* kinds = FindKinds(WorldIdOfPlant(plantConfigId));
    if (!kinds) {
        return nullptr;
    }
    const auto& family = isVariationPlant ? kinds->variation : kinds->normal;
    const auto found = std::ranges::find(family, plantConfigId, &PlantConfig::ConfigId);
    // Remembers the row and returns it in one expression. Misses are not remembered, so an unknown
    // id is looked up again each time.
    return found == family.end() ? nullptr : foundBefore[plantConfigId] = &*found;
}

const PlantConfig* PlantConfigDatabase::GetNormalPlantConfigByID(const std::string& plantConfigId) {
    return GetPlantConfigByID(plantConfigId, false);
}

const PlantConfig* PlantConfigDatabase::GetVariationPlantConfigByID(const std::string& plantConfigId) {
    return GetPlantConfigByID(plantConfigId, true);
}

std::string PlantConfigDatabase::GeneratePlantConfigId(const std::string& worldShortName, int plantOrder) {
    // An order of -1 stands for no plant and gives an empty id, as does an empty world name.
    if (worldShortName.empty() || plantOrder == -1) {
        return {};
    }
    return fmt::format("plant_{}_{:02}", worldShortName, plantOrder);
}

std::string PlantConfigDatabase::GetWithererPlantConfigIdInWorld(const std::string& worldId) {
    const WorldKinds* kinds = FindKinds(worldId);
    // Relies on the withered kind being the last normal row. back() is valid because a built world
    // has twenty of them.
    return kinds ? kinds->normal.back().ConfigId : std::string();
}

bool PlantConfigDatabase::IsWitheredPlant(const std::string& plantConfigId) {
    // Looks only among the normal kinds. The variation kind of order 20 shares its id with the
    // withered plant, so that id answers true whichever kind the caller has in mind.
    const PlantConfig* kind = GetNormalPlantConfigByID(plantConfigId);
    return kind && kind->PlantType == PlantType::WitheredPlant;
}

void PlantConfigDatabase::UpdatePlantConfigsCurrencyRateInWorld(const std::string& worldId) {
    if (WorldKinds* kinds = FindKinds(worldId)) {
        UpdateRates(*kinds);
    }
}

void PlantConfigDatabase::UpdateAllPlantConfigsCurrencyRates() {
    // Reaches only worlds already built; the others compute their rates when first asked for.
    for (auto& [worldId, kinds] : m_kindsByWorld) {
        UpdateRates(kinds);
    }
}

PlantConfigDatabase::WorldKinds* PlantConfigDatabase::FindKinds(const std::string& worldId) {
    if (const auto found = m_kindsByWorld.find(worldId); found != m_kindsByWorld.end()) {
        return &found->second;
    }
    const WorldConfig* world = AppContext::Instance().GetWorldConfigByID(worldId);
    if (!world) {
        return nullptr;
    }
    // The entry is created only after the world is known, so an unknown id leaves no empty entry
    // behind. A std::map does not move its entries when others are added, which keeps this
    // reference and earlier row pointers valid.
    WorldKinds& kinds = m_kindsByWorld[worldId];
    kinds.normal = GetAllNormalPlantConfigsOfWorld_Internal(*world);
    kinds.variation = GetAllVariationPlantConfigsOfWorld_Internal(*world);
    UpdateRates(kinds);
    return &kinds;
}

// Overwrites the two rate fields of each row and nothing else, which is why pointers held by
// callers see the new rates.
void PlantConfigDatabase::UpdateRates(WorldKinds& kinds) {
    UpdateVariationPlantConfigsCurrencyRateInWorld(kinds.variation);
    UpdateNormalPlantConfigsCurrencyRateInWorld(kinds.normal);
}

} // namespace Tavrelo::Game
