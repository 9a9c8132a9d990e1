#pragma once

#include "ui/tabs/TabBar.h"

namespace Tavrelo::TabBarView {

// Shows the panel of the chosen tab, which wears the first tab's colour and stands above its neighbours.
class TabBarViewController : public Framework::BaseBehaviour {
public:
    static constexpr int CHOSEN_FONT_SIZE = 64;
    static constexpr int OTHER_FONT_SIZE = 52;

    TabBar& GetTabBar() const { return Child<TabBar>("TabBar"); }
    Node& ContentsRoot() const { return Child("Contents"); }
    // The children of the root with "content_" in their names, one for each tab.
    std::vector<Node*> Contents() const;
    // -1 until a tab has been chosen.
    int SelectedIndex() const { return m_selectedIndex; }

    void TabBarDidSelectItem(TabBar& tabBar, TabBarItem& chosen);
    // Taps the second tab.
    void ClickTabForTutorial();

protected:
    void OnCreate() override;

private:
    int m_selectedIndex = -1;
};

} // namespace Tavrelo::TabBarView

namespace Tavrelo::Game {
using ::Tavrelo::TabBarView::TabBarViewController;
} // namespace Tavrelo::Game
