/*
 * Turns two fixed tables into the configs of the ten worlds and keeps them for later lookups. The
 * first lookup builds them all: a world's level is its row's place in the first table, its litter
 * comes from the matching row of the second, and the plants needed and the bubble limit for energy
 * follow from the level. For the skins, the dirty and the clean picture names are both put into
 * cleaning order, and each skin then takes its first part from the clean list and the rest from
 * the dirty one. Lookups return pointers into the kept list.
 */
#include "worlds/rules/WorldConfigDatabase.h"

#include "worlds/rules/WorldLayout.h"

#include <string_view>

namespace Tavrelo::Game {
namespace {

constexpr int PLANTS_NEEDED_PER_WORLD = 19;

// The place of a row in WORLD_ROWS, counted from 1, is the level of its world, so moving a row
// also changes its needed plants and its energy limit.
struct WorldRow {
    const char* id;
    int energyPrice;
    int purpleGemPrice;
    const char* skyTop;
    const char* skyBottom;
    const char* dirtyImage;
    const char* clearImage;
    const char* nameImage;
};

// The litter of a dirty world; each picture's name is "bg_dirty_" and the entry.
struct DirtRow {
    const char* firstPlants;
    const char* secondPlants;
    const char* firstElement;
    const char* secondElement;
    const char* thirdElement;
    const char* water;
    const char* firstPool;
    const char* secondPool;
};

// clang-format off
constexpr WorldRow WORLD_ROWS[] = {
    {"world_greenbelt", 0, 0, "#5ba1af", "#9cd3d3", "", "bg_finished_01", "btn_greenbelt_02"},
    {"world_desert", 0, 0, "#df7816", "#ffcc53", "bg_finished_02", "bg_finished_03", "btn_greenbelt_02"},
    {"world_sea", 50000, 20, "#1d56ad", "#6ca7d5", "bg_finished_04", "bg_finished_05", "btn_sea_02"},
    {"world_tropic", 300000, 35, "#409858", "#73d88b", "bg_finished_6", "bg_finished_7", "btn_tropic_02"},
    {"world_zoo", 1000000, 80, "#6ea9c0", "#c9e9de", "bg_finished_8", "bg_finished_9", "btn_greenbelt_02"},
    {"world_ice", 5000000, 150, "#4585c7", "#76e2fe", "bg_finished_10", "bg_finished_11", "btn_ice_02"},
    {"world_music", 10000000, 200, "#5296bb", "#b0dfdf", "bg_finished_12", "bg_finished_13", "btn_tropic_02"},
    {"world_candy", 20000000, 500, "#cc478a", "#f691b7", "bg_finished_14", "bg_finished_15",
     "btn_greenbelt_02"},
    {"world_fire", 30000000, 800, "#d25c20", "#fab030", "bg_finished_16", "bg_finished_17",
     "btn_greenbelt_02"},
    {"world_witch", 45000000, 1200, "#7845b4", "#e3c2ff", "bg_finished_18", "bg_finished_19", "btn_witch_02"},
};

// Matched to WORLD_ROWS by index, so both tables need the same worlds in the same order.
constexpr DirtRow DIRT_ROWS[] = {
    {"plants_01", "plants_02", "element_01", "element_02", "element_03", "water_01", "pool_01", "pool_02"},
    {"plants_03", "plants_02", "element_01", "element_06", "element_08", "water_01", "pool_01", "pool_02"},
    {"plants_03", "plants_04", "element_01", "element_12", "element_03", "water_01", "pool_01", "pool_02"},
    {"plants_05", "plants_06", "element_01", "element_15", "element_16", "water_01", "pool_03", "pool_02"},
    {"plants_07", "plants_06", "element_01", "element_19", "element_08", "water_01", "pool_03", "pool_02"},
    {"plants_08", "plants_09", "element_01", "element_22", "element_23", "water_02", "pool_04", "pool_05"},
    {"plants_13", "plants_01", "element_27", "element_33", "element_03", "water_01", "pool_10", "pool_02"},
    {"plants_10", "plants_11", "element_27", "element_26", "element_03", "water_01", "pool_07", "pool_06"},
    {"plants_12", "plants_01", "element_27", "element_30", "element_03", "water_01", "pool_08", "pool_09"},
    {"plants_14", "plants_15", "element_27", "element_34", "element_03", "water_01", "pool_11", "pool_12"},
};
// clang-format on

using ElementNames = std::vector<std::optional<std::string>>;

// Lists the pictures by element number minus 1. CleanNames uses the same order, so an index means
// the same element before and after cleaning. The row's eight pictures fill the first thirteen
// entries, as five of them are used twice.
ElementNames DirtyNames(const std::string& world, const DirtRow& row) {
    const std::string dirty = "bg_dirty_";
    return {dirty + row.firstPlants,  dirty + row.firstPlants,   dirty + row.secondPlants,
            dirty + row.firstElement, dirty + row.secondElement, dirty + row.secondElement,
            dirty + row.thirdElement, dirty + row.water,         dirty + row.water,
            dirty + row.firstPool,    dirty + row.firstPool,     dirty + row.secondPool,
            dirty + row.secondPool,   "bg_ground_dirty",         "bg_soil_dirty",
            "bg_sky_dirty",           "bg_forest_dirty_" + world};
}

// Most of the litter just disappears; the rest turns into decoration.
ElementNames CleanNames(const std::string& world) {
    // Greenbelt's decoration pictures use the shorter name, while its ground, soil, sky and forest
    // keep the full one.
    const std::string decor = world == "greenbelt" ? "green" : world;
    // Entries start without a value, and the eight that are not set below stay so: those elements
    // have no picture once clean.
    ElementNames names(WorldLayout::SKIN_ELEMENT_COUNT);
    names[0] = names[1] = names[3] = "bg_dirty_plants_" + decor;
    names[9] = "bg_dirty_" + decor + "_01";
    names[12] = "bg_dirty_" + decor + "_02";
    names[13] = "bg_ground_" + world;
    names[14] = "bg_soil_" + world;
    names[15] = "bg_sky_" + world + "_01";
    names[16] = "bg_forest_" + world;
    return names;
}

} // namespace

std::vector<WorldSkin> WorldConfigDatabase::GetSkinDisplayLevels(int worldOrder) {
    // The order must lie within 1 to 10, since it indexes both tables unchecked. Cutting the
    // prefix turns "world_desert" into "desert", the form the picture names need.
    const std::string world =
        std::string(WORLD_ROWS[worldOrder - 1].id).substr(std::string_view("world_").size());
    ElementNames dirty = DirtyNames(world, DIRT_ROWS[worldOrder - 1]);
    ElementNames clean = CleanNames(world);
    // Both lists must be in cleaning order before the loop, which compares the key with the level.
    // Element 13, for example, moves to key 0 and so turns clean first, at level 1.
    WorldConfigDatabase::ReorderList(dirty);
    WorldConfigDatabase::ReorderList(clean);
    std::vector<WorldSkin> skins(WorldLayout::SKIN_ELEMENT_COUNT + 1);
    for (int level = 0; level <= WorldLayout::SKIN_ELEMENT_COUNT; ++level) {
        for (int key = 0; key < WorldLayout::SKIN_ELEMENT_COUNT; ++key) {
            // Level 0 takes nothing from the clean list, level 5 takes keys 0 to 4, and level 17
            // takes them all.
            skins[level].skinElements[key].imageName = key < level ? clean[key] : dirty[key];
        }
    }
    return skins;
}

namespace {

WorldConfig MakeWorldConfig(int level) {
    const WorldRow& row = WORLD_ROWS[level - 1];
    WorldConfig config;
    config.Id = row.id;
    config.Level = level;
    config.Price.Set(CurrencyType::Energy, row.energyPrice);
    config.Price.Set(CurrencyType::Purplegem, row.purpleGemPrice);
    // Level 1 needs no plants, level 2 needs 19, level 3 needs 38, and level 10 needs 171.
    config.NeededUnlockedPlantsCount = PLANTS_NEEDED_PER_WORLD * (level - 1);
    config.Skins = WorldConfigDatabase::GetSkinDisplayLevels(level);
    config.GradientColors = {row.skyTop, row.skyBottom};
    config.DirtyImageName = row.dirtyImage;
    config.ClearImageName = row.clearImage;
    config.NameImageName = row.nameImage;
    // The energy limit is 5 for level 1, 15 for level 2 and 55 for level 10.
    config.MinStoredCurrencyQuantityToShowBubble = {{CurrencyType::Energy, level == 1 ? 5 : 5 * level + 5},
                                                    {CurrencyType::Ruby, 1},
                                                    {CurrencyType::Purplegem, 1}};
    return config;
}

} // namespace

void WorldConfigDatabase::ReorderList(std::vector<std::optional<std::string>>& names) {
    // Reading from a copy is necessary because the writes jump ahead: the first entry lands at
    // index 4, whose own entry is read only in the fifth round. A list of more than seventeen
    // entries makes the mapping's at call throw.
    const std::vector<std::optional<std::string>> copy = names;
    for (size_t position = 1; position <= copy.size(); ++position) {
        names.at(WorldLayout::s_IndexMapping.at(position - 1) - 1) = copy[position - 1];
    }
}

const std::vector<WorldConfig>& WorldConfigDatabase::GetAllWorldConfigs() const {
    if (m_AllWorldConfigs.empty()) {
        // An empty member means that nothing is built yet, so the list is completed aside and
        // moved in whole. It is not changed afterwards, which keeps the pointers from the lookups
        // valid.
        std::vector<WorldConfig> configs;
        for (int level = 1; level <= std::ssize(WORLD_ROWS); ++level) {
            configs.push_back(MakeWorldConfig(level));
        }
        m_AllWorldConfigs = std::move(configs);
    }
    return m_AllWorldConfigs;
}

const WorldConfig* WorldConfigDatabase::GetWorldConfigByOrder(int order) const {
    // The call builds the list if need be and returns the member itself, so the result can be
    // compared with the member's end below.
    const auto found = std::ranges::find(GetAllWorldConfigs(), order, &WorldConfig::Level);
    return found == m_AllWorldConfigs.end() ? nullptr : &*found;
}

const WorldConfig* WorldConfigDatabase::GetWorldConfigByID(std::string_view id) const {
    const auto found = std::ranges::find(GetAllWorldConfigs(), id, &WorldConfig::Id);
    return found == m_AllWorldConfigs.end() ? nullptr : &*found;
}

} // namespace Tavrelo::Game
