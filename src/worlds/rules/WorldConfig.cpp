/*
 * Derives a world's display name and the names of its pictures and bundles from its Id. Most names
 * are put together from the short name, and some extend another method's result, so a change to
 * one carries over to those built on it.
 */
#include "worlds/rules/WorldConfig.h"

#include "framework/LocalizationService.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

std::string WorldConfig::WorldShortName() const {
    constexpr std::string_view PREFIX = "world_";
    // "world_meadow" would give "meadow"; an Id without the prefix comes back whole.
    return Id.starts_with(PREFIX) ? Id.substr(PREFIX.size()) : Id;
}

std::string WorldConfig::WorldName() const {
    // The key uses the full Id, prefix included, as in "world_meadow.name".
    return TrName(Id + ".name");
}

std::string WorldConfig::PlantCrownBaseImageNameInHomePage() {
    return "base_l3";
}

std::string WorldConfig::ForestImageName() const {
    return "bg_forest_" + WorldShortName();
}

std::string WorldConfig::GroundBgImageNameInWorldPage() const {
    return WorldShortName() + "_world_ground";
}

std::string WorldConfig::IconImageName() const {
    return "icon_world_" + WorldShortName();
}

std::string WorldConfig::IconImageName_Large() const {
    return IconImageName() + "_l";
}

std::string WorldConfig::IconImageName_Large_RGB() const {
    return IconImageName_Large() + "_RGB";
}

std::string WorldConfig::SoilBgImageNameInHomePage() const {
    return "bg_soil_" + WorldShortName();
}

std::string WorldConfig::SoilBgImageNameInHomePage_RGB() const {
    return SoilBgImageNameInHomePage() + "_RGB";
}

std::string WorldConfig::PlantBaseImageNameInHomePage() const {
    return "base_" + WorldShortName();
}

std::string WorldConfig::BookWorldBackgroundImageName() const {
    return "bg_photo_" + WorldShortName() + "_book";
}

std::string WorldConfig::WorldSheetsName() const {
    // Puts the prefix back by hand, so an Id that lacks it still yields a name starting with
    // "world_".
    return "world_" + WorldShortName() + "_sheets";
}

std::string WorldConfig::WorldSheetsAssetBundleName() const {
    return "worlds/" + WorldSheetsName();
}

std::string WorldConfig::WorldSheetsMaterialName_AlphaChannelSplit() const {
    // Extends the plain sheets name, without the "worlds/" path that the bundle name carries.
    return WorldSheetsName() + "_Material_AlphaChannelSplit";
}

std::string WorldConfig::WorldButtonAssetBundleName() const {
    return WorldShortName() + "_button";
}

std::string WorldConfig::WorldButtonSkeletonAssetName() const {
    return WorldShortName() + "_SkeletonData";
}

} // namespace Tavrelo::Game
