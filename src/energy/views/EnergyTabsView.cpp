#include "energy/views/EnergyTabsView.h"

#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "ui/tabs/TabBarViewController.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(EnergyTabsView)
    .Method("ClickTabButtonForTutorial", &EnergyTabsView::ClickTabButtonForTutorial);

void EnergyTabsView::OnEnable() {
    Subscribe(MessageType::View_Energy_OnSharedTitleChanged, this, &EnergyTabsView::OnSharedChanged);
}

void EnergyTabsView::OnFirstFrame() {
    Sibling<TabBarViewController>().GetTabBar().onSelect.Add(this, &EnergyTabsView::TabBarDidSelectItem);
    AutoClickTabButton();
}

void EnergyTabsView::AutoClickTabButton() {
    Sibling<TabBarViewController>().GetTabBar().Select(0);
}

void EnergyTabsView::ClickTabButtonForTutorial() {
    Sibling<TabBarViewController>().ClickTabForTutorial();
}

void EnergyTabsView::TabBarDidSelectItem(TabBar&, TabBarItem& item) {
    constexpr std::array DESCRIPTIONS{"energy.info.desc", "energy.setting.desc", "energy.upgrade.desc"};
    SetTextAt("Contents/shared/icon_desc/energyDescText", Tr(DESCRIPTIONS.at(item.Index())));
}

// Despite its name, the flag is true when the description shows.
void EnergyTabsView::OnSharedChanged(const Message& message) {
    SetActiveAt("Contents/shared", message.Get<bool>("HideFlag"));
}

} // namespace Tavrelo::Game
