#include "tasks/views/orders/TaskTabsView.h"

#include "engine/scene/Registry.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(TaskTabsView);

void TaskTabsView::OnFirstFrame() {
    GetTabBar().onSelect.Add(this, &TaskTabsView::TabBarDidSelectItem);
    GetTabBar().Select(FirstTab());
}

void TaskTabsView::TabBarDidSelectItem(TabBar&, TabBarItem& item) {
    item.SetBadgeShow(false);
}

} // namespace Tavrelo::Game
