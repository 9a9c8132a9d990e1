/*
 * Answers whether a feature is open by comparing the player's count of possessed plants with a
 * constant from UnlockThresholds. The unlock checks go through HasKinds, and the lottery adds a
 * condition of its own. No result is stored in this class, so a check follows the count as it
 * stands at the moment of the call.
 */
#pragma once

#include "state/rules/UnlockThresholds.h"
#include "state/rules/UserContextPart.h"

namespace Tavrelo::Game {

// Which features the player's collection has opened.
class FeatureGates : public UserContextPart {
public:
    // To move the point at which a feature opens, change its constant in UnlockThresholds; the
    // checks hold no numbers themselves.
    bool CheckUnlockTaskOrder() const { return HasKinds(UnlockThresholds::PlantCount_ToTaskorderTutorial); }
    bool CheckUnlockAds() const { return HasKinds(UnlockThresholds::PlantCount_ToUnlockADsButton); }
    bool CheckUnlockSocial() const { return HasKinds(UnlockThresholds::PlantCount_ToUnlockSocial); }
    bool CheckUnlockCollectAllCurrencyButton() const {
        return HasKinds(UnlockThresholds::PlantCount_ToUnlockCollectAllCurrencyButton);
    }
    bool CheckUnlockBoostTimer() const { return HasKinds(UnlockThresholds::PlantCount_ToUnlockBoostTimer); }
    bool CheckUnlockCollectPurplegemButton() const {
        return HasKinds(UnlockThresholds::PlantCount_ToUnlockCollectPurplegemButton);
    }
    bool CheckUnlockLab() const { return HasKinds(UnlockThresholds::PlantCount_ToUnlockLab); }
    bool CheckUnlockFund() const { return HasKinds(UnlockThresholds::PlantCount_ToUnlockFund); }
    bool CheckUnlockExplore() const { return HasKinds(UnlockThresholds::PlantCount_ToUnlockExplore); }
    bool CheckUnlockRewardPack() const { return HasKinds(UnlockThresholds::PlantCount_ToUnlockRewardPack); }
    bool CheckUnlockZeveradu20() const { return HasKinds(UnlockThresholds::PlantCount_ToUnlockZeveradu_20); }
    bool CheckUnlockPass() const { return HasKinds(UnlockThresholds::PlantCount_ToUnlockPass); }
    bool CheckUnlockGiftStore() const { return HasKinds(UnlockThresholds::PlantCount_ToUnlockGiftStore); }
    bool CheckUnlockLoopPass() const { return HasKinds(UnlockThresholds::PlantCount_ToUnlockLoopPass); }
    bool CheckUnlockRandomPack() const { return HasKinds(UnlockThresholds::PlantCount_ToUnlockRandomPack); }
    bool CheckUnlockTaskDaily() const { return HasKinds(UnlockThresholds::PlantCount_ToUnlockTaskDaily); }
    // The China edition has no lottery.
    bool CheckUnlockLottery() const;
    // Only at the threshold itself, so that the player is not asked for ever.
    bool ShowLikeFacebookAlert() const;

private:
    // The threshold itself counts as reached: with a count of 5, the fifth plant opens the
    // feature. ShowLikeFacebookAlert reads the same count but tests for equality, so it does not
    // use this.
    bool HasKinds(int count) const;
};

} // namespace Tavrelo::Game
