#pragma once

#include "state/rules/CurrencyPriceModel.h"
#include "worlds/rules/WorldSkin.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Tavrelo::Game {

// The fixed facts of one of the ten worlds.
struct WorldConfig {
    std::string Id;
    CurrencyPriceModel Price;
    // The world's order, 1 to 10.
    int Level = 0;
    std::map<CurrencyType, int> MinStoredCurrencyQuantityToShowBubble;
    std::string DirtyImageName;
    std::string ClearImageName;
    std::string NameImageName;
    // Kinds the player must possess over all worlds before this one can be unlocked, withered ones aside.
    int NeededUnlockedPlantsCount = 0;
    // By display level, from fully dirty to fully clean.
    std::vector<WorldSkin> Skins;
    // The sky: top, then bottom.
    std::array<std::string, 2> GradientColors;

    std::string WorldShortName() const;
    // In the current language.
    std::string WorldName() const;

    // Pictures.
    std::string ForestImageName() const;
    std::string GroundBgImageNameInWorldPage() const;
    std::string IconImageName() const;
    std::string IconImageName_Large() const;
    std::string IconImageName_Large_RGB() const;
    std::string SoilBgImageNameInHomePage() const;
    std::string SoilBgImageNameInHomePage_RGB() const;
    std::string PlantBaseImageNameInHomePage() const;
    static std::string PlantCrownBaseImageNameInHomePage();
    std::string BookWorldBackgroundImageName() const;

    // Bundles and what they hold.
    std::string WorldSheetsName() const;
    std::string WorldSheetsAssetBundleName() const;
    std::string WorldSheetsMaterialName_AlphaChannelSplit() const;
    std::string WorldButtonAssetBundleName() const;
    std::string WorldButtonSkeletonAssetName() const;
};

} // namespace Tavrelo::Game
