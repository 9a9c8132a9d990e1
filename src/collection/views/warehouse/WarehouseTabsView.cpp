/*
 * Colours the tab titles and fills the description panel when a tab is chosen, starting on the
 * shelf tab. The handler is added before the first Select, so it is in place for that choice too.
 */
#include "collection/views/warehouse/WarehouseTabsView.h"

#include "engine/scene/Registry.h"
#include "framework/ColorUtil.h"
#include "framework/LocalizationService.h"
#include "ui/tabs/TabBarViewController.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(WarehouseTabsView);

namespace {
constexpr std::string_view CHOSEN_TITLE_COLOUR = "#9c5931";
} // namespace

void WarehouseTabsView::OnFirstFrame() {
    TabBar& tabs = Sibling<TabBarViewController>().GetTabBar();
    tabs.onSelect.Add(this, [this](TabBar& bar, TabBarItem& tab) {
        bar.ColourTitles(tab, ColorUtil::HexColor(CHOSEN_TITLE_COLOUR), Color::White());
        // Tabs are told apart by sibling index, so their order in the scene must match INFO_TAB
        // and SHELF_TAB.
        ShowDescription(tab.GetNode().SiblingIndex());
    });
    tabs.Select(SHELF_TAB);
}

void WarehouseTabsView::ShowDescription(int tab) {
    SetActiveAt("Contents/shared", tab != SHELF_TAB);
    const char* description = tab == INFO_TAB ? "deport.info.desc" : "deport.extend.desc";
    SetTextAt("Contents/shared/icon_desc/DescText", tab == SHELF_TAB ? "" : Tr(description));
}

} // namespace Tavrelo::Game
