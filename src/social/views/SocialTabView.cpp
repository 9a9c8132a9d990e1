/*
 * Keeps the tab index until the first frame, then selects that tab; every selection the bar
 * reports recolours the titles and clears the chosen tab's badge.
 */
#include "social/views/SocialTabView.h"

#include "engine/scene/Registry.h"
#include "framework/ColorUtil.h"
#include "ui/tabs/TabBarViewController.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(SocialTabView);

namespace {

constexpr const char* SELECTED_TITLE_COLOUR = "#AD643B";

} // namespace

void SocialTabView::SetBadgeShow(SocialTab tab, bool show) {
    Sibling<TabBarViewController>().GetTabBar().Item(static_cast<int>(tab)).SetBadgeShow(show);
}

void SocialTabView::OnFirstFrame() {
    TabBar& tabBar = Sibling<TabBarViewController>().GetTabBar();
    tabBar.onSelect.Add(this, [](TabBar& bar, TabBarItem& item) {
        bar.ColourTitles(item, ColorUtil::HexColor(SELECTED_TITLE_COLOUR), Color::White());
        item.SetBadgeShow(false);
    });
    // Comes after the handler is added, so that the opening selection reaches it too.
    tabBar.Select(m_tagIndex);
}

} // namespace Tavrelo::Game
