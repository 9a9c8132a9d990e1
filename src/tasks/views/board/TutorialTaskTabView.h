#pragma once

#include "tasks/views/orders/TaskTabsView.h"

namespace Tavrelo::Game {

// The tabs of the task page. Those that the player has no use for are hidden, and the first of the rest
// opens.
class TutorialTaskTabView : public TaskTabsView {
public:
    // Colour a tab's title by hand, in place of the tab bar's own styling.
    static void SetSelected(TabBarItem& item) { item.TitleText().SetColor(Color::FromRgb(0xad643b)); }
    static void SetUnselected(TabBarItem& item) { item.TitleText().SetColor(Color::White()); }

protected:
    void OnCreate() override;

    int FirstTab() const override;
    void TabBarDidSelectItem(TabBar& tabBar, TabBarItem& item) override;

private:
    enum Tab { LINES, DAILY, ACHIEVEMENTS };

    void UpdateTabBadge();
};

} // namespace Tavrelo::Game
