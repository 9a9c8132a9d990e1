#pragma once

#include "framework/Message.h"
#include "home/views/HomePart.h"

namespace Tavrelo::Framework {
class BottomBarButton;
}

namespace Tavrelo::Game {

// The buttons of the home page's bars: which of them show, which are still locked, and their badges.
class HomeBars : public HomePart {
public:
    void UpdateContents() override;
    void OnPlantUnlockSuccess() override;
    void AddTimerListeners() override;

    void UpdateBarButtonsBadage();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    BottomBarButton& BarButtonOf(EnumTagType tag) const;
    void UpdateBarAndButtons();

    // Open or closed icons. The one without a feature in its name is the lab's.
    void SetIcon(EnumTagType tag, std::string_view icon);
    void UpdateTaskOrderButtons();
    void UpdateLockedButtons();
    void UpdateLockedSocialButtons();
    void UpdateLockExploreButtons();
    void UpdateLockedShopButtons();

    // Badges
    void UpdateDishBarButton();
    void UpdateTaskBarButton();
    void UpdateSocialBarButton();
    void UpdateLabBarButton();
    void UpdateExploreBarButton();
    void OnNurtureComplete();
    void OnTaskUpdated(const Message& message);
    void OnShopTimerEvent();
};

} // namespace Tavrelo::Game
