/*
 * Treats each child node as a tab and raises onSelect with the one tapped, leaving the look of a
 * choice to whoever listens. The button listeners go on at each enable, through Init, and come off
 * at disable.
 */
#include "ui/tabs/TabBar.h"

#include "engine/scene/Registry.h"

namespace Tavrelo::TabBarView {

LUMFERN_COMPONENT(TabBar);

std::vector<TabBarItem*> TabBar::TabBarItems() const {
    std::vector<TabBarItem*> items;
    for (int index = 0; index < GetNode().ChildCount(); ++index) {
        items.push_back(&Item(index));
    }
    return items;
}

void TabBar::ColourTitles(const TabBarItem& chosen, Color chosenColour, Color otherColour) const {
    for (TabBarItem* item : TabBarItems()) {
        item->TitleText().SetColor(item == &chosen ? chosenColour : otherColour);
    }
}

void TabBar::Init() {
    // Init can run more than once, from OnEnable and from TabBarViewController; without this, one
    // tap would raise onSelect several times.
    RemoveButtonListeners();
    AddButtonListeners();
}

void TabBar::AddButtonListeners() {
    for (TabBarItem* item : TabBarItems()) {
        item->ActionButton().onClick.Add(this, [this, item] { OnTabBarItemSelected(*item); });
    }
}

void TabBar::RemoveButtonListeners() {
    for (const Node* child : GetNode().ChildSpan()) {
        if (Button* button = child->Get<Button>()) {
            // This drops everyone's listeners on the button, not just the bar's.
            button->onClick.Clear();
        }
    }
}

void TabBar::OnCreate() {
    for (const TabBarItem* item : TabBarItems()) {
        // Must run before a selection recolours the tabs. The order is that of the children, and
        // TabBarViewController takes entry 0 as the chosen colour.
        m_tabColors.push_back(item->BgImage().GetColor());
        // The chosen tab cannot be tapped, but must not look greyed.
        item->ActionButton().SetDisabledColor(Color::White());
    }
}

void TabBar::OnDisable() {
    BaseBehaviour::OnDisable();
    RemoveButtonListeners();
}

} // namespace Tavrelo::TabBarView
