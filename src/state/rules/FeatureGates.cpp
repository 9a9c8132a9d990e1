/*
 * Compares the player's count of possessed plants with fixed thresholds: at least the threshold
 * for an unlock, exactly the threshold for the Facebook alert, which IsLikeUs also silences.
 */
#include "state/rules/FeatureGates.h"

#include "app/rules/APIManager.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

bool FeatureGates::CheckUnlockLottery() const {
    return HasKinds(UnlockThresholds::PlantCount_ToUnlockLottery) && !APIManager::IsChinaModify();
}

bool FeatureGates::ShowLikeFacebookAlert() const {
    return User().GetAllPossessedPlantsCount(false) == UnlockThresholds::PlantCount_ToShowLikeFacebookAlert &&
           !Model().IsLikeUs;
}

bool FeatureGates::HasKinds(int count) const {
    return User().GetAllPossessedPlantsCount(false) >= count;
}

} // namespace Tavrelo::Game
