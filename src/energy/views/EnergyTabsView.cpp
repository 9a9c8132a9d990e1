/*
 * Keeps the shared description and the look of the tabs in step with the tab bar beside this
 * component. The first frame starts listening for selections and then selects the first tab, so
 * the opening tab goes through the same handler as later choices. Other views show or hide the
 * description by sending a message that carries HideFlag.
 */
#include "energy/views/EnergyTabsView.h"

#include "engine/scene/Registry.h"
#include "framework/ColorUtil.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "ui/tabs/TabBarViewController.h"

namespace Tavrelo::Game {
namespace {

constexpr std::string_view CHOSEN_TITLE_COLOUR = "#9CDD36FF";
constexpr int CHOSEN_SORTING_ORDER = 101;

} // namespace

LUMFERN_COMPONENT(EnergyTabsView)
    .Method("ClickTabButtonForTutorial", &EnergyTabsView::ClickTabButtonForTutorial);

void EnergyTabsView::OnEnable() {
    Subscribe(MessageType::View_Energy_OnSharedTitleChanged, this, &EnergyTabsView::OnSharedChanged);
}

void EnergyTabsView::OnFirstFrame() {
    // The listener goes on before the automatic selection, which would otherwise pass without
    // setting a description or title colours here.
    Sibling<TabBarViewController>().GetTabBar().onSelect.Add(this, &EnergyTabsView::TabBarDidSelectItem);
    AutoClickTabButton();
}

void EnergyTabsView::AutoClickTabButton() {
    Sibling<TabBarViewController>().GetTabBar().Select(0);
}

void EnergyTabsView::ClickTabButtonForTutorial() {
    Sibling<TabBarViewController>().ClickTabForTutorial();
}

void EnergyTabsView::TabBarDidSelectItem(TabBar& tabBar, TabBarItem& item) {
    constexpr std::array DESCRIPTIONS{"energy.info.desc", "energy.setting.desc", "energy.upgrade.desc"};
    // The index is capped at the last description: a fourth tab, index 3, would show that of index
    // 2 instead of making at() throw.
    SetTextAt("Contents/shared/icon_desc/energyDescText",
              Tr(DESCRIPTIONS.at(std::min<std::size_t>(item.Index(), DESCRIPTIONS.size() - 1))));
    tabBar.ColourTitles(item, ColorUtil::HexColor(CHOSEN_TITLE_COLOUR), Color::White());
    // The chosen tab stands over its neighbours.
    Canvas& canvas = item.GetCanvas();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(CHOSEN_SORTING_ORDER);
}

// Despite its name, the flag is true when the description shows.
void EnergyTabsView::OnSharedChanged(const Message& message) {
    SetActiveAt("Contents/shared", message.Get<bool>("HideFlag"));
}

} // namespace Tavrelo::Game
