#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Message.h"
#include "framework/Namespaces.h"
#include "ui/tabs/TabBar.h"

namespace Tavrelo::Game {

// The energy page's three tabs, and the line of description that they share.
class EnergyTabsView : public BaseBehaviour {
public:
    // Taps the tab of the step sources.
    void ClickTabButtonForTutorial();

protected:
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    // The page always opens on the offers.
    void AutoClickTabButton();
    void TabBarDidSelectItem(TabBar& tabBar, TabBarItem& item);
    void OnSharedChanged(const Message& message);
};

} // namespace Tavrelo::Game
