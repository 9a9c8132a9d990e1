/*
 * Builds the villagers of the ten worlds from one compact table and keeps them beside fixed number
 * tables for trips and prices. Each world gets two regular villagers, the second with a ruby
 * price, and one social villager. The social ones live in a list of their own, so a search by ID
 * covers the regular ones alone.
 */
#include "worlds/rules/VillagerConfigDatabase.h"

namespace Tavrelo::Game {
namespace {

struct VillageRow {
    const char* worldId;
    int firstNeededPlants;
    int secondNeededPlants;
    int secondRubyPrice;
    int socialNeededPlants;
};

// A row's position is its world order minus 1. The second villager needs as many plants as the
// first one of the next world, 36 after world_greenbelt for example; the last row repeats its own
// 177.
constexpr VillageRow VILLAGE_ROWS[] = {
    {"world_greenbelt", 22, 36, 200, 24}, {"world_desert", 36, 55, 400, 36},
    {"world_sea", 55, 74, 600, 55},       {"world_tropic", 74, 90, 800, 74},
    {"world_zoo", 90, 109, 1000, 90},     {"world_ice", 109, 125, 1200, 109},
    {"world_music", 125, 144, 1400, 125}, {"world_candy", 144, 160, 1700, 144},
    {"world_fire", 160, 177, 2000, 160},  {"world_witch", 177, 177, 2000, 177},
};

// The world order must be from 1 to 10, as it indexes VILLAGE_ROWS unchecked.
VillagerConfig MakeVillager(std::string id, int worldOrder, int neededPlants) {
    VillagerConfig villager;
    villager.configId = std::move(id);
    villager.level = worldOrder;
    // Pads to two digits, "bg_avatar_03" for world 3, while the IDs stay unpadded, as in
    // "villager.world3_01". All villagers of a world share the picture.
    villager.iconName = fmt::format("bg_avatar_{:02}", worldOrder);
    villager.neededUnlockPlantCount = neededPlants;
    villager.worldConfigId = VILLAGE_ROWS[worldOrder - 1].worldId;
    return villager;
}

std::vector<VillagerConfig> GetAllVillagerConfigs() {
    std::vector<VillagerConfig> villagers;
    for (int order = 1; order <= std::ssize(VILLAGE_ROWS); ++order) {
        const VillageRow& row = VILLAGE_ROWS[order - 1];
        villagers.push_back(
            MakeVillager(fmt::format("villager.world{}_01", order), order, row.firstNeededPlants));

        VillagerConfig second =
            MakeVillager(fmt::format("villager.world{}_02", order), order, row.secondNeededPlants);
        // MakeVillager leaves the purchase fields at their defaults, so the first villager has no
        // price.
        second.isNeedPurchaseUnlock = true;
        second.unlockPrice.Set(CurrencyType::Ruby, row.secondRubyPrice);
        villagers.push_back(std::move(second));
    }
    return villagers;
}

std::vector<VillagerConfig> GetSocialVillagerConfigs() {
    std::vector<VillagerConfig> villagers;
    for (int order = 1; order <= std::ssize(VILLAGE_ROWS); ++order) {
        villagers.push_back(MakeVillager(fmt::format("villager.social.world{}_01", order), order,
                                         VILLAGE_ROWS[order - 1].socialNeededPlants));
    }
    return villagers;
}

} // namespace

// clang-format off
const VillagerConfigDatabase::TripTable VillagerConfigDatabase::ingrediantMaps = {{
    {50, 1, 0, 0}, {100, 2, 1, 0}, {350, 2, 0, 1}, {350, 3, 1, 0}, {100, 3, 0, 1}, {40, 4, 1, 1},
    {10, 5, 1, 1}}};
// Differs from ingrediantMaps in the first number of the last two rows, 45 and 5 in place of 40
// and 10. In both tables the first column adds up to 1000.
const VillagerConfigDatabase::TripTable VillagerConfigDatabase::ingrediantMaps_2 = {{
    {50, 1, 0, 0}, {100, 2, 1, 0}, {350, 2, 0, 1}, {350, 3, 1, 0}, {100, 3, 0, 1}, {45, 4, 1, 1},
    {5, 5, 1, 1}}};
const std::array<VillagerTripTime, 7> VillagerConfigDatabase::returnTimeRange = {{
    {300, 300}, {900, 1800}, {2700, 4500}, {6300, 9000}, {12600, 14400}, {21600, 28800}, {21600, 28800}}};

const VillagerConfigDatabase::ByWorld VillagerConfigDatabase::worldCoefient =
    {180, 210, 240, 540, 585, 630, 1440, 1530, 1620, 1800};
const VillagerConfigDatabase::ByWorld VillagerConfigDatabase::worldConst =
    {3000, 3500, 4000, 6000, 6500, 7000, 8000, 8500, 9000, 10000};
// Equals worldConst from the fourth value on; the first three are 500 higher.
const VillagerConfigDatabase::ByWorld VillagerConfigDatabase::worldConst_china =
    {3500, 4000, 4500, 6000, 6500, 7000, 8000, 8500, 9000, 10000};
// Each value is ten times its counterpart in worldConst, and each in baseRecyclePrices a fifth of
// it. The code does not link them, so a change to one leaves the others as they are.
const VillagerConfigDatabase::ByWorld VillagerConfigDatabase::maxRepeat =
    {30000, 35000, 40000, 60000, 65000, 70000, 80000, 85000, 90000, 100000};
const VillagerConfigDatabase::ByWorld VillagerConfigDatabase::baseRecyclePrices =
    {600, 700, 800, 1200, 1300, 1400, 1600, 1700, 1800, 2000};

const std::vector<ExplorerTripRow> VillagerConfigDatabase::socialIngrediantMaps =
    {{95, 1, 600, 4800}, {5, 2, 3600, 7200}};
// The first column adds up to 100, as in socialIngrediantMaps.
const std::vector<ExplorerTripRow> VillagerConfigDatabase::systemIngrediantMaps =
    {{90, 1, 1200, 7200}, {7, 2, 5400, 7200}, {3, 3, 7200, 10800}};
const VillagerConfigDatabase::ByWorld VillagerConfigDatabase::friendCoefient =
    {16000, 18000, 21000, 31000, 35000, 37000, 42000, 46000, 50000, 56000};
const VillagerConfigDatabase::ByWorld VillagerConfigDatabase::systemCoefient =
    {20000, 24000, 27000, 40000, 44000, 47000, 54000, 58000, 63000, 70000};
const VillagerConfigDatabase::ByWorld VillagerConfigDatabase::socialSendTimesRewardPrices =
    {5000, 6000, 7000, 10000, 12000, 13000, 14000, 15000, 16000, 18000};
// clang-format on

VillagerConfigDatabase::VillagerConfigDatabase()
    : m_villagers(GetAllVillagerConfigs()), m_socialVillagers(GetSocialVillagerConfigs()) {}

// Null for an unknown ID and for those of social villagers.
const VillagerConfig* VillagerConfigDatabase::GetVillagerConfigByID(std::string_view id) const {
    const auto found = std::ranges::find(m_villagers, id, &VillagerConfig::configId);
    return found == m_villagers.end() ? nullptr : &*found;
}

// The level field holds the world order, which occurs once in this list but twice in m_villagers.
const VillagerConfig* VillagerConfigDatabase::GetSocialVillagerConfigByWorldOrder(int worldOrder) const {
    const auto found = std::ranges::find(m_socialVillagers, worldOrder, &VillagerConfig::level);
    return found == m_socialVillagers.end() ? nullptr : &*found;
}

} // namespace Tavrelo::Game
