#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "ui/tabs/TabBar.h"

namespace Tavrelo::Game {

// The tabs of the order and task pages. The chosen tab's title is brown and larger, and choosing a tab takes
// its badge away.
class TaskTabsView : public BaseBehaviour {
public:
    TabBar& GetTabBar() const { return Child<TabBar>("TabBar"); }

protected:
    void OnFirstFrame() override;

    virtual int FirstTab() const { return 0; }
    virtual void TabBarDidSelectItem(TabBar& tabBar, TabBarItem& item);
};

} // namespace Tavrelo::Game
