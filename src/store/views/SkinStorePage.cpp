/*
 * Runs the shop page: it decides which tabs the player may see, selects the first one and passes
 * tip requests on to the alert. Enabling the page subscribes to the messages, sets the width and
 * then shows the tabs, while the parameters choose the tab to open. Closing it tells the home page
 * to reload.
 */
#include "store/views/SkinStorePage.h"

#include "app/rules/APIManager.h"
#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/ColorUtil.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "store/views/skins/SkinStoreTipAlertView.h"

namespace Tavrelo::Game {

namespace {

constexpr float SHOP_WIDTH = 1242;
// Room for a fourth card in each row.
constexpr float WIDE_SHOP_WIDTH = 1580;
constexpr std::string_view SHOP_CHOSEN_TITLE_COLOUR = "#9CDD36FF";

} // namespace

LUMFERN_COMPONENT(SkinStorePage);

// Looked up by path on each call, so the path has to match the page's node tree.
TabBar& SkinStorePage::Tabs() const {
    return Child<TabBar>("root/panel/content/TabBarViewController/TabBar");
}

void SkinStorePage::OnCreate() {
    BaseCurrencyPage::OnCreate();
    Tabs().onSelect.Add(this, &SkinStorePage::TabBarDidSelectItem);
}

void SkinStorePage::OnEnable() {
    BaseCurrencyPage::OnEnable();
    Subscribe(MessageType::SkinStore_ShowItemTipAlert, this, &SkinStorePage::OnShowItemTipsAlert);
    Subscribe(MessageType::SkinStore_ChangeSelectorToRuby, this, &SkinStorePage::OnChangeRubyStore);
    WhenClicked(CLOSE_BUTTON_PATH, &SkinStorePage::OnCloseButtonClicked);
    // Called by hand so that the width is already right before any change of the screen's shape.
    OnRectChanged();
    ShowAvailableTabs();
}

void SkinStorePage::OnRectChanged() {
    RootTransform().SetSizeDelta({AppContext::IsWideScreen() ? WIDE_SHOP_WIDTH : SHOP_WIDTH, 0});
}

void SkinStorePage::SetUIParams(const Params& params) {
    BaseCurrencyPage::SetUIParams(params);
    Analytics::LogEventWithAppsFlyer("purchase_intended");
    // With IsChinaModify() the requested tab is ignored, because the dinosaurs' tab is the only
    // one that can be visible then. Otherwise "tagIndex" counts from 0 for rubies to 3 for gift
    // packs, and callers should pass a tab that is open to the player.
    Tabs().Select(APIManager::IsChinaModify() ? DINOSAUR_TAB : params.Get<int>("tagIndex", RUBY_TAB));
}

// Runs only when the page is enabled, so something unlocked while it is open gets its tab the next
// time.
void SkinStorePage::ShowAvailableTabs() {
    const bool takesMoney = !APIManager::IsChinaModify();
    Tabs().Item(RUBY_TAB).GetNode().SetActive(takesMoney);
    Tabs().Item(DINOSAUR_TAB).GetNode().SetActive(Player().CheckUnlockCollectAllCurrencyButton());
    Tabs().Item(TREE_TAB).GetNode().SetActive(takesMoney && Player().CheckUnlockCollectPurplegemButton());
    Tabs().Item(GIFT_PACK_TAB).GetNode().SetActive(takesMoney && Player().CheckUnlockGiftStore());
}

void SkinStorePage::TabBarDidSelectItem(TabBar& tabBar, TabBarItem& item) {
    tabBar.ColourTitles(item, ColorUtil::HexColor(SHOP_CHOSEN_TITLE_COLOUR), Color::White());
}

void SkinStorePage::OnShowItemTipsAlert(const Message& message) {
    // The sender must supply both "viewModel" and "position", in these types.
    Child<SkinStoreTipAlertView>("TapAlert")
        .ShowTipAlert(message.Get<SkinStoreItemViewModel>("viewModel"), message.Get<Vec2>("position"));
}

void SkinStorePage::OnChangeRubyStore() {
    Tabs().Select(RUBY_TAB);
}

void SkinStorePage::OnApplicationPause(bool paused) {
    // Only going to the background raises the flag; coming back does nothing here.
    if (paused) {
        AppContext::Instance().AddRelauchFlag(RelauchFlag::IAP);
    }
}

void SkinStorePage::OnCloseButtonClicked() {
    Send(MessageType::SetHomePageActive, {{"ReloadHomePage", true}});
    // Purchases may have changed the generators' caps and countdown, so their listeners are told
    // to look again.
    Send(MessageType::Model_SkinsCurrencyGenerator_SkinsCurrencyStoredStateChanged);
    ClosePage(true);
}

} // namespace Tavrelo::Game
