#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::TabBarView {
class TabBar;
class TabBarItem;
class TabBarViewController;
} // namespace Tavrelo::TabBarView

namespace Tavrelo::Game {

// Opens the settings on their first tab, and marks the chosen tab's title.
class SettingTabView : public BaseBehaviour {
public:
    void AutoClickTabButton();
    void OnSelected(TabBarView::TabBar& tabBar, TabBarView::TabBarItem& chosen);
    static void SetSelected(TabBarView::TabBarItem& item);
    static void SetUnselected(TabBarView::TabBarItem& item);

protected:
    void OnFirstFrame() override;

private:
    TabBarView::TabBarViewController& Controller() const;
};

} // namespace Tavrelo::Game
