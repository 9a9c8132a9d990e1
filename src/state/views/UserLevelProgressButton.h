#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// The player's level, and the experience gathered towards the next.
class UserLevelProgressButton : public BaseBehaviour {
public:
    void UpdateContents();
    // From 0 to 1.
    void SetProgress(float progress);
    void PlayLevelupAnimation();
    void OnIconButtonClicked();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Routine CelebrateLevelUp();
};

} // namespace Tavrelo::Game
