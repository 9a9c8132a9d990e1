#include "social/views/SocialTabView.h"

#include "engine/scene/Registry.h"
#include "ui/tabs/TabBarViewController.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(SocialTabView);

void SocialTabView::SetBadgeShow(SocialTab tab, bool show) {
    Sibling<TabBarViewController>().GetTabBar().Item(static_cast<int>(tab)).SetBadgeShow(show);
}

void SocialTabView::OnFirstFrame() {
    TabBar& tabBar = Sibling<TabBarViewController>().GetTabBar();
    tabBar.onSelect.Add(this, [](TabBar&, TabBarItem& item) { item.SetBadgeShow(false); });
    tabBar.Select(m_tagIndex);
}

} // namespace Tavrelo::Game
