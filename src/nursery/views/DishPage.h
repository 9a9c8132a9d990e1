#pragma once

#include "state/views/BaseCurrencyPage.h"
#include "ui/tabs/TabBar.h"

namespace Tavrelo::Game {

// The nursery: the tabs for planting, super plants and the seed store, and the tips that lie over them.
class DishPage : public BaseCurrencyPage {
public:
    enum class BackgroundType { Normal, Store };

    UIType GetUIType() const override { return UIType::DishCanvas; }
    void OnCloseButtonClicked();

protected:
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    TabBar& Tabs() const;
    void UpdateTabs();
    void UpdateTabBadge();
    void OnSelected(TabBar& tabBar, TabBarItem& selected);
    void OnSwitchTab(BackgroundType background);

    void SubscribeToTips();
    void ShowTips(std::string_view panel);
    void OnBlockSpaceClicked();
    void OnUpdateVerastileBar(const Message& message);
    void OnUnlockPlant(const Message& message);
};

} // namespace Tavrelo::Game
