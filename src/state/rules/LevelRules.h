#pragma once

#include "state/rules/LevelEnums.h"
#include "state/rules/UserContextPart.h"

namespace Tavrelo::Game {

// The player's experience, the levels it buys and their rewards.
class LevelRules : public UserContextPart {
public:
    // A level-up pays and shows its reward, except from UnlockPlant: the discovery popup does that itself.
    void AddActiveExp(int amount, ExpFromType from = ExpFromType::None);
    float GetUserActiveExpProgress() const;
    int GetAllExpRewardForVariationPlants() const;

    // Grants and shows the reward for the levels above the old one.
    void OnLevelUpPopup(int oldLevel);
    // A level-up on the loading screen waits for the home page, which calls this once it has started.
    void ShowDelayedLevelUpPopup();
    // The level before that level-up, or -1. It outlasts the context.
    static int& delayShowUserLevelAlert_OldLevel();

private:
    void AnnounceLevelUp(int oldLevel, ExpFromType from);
};

} // namespace Tavrelo::Game
