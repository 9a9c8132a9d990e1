#pragma once

#include "home/views/HomePart.h"

namespace Tavrelo::Game {

// The bar button that pays rubies for videos, and the hourly reward pack.
class HomeFreeGifts : public HomePart {
public:
    void UpdateContents() override;
    void OnPlantUnlockSuccess() override { UpdateContents(); }
    void OnBarButtonClicked(EnumTagType tag) override;

protected:
    void OnEnable() override;

private:
    void UpdateADBarButton();
    void UpdateAdBarBadgeButton();
    void UpdateRewardPackButton();
    void OnAdsDismissed();
};

} // namespace Tavrelo::Game
