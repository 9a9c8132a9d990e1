#pragma once

#include "engine/ui/LayoutGroup.h"
#include "ui/tabs/TabBarItem.h"

namespace Tavrelo::TabBarView {

// A row of tabs, one for each child, that reports which is tapped.
class TabBar : public Framework::BaseBehaviour {
public:
    Event<TabBar&, TabBarItem&> onSelect;

    std::vector<TabBarItem*> TabBarItems() const;
    TabBarItem& Item(int index) const { return GetNode().ChildAt(index).Require<TabBarItem>(); }
    // The tabs' colours as they were authored.
    const std::vector<Color>& TabColors() const { return m_tabColors; }
    HorizontalLayoutGroup& GetHorizontalLayoutGroup() const { return Sibling<HorizontalLayoutGroup>(); }

    // The chosen tab's title in one colour, the others' in another.
    void ColourTitles(const TabBarItem& chosen, Color chosenColour, Color otherColour) const;

    // Chooses a tab from code, without the click sound.
    void Select(int index) { OnTabBarItemSelected(Item(index)); }
    void OnTabBarItemSelected(TabBarItem& item) { onSelect.Raise(*this, item); }

    // Leaves each tab's button with the bar's listener alone.
    void Init();
    void AddButtonListeners();
    void RemoveButtonListeners();

protected:
    void OnCreate() override;
    void OnEnable() override { Init(); }
    void OnDisable() override;

private:
    std::vector<Color> m_tabColors;
};

} // namespace Tavrelo::TabBarView

namespace Tavrelo::Game {
using ::Tavrelo::TabBarView::TabBar;
} // namespace Tavrelo::Game
