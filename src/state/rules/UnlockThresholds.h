/*
 * Gathers plant counts into compile-time constants that are read through the type, without an
 * object. The counts that open features come first, those that show a button next, and the
 * remaining milestones last.
 */
#pragma once

namespace Tavrelo::Game {

// How many plant kinds, withered ones aside, open each feature or show its button.
struct UnlockThresholds {
    static constexpr int PlantCount_ToTaskorderTutorial = 6;
    static constexpr int PlantCount_ToUnlockADsButton = 7;
    static constexpr int PlantCount_ToUnlockSocial = 10;
    static constexpr int PlantCount_ToUnlockCollectAllCurrencyButton = 11;
    static constexpr int PlantCount_ToUnlockBoostTimer = 12;
    static constexpr int PlantCount_ToUnlockCollectPurplegemButton = 12;
    static constexpr int PlantCount_ToUnlockLab = 18;
    static constexpr int PlantCount_ToUnlockFund = 19;
    static constexpr int PlantCount_ToUnlockExplore = 22;
    static constexpr int PlantCount_ToUnlockRewardPack = 24;
    static constexpr int PlantCount_ToUnlockZeveradu_20 = 24;
    static constexpr int PlantCount_ToShowLikeFacebookAlert = 26;
    // The pass, the lottery and the gift store share the count 27 but have a constant each, so
    // changing one leaves the other two where they are.
    static constexpr int PlantCount_ToUnlockPass = 27;
    static constexpr int PlantCount_ToUnlockLottery = 27;
    static constexpr int PlantCount_ToUnlockGiftStore = 27;
    static constexpr int PlantCount_ToUnlockLoopPass = 30;
    static constexpr int PlantCount_ToUnlockRandomPack = 30;
    static constexpr int PlantCount_ToUnlockTaskDaily = 38;

    // A button can show before its feature opens: social shows at 6 and opens at 10, the lab at 10
    // and 18, explore at 18 and 22.
    static constexpr int PlantCount_ToShowWarehouse = 3;
    static constexpr int PlantCount_ToShowShop = 3;
    static constexpr int PlantCount_ToShowTask = 3;
    static constexpr int PlantCount_ToShowSocial = 6;
    static constexpr int PlantCount_ToShowLab = 10;
    static constexpr int PlantCount_ToShowExplore = 18;

    static constexpr int PlantCount_ToOpenUnlockWorldTutorialForEachWorlds = 19;
    static constexpr int PlantCount_ToAfterBGMPlayerForEachWorlds = 6;
    static constexpr int PlantCount_StepToGeneratorEnergyInTutorial = 33;
    static constexpr int PLANTS_COUNT_CAN_RATING = 23;
};

} // namespace Tavrelo::Game
