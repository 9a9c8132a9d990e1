/*
 * Selects the first tab by a simulated click and colours the titles at every selection. Both go
 * through the tab bar of the TabBarViewController on the same node, so the opening click and a
 * player's click end in OnSelected alike.
 */
#include "app/views/settings/SettingTabView.h"

#include "engine/scene/Registry.h"
#include "framework/ColorUtil.h"
#include "ui/tabs/TabBarViewController.h"
#include "ui/widgets/ButtonCom.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(SettingTabView);

namespace {
constexpr std::string_view CHOSEN_TITLE_COLOUR = "#9CDD36";
} // namespace

TabBarViewController& SettingTabView::Controller() const {
    return Sibling<TabBarViewController>();
}

// The handler must be added before the click, or the first tab would open with its title unmarked.
void SettingTabView::OnFirstFrame() {
    Controller().GetTabBar().onSelect.Add(this, &SettingTabView::OnSelected);
    AutoClickTabButton();
}

void SettingTabView::AutoClickTabButton() {
    Controller().GetTabBar().Item(0).GetNode().Require<ButtonComTab>().OnPointerClickWithoutSounds();
}

// Repainting the whole bar turns the former choice white again without having to remember which it
// was.
void SettingTabView::OnSelected(TabBar& tabBar, TabBarItem& chosen) {
    for (TabBarItem* item : tabBar.TabBarItems()) {
        if (item == &chosen) {
            SetSelected(*item);
        } else {
            SetUnselected(*item);
        }
    }
}

void SettingTabView::SetSelected(TabBarItem& item) {
    item.TitleText().SetColor(ColorUtil::HexColor(CHOSEN_TITLE_COLOUR));
}

void SettingTabView::SetUnselected(TabBarItem& item) {
    item.TitleText().SetColor(Color::White());
}

} // namespace Tavrelo::Game
