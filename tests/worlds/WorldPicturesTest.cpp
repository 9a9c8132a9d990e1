/*
 * Checks that each picture named by the world table can be found as a sprite. PicturesNamedFor
 * turns one world's names into lookup keys, in a set so that a picture shared by several skins is
 * looked up once, and the test asks Assets for each key.
 */
#include "engine/assets/Assets.h"
#include "worlds/rules/WorldConfigDatabase.h"

#include <set>

namespace Tavrelo::Game {
namespace {

// Every picture that the world table names for the world, as "bundle/sprite".
std::set<std::string> PicturesNamedFor(const WorldConfig& world) {
    // Adds the world's own sheet bundle and the ending of its sprites, so "bg_finished_6" is
    // looked up as "/bg_finished_6_RGB" after the bundle's name.
    const auto inSheet = [&](const std::string& name) {
        return world.WorldSheetsAssetBundleName() + "/" + name + "_RGB";
    };
    std::set<std::string> pictures = {
        inSheet(world.IconImageName()),
        inSheet(world.IconImageName_Large()),
        inSheet(world.SoilBgImageNameInHomePage()),
        inSheet(world.PlantBaseImageNameInHomePage()),
        inSheet(world.BookWorldBackgroundImageName()),
        inSheet(world.ClearImageName),
        "worlds/world_common_sheets/" + WorldConfig::PlantCrownBaseImageNameInHomePage() + "_RGB",
        "ui_common_sheets/" + world.NameImageName,
        "Resources/Worlds/" + world.ForestImageName(),
        "Resources/Worlds/" + world.GroundBgImageNameInWorldPage(),
    };
    // Some worlds have no such picture. Without this check the key would end in "/_RGB" and fail
    // the test.
    if (!world.DirtyImageName.empty())
        pictures.insert(inSheet(world.DirtyImageName));
    for (const WorldSkin& skin : world.Skins) {
        for (const auto& [key, element] : skin.skinElements) {
            // An element may have no picture in a skin. Forest backgrounds lie outside the world's
            // sheet and are looked up without the ending, as in "Resources/Worlds/bg_forest_sea".
            if (const std::optional<std::string>& name = element.imageName)
                pictures.insert(name->starts_with("bg_forest") ? "Resources/Worlds/" + *name
                                                               : inSheet(*name));
        }
    }
    return pictures;
}

TEST(WorldPictures, EveryPictureThatTheWorldTableNamesIsBaked) {
    const WorldConfigDatabase table;
    // With an empty table the loops below would check nothing and the test would pass.
    ASSERT_FALSE(table.GetAllWorldConfigs().empty());
    for (const WorldConfig& world : table.GetAllWorldConfigs()) {
        for (const std::string& picture : PicturesNamedFor(world))
            EXPECT_TRUE(Assets::FindSprite(picture)) << picture;
    }
}

} // namespace
} // namespace Tavrelo::Game
