#pragma once

#include "state/views/BaseCurrencyPage.h"
#include "ui/tabs/TabBar.h"

namespace Tavrelo::Game {

// The lab: flasks on one tab, and on the other the power-ups that come out of them.
class LabPage : public BaseCurrencyPage {
public:
    UIType GetUIType() const override { return UIType::LabCanvas; }
    // The page is hidden at once, then closed.
    Navigations GetNavigations() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    enum Tab { SLOTS, POWERUPS };

    TabBar& Tabs() const;
    void RefreshPowerupBadge();
    void OnTabSelected(TabBar& tabBar, TabBarItem& item);
    void OnShowPowerupTip(const Message& message);
    void OnShowSlotTip(const Message& message);
    void OnCloseButtonClicked();
};

} // namespace Tavrelo::Game
