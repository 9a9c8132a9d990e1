/*
 * Holds the fixed table of seed bag kinds and finds a kind by its ID or by level and world. The
 * constructor fills the table once, and the lookups hand out pointers into it, which stay good as
 * long as the database lives. SeedBagRules draws from these rows by adding up their chances, so
 * the numbers in a row have to fit together. Icon names are built from level and world order
 * alone, without a look at the table.
 */
#include "worlds/rules/SeedBagIngrediantConfigDatabase.h"

namespace Tavrelo::Game {

// The position is what ties a name to its world: world 1 reads entry 0 and world 10 entry 9, so a
// new name belongs at the end.
const std::array<std::string, 10> SeedBagIngrediantConfigDatabase::worldIngrediantIconName = {
    "icon_seed_grassland", "icon_seed_desert", "icon_seed_sea",   "icon_seed_tropic", "icon_seed_zoo",
    "icon_seed_ice",       "icon_seed_music",  "icon_seed_candy", "icon_seed_fire",   "icon_seed_witch"};

namespace {

// The six group chances of each row add up to 100, as in 5 + 10 + 20 + 63 + 1 + 1. A smaller total
// would leave high draws without a group, which ends the drawing of chips early, and a larger one
// would push the last groups out of reach. Each map needs all the keys 1 to 6 for the same reason.
// The currency chances may add up to less: with 40, 1 and 1, a draw of 42 or more gives no
// currency.
std::vector<SeedBagIngrediantConfig> GetAllSeedBagIngrediantConfigs() {
    // The two world lists share no world, and each is paired once with every level from 1 to 5.
    // The ten rows thus cover 50 pairs of level and world, and no pair matches two rows.
    const std::vector<int> earlyWorlds = {1, 2};
    const std::vector<int> laterWorlds = {3, 4, 5, 6, 7, 8, 9, 10};
    // Shared by both level-1 kinds, which differ in their energy range and chance but not in their
    // plants. Group 4 carries 63 of the 100 points and has three orders, so 3, 6 and 9 get about
    // 21 points each from it. Orders 15 to 18 stand in no group, so a level-1 bag cannot yield
    // them.
    const std::map<int, std::vector<int>> smallestGroups = {{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                                                            {2, {1, 3, 4, 6, 7, 9, 10, 12}},
                                                            {3, {2, 3, 5, 6, 8, 9, 11, 12}},
                                                            {4, {3, 6, 9}},
                                                            {5, {3, 6, 9, 12, 13, 14, 19, 20}},
                                                            {6, {3, 5, 6, 8, 9, 11, 12, 19, 20}}};
    // Shared by both level-5 kinds. Group 5 weighs 60 and holds six orders, about 10 points for
    // each of 13 to 18. Orders 19 and 20 come from group 6 alone.
    const std::map<int, std::vector<int>> largestGroups = {{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                                                           {2, {1, 2, 4, 5, 13, 14, 15, 18}},
                                                           {3, {7, 8, 10, 11, 16, 17}},
                                                           {4, {3, 6, 9, 12, 13, 14, 17, 18}},
                                                           {5, {13, 14, 15, 16, 17, 18}},
                                                           {6, {5, 8, 11, 13, 14, 15, 17, 18, 19, 20}}};

    // The currency of a level-5 bag comes from the player's best plant, not from this table.
    return {
        {.configId = "seedBag_ingrediant_01",
         .level = 1,
         .plantPathBagDistribution = {5, 10, 20, 63, 1, 1},
         .randomPickRange = 2,
         .plantPathCountMap = smallestGroups,
         .fixedPlantPathCountList = {1, 2},
         .fixedPlantCount = 0,
         .currencyCountMap = {{{30, 100, 600}, {}, {}}},
         .plantPathCount = 1,
         .belongWorldList = earlyWorlds},
        {.configId = "seedBag_ingrediant_02",
         .level = 2,
         .plantPathBagDistribution = {40, 15, 10, 7, 5, 23},
         .randomPickRange = 2,
         .plantPathCountMap = {{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                               {2, {1, 2, 4, 5, 7, 8, 10, 11}},
                               {3, {3, 6, 9, 12, 13, 14}},
                               {4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 20}},
                               {5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 19, 20}},
                               {6, {1, 4, 8, 11, 12, 19, 20}}},
         .fixedPlantPathCountList = {1, 2},
         .fixedPlantCount = 1,
         .currencyCountMap = {{{40, 100, 1000}, {1, 1, 1}, {1, 1, 1}}},
         .plantPathCount = 3,
         .belongWorldList = earlyWorlds},
        {.configId = "seedBag_ingrediant_03",
         .level = 3,
         .plantPathBagDistribution = {25, 15, 10, 10, 18, 22},
         .randomPickRange = 3,
         .plantPathCountMap = {{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                               {2, {1, 2, 4, 5}},
                               {3, {1, 2, 4, 5, 7, 8, 10, 11, 17, 18, 19}},
                               {4, {3, 6, 9, 12, 13, 14, 15, 16}},
                               {5, {1, 8, 13, 14}},
                               {6, {7, 11, 19, 20}}},
         .fixedPlantPathCountList = {1, 2},
         .fixedPlantCount = 1,
         .currencyCountMap = {{{50, 1000, 6000}, {5, 2, 6}, {5, 2, 3}}},
         .plantPathCount = 5,
         .belongWorldList = earlyWorlds},
        {.configId = "seedBag_ingrediant_04",
         .level = 4,
         .plantPathBagDistribution = {10, 5, 5, 7, 40, 33},
         .randomPickRange = 7,
         .plantPathCountMap = {{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18}},
                               {2, {1, 2, 4, 5, 17}},
                               {3, {7, 8, 10, 11, 18}},
                               {4, {3, 6, 9, 12, 13, 14, 15, 16}},
                               {5, {13, 14, 13, 14, 15, 16}},
                               {6, {15, 16, 19, 20}}},
         .fixedPlantPathCountList = {1, 15, 16},
         .fixedPlantCount = 1,
         .currencyCountMap = {{{50, 5000, 15000}, {10, 3, 8}, {10, 3, 5}}},
         .plantPathCount = 7,
         .belongWorldList = earlyWorlds},
        {.configId = "seedBag_ingrediant_05",
         .level = 5,
         .plantPathBagDistribution = {5, 5, 5, 5, 60, 20},
         .randomPickRange = 11,
         .plantPathCountMap = largestGroups,
         .fixedPlantPathCountList = {17, 18, 13, 14, 15},
         .fixedPlantCount = 2,
         .currencyCountMap = {},
         .plantPathCount = 9,
         .belongWorldList = earlyWorlds},
        {.configId = "seedBag_ingrediant_06",
         .level = 1,
         .plantPathBagDistribution = {5, 10, 20, 63, 1, 1},
         .randomPickRange = 2,
         .plantPathCountMap = smallestGroups,
         .fixedPlantPathCountList = {1, 2},
         .fixedPlantCount = 0,
         .currencyCountMap = {{{50, 100, 500}, {}, {}}},
         .plantPathCount = 1,
         .belongWorldList = laterWorlds},
        {.configId = "seedBag_ingrediant_07",
         .level = 2,
         .plantPathBagDistribution = {40, 15, 10, 10, 5, 20},
         .randomPickRange = 2,
         .plantPathCountMap = {{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                               {2, {1, 2, 4, 5, 7, 8, 10, 11}},
                               {3, {3, 6, 9, 12, 13, 14}},
                               {4, {1, 2, 4, 5, 7, 8, 10, 11, 20}},
                               {5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 19, 20}},
                               {6, {1, 4, 8, 11, 12, 19, 20}}},
         .fixedPlantPathCountList = {1, 2},
         .fixedPlantCount = 1,
         .currencyCountMap = {{{50, 300, 1000}, {1, 1, 1}, {1, 1, 3}}},
         .plantPathCount = 3,
         .belongWorldList = laterWorlds},
        {.configId = "seedBag_ingrediant_08",
         .level = 3,
         .plantPathBagDistribution = {25, 15, 10, 10, 18, 22},
         .randomPickRange = 3,
         .plantPathCountMap = {{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                               {2, {1, 2, 4, 5}},
                               {3, {7, 8, 10, 11}},
                               {4, {3, 6, 9, 12, 13, 14, 15, 16}},
                               {5, {1, 13, 13, 14}},
                               {6, {7, 11, 19, 20}}},
         .fixedPlantPathCountList = {1, 2},
         .fixedPlantCount = 1,
         .currencyCountMap = {{{50, 1000, 5000}, {5, 2, 6}, {5, 2, 3}}},
         .plantPathCount = 5,
         .belongWorldList = laterWorlds},
        {.configId = "seedBag_ingrediant_09",
         .level = 4,
         .plantPathBagDistribution = {15, 5, 5, 10, 30, 35},
         .randomPickRange = 7,
         .plantPathCountMap = {{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                               {2, {1, 2, 4, 5}},
                               {3, {7, 8, 10, 11}},
                               {4, {3, 6, 9, 12, 13, 14, 15, 16}},
                               {5, {13, 14, 13, 14, 15, 16}},
                               {6, {15, 16, 19, 20}}},
         .fixedPlantPathCountList = {1, 15, 16},
         .fixedPlantCount = 1,
         .currencyCountMap = {{{50, 5000, 15000}, {10, 3, 8}, {10, 3, 5}}},
         .plantPathCount = 7,
         .belongWorldList = laterWorlds},
        {.configId = "seedBag_ingrediant_10",
         .level = 5,
         .plantPathBagDistribution = {5, 5, 5, 5, 60, 20},
         .randomPickRange = 11,
         .plantPathCountMap = largestGroups,
         .fixedPlantPathCountList = {17, 18, 13, 14, 15},
         .fixedPlantCount = 2,
         .currencyCountMap = {},
         .plantPathCount = 9,
         .belongWorldList = laterWorlds},
    };
}

} // namespace

SeedBagIngrediantConfigDatabase::SeedBagIngrediantConfigDatabase()
    : m_configs(GetAllSeedBagIngrediantConfigs()) {}

// The pointer leads into m_configs and must not outlive the database.
const SeedBagIngrediantConfig*
SeedBagIngrediantConfigDatabase::GetSeedBagIngrediantConfigByID(std::string_view id) const {
    // Compares the view with each configId in place, without building a string for the search.
    const auto found = std::ranges::find(m_configs, id, &SeedBagIngrediantConfig::configId);
    return found == m_configs.end() ? nullptr : &*found;
}

// Level comes first and world second. Both are plain integers, so swapped arguments still compile
// and may find a different bag: level 2 in world 3 is seedBag_ingrediant_07, while level 3 in
// world 2 is seedBag_ingrediant_03.
const SeedBagIngrediantConfig*
SeedBagIngrediantConfigDatabase::GetSeedBagIngrediantConfigByWorldAndLevel(int level, int worldOrder) const {
    for (const SeedBagIngrediantConfig& config : m_configs) {
        // The count serves as a membership test. The first match is the only one as long as the
        // world lists of one level stay disjoint.
        if (config.level == level && std::ranges::count(config.belongWorldList, worldOrder) > 0) {
            return &config;
        }
    }
    // Reached for a level outside 1 to 5 or a world outside 1 to 10.
    return nullptr;
}

// Takes level and world in the same order as the lookup above.
std::string SeedBagIngrediantConfigDatabase::GetIconName(int level, int worldOrder) {
    // Level 3 in world 2 gives "icon_seed_desert_03". The 0 is a fixed character and not padding,
    // so the pattern holds for one-digit levels. A world order outside 1 to 10 makes at() throw
    // std::out_of_range, 0 included, since the index -1 turns into a huge unsigned number.
    return fmt::format("{}_0{}", worldIngrediantIconName.at(worldOrder - 1), level);
}

} // namespace Tavrelo::Game
