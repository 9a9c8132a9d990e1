/*
 * Checks that the picture lookups find an asset for the supported currencies and levels, and give
 * an empty result for the others.
 */
#include "state/rules/DisplayAssets.h"

#include "framework/AssetManager.h"

#include <gtest/gtest.h>

namespace Tavrelo::Game {
namespace {

TEST(DisplayAssetsTest, EveryCurrencyAndRarityHasItsBakedPictures) {
    for (const CurrencyType type : {CurrencyType::Energy, CurrencyType::Ruby, CurrencyType::Purplegem}) {
        EXPECT_TRUE(DisplayAssets::GetCurrencyIconSprite(type));
        EXPECT_TRUE(DisplayAssets::GetCurrencyCollectIconSprite(type, true));
    }
    for (int level = 1; level <= 3; ++level) {
        EXPECT_TRUE(DisplayAssets::GetVariationRingSprite(level));
        EXPECT_TRUE(DisplayAssets::GetLevelIcon(level));
        // Base styles are numbered two above the levels, so levels 1 to 3 ask for styles 3 to 5.
        EXPECT_TRUE(
            DisplayAssets::GetPlantBaseSprite(static_cast<PlantCellSlotBaseStyle>(level + 2), nullptr));
    }
    EXPECT_NE(DisplayAssets::GetCurrencyCollectIconSprite(CurrencyType::Energy, true),
              DisplayAssets::GetCurrencyCollectIconSprite(CurrencyType::Energy, false));
    EXPECT_NE(DisplayAssets::GetCurrencyCollectBgSprite(true),
              DisplayAssets::GetCurrencyCollectBgSprite(false));

    // Unsupported input yields an empty handle, or an empty name in the case of GetItemIcon, and
    // does not throw. The limits differ: level 3 has a ring but no button background.
    EXPECT_FALSE(DisplayAssets::GetCurrencyIconSprite(CurrencyType::AdTicket));
    EXPECT_FALSE(DisplayAssets::GetLevelIcon(0));
    EXPECT_FALSE(DisplayAssets::GetVariationPlantButtonBg(3));
    EXPECT_EQ(DisplayAssets::GetItemIcon(2, 6), "");
}

} // namespace
} // namespace Tavrelo::Game
