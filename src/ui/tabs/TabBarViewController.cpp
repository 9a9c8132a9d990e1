/*
 * Turns the bar's onSelect into the look of the tabs and the choice of panel. Taps and
 * TabBar::Select both arrive at TabBarDidSelectItem, which restyles every tab on each choice and
 * so needs no memory of the previous one.
 */
#include "ui/tabs/TabBarViewController.h"

#include "engine/input/Pointer.h"
#include "engine/scene/Registry.h"

namespace Tavrelo::TabBarView {

LUMFERN_COMPONENT(TabBarViewController)
    .Method("ClickTabForTutorial", &TabBarViewController::ClickTabForTutorial);

std::vector<Node*> TabBarViewController::Contents() const {
    std::vector<Node*> panels = ContentsRoot().Children();
    // Erasing keeps the order of the rest, which matters because panels are matched to tabs by
    // position.
    std::erase_if(panels,
                  [](const Node* panel) { return panel->Name().find("content_") == std::string::npos; });
    return panels;
}

void TabBarViewController::TabBarDidSelectItem(TabBar& tabBar, TabBarItem& chosen) {
    const std::vector<Color>& colors = GetTabBar().TabColors();
    const std::vector<Node*> panels = Contents();
    m_selectedIndex = chosen.Index();
    std::size_t nextColor = 1;
    for (TabBarItem* item : tabBar.TabBarItems()) {
        const bool isChosen = item == &chosen;
        // The other tabs share out the remaining colours in order. With authored colours A, B, C
        // and the third tab chosen, the tabs become B, C, A.
        item->BgImage().SetColor(colors.at(isChosen ? 0 : nextColor++));
        // The chosen tab stops taking taps until another is chosen.
        item->ActionButton().SetInteractable(!isChosen);
        item->TitleText().SetFontSize(isChosen ? CHOSEN_FONT_SIZE : OTHER_FONT_SIZE);
        Canvas& canvas = item->GetCanvas();
        canvas.SetOverrideSorting(isChosen);
        if (isChosen) {
            canvas.SetSortingOrder(canvas.SortingOrder() + 1);
        }
        // There must be a panel for every tab: at() throws when one is lacking.
        panels.at(item->Index())->SetActive(isChosen);
    }
}

void TabBarViewController::ClickTabForTutorial() {
    Pointer::Click(GetTabBar().Item(1).GetNode());
}

void TabBarViewController::OnCreate() {
    GetTabBar().Init();
    GetTabBar().onSelect.Add(this, &TabBarViewController::TabBarDidSelectItem);
}

} // namespace Tavrelo::TabBarView
