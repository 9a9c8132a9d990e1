/*
 * Restyles the titles and clears the chosen tab's badge on each selection that the tab bar
 * reports.
 */
#include "tasks/views/orders/TaskTabsView.h"

#include "engine/scene/Registry.h"
#include "framework/ColorUtil.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(TaskTabsView);

void TaskTabsView::OnFirstFrame() {
    GetTabBar().onSelect.Add(this, &TaskTabsView::TabBarDidSelectItem);
    // Comes after the handler has been added, so that the opening selection is styled too.
    GetTabBar().Select(FirstTab());
}

void TaskTabsView::TabBarDidSelectItem(TabBar& tabBar, TabBarItem& item) {
    constexpr std::string_view CHOSEN_TITLE_COLOUR = "#995b2c";
    constexpr int CHOSEN_TITLE_SIZE = 64;
    constexpr int OTHER_TITLE_SIZE = 52;
    tabBar.ColourTitles(item, ColorUtil::HexColor(CHOSEN_TITLE_COLOUR), Color::White());
    // Goes through every tab, since the one chosen before has to shrink again.
    for (TabBarItem* tab : tabBar.TabBarItems()) {
        tab->TitleText().SetFontSize(tab == &item ? CHOSEN_TITLE_SIZE : OTHER_TITLE_SIZE);
    }
    item.SetBadgeShow(false);
}

} // namespace Tavrelo::Game
