/*
 * Frames the lab's two tabs and looks after the badges that announce news in them. The flags live
 * in the user model: opening the page clears some, choosing the power-up tab clears the rest, and
 * RefreshPowerupBadge copies the state to the tab. Tiles ask for tips by message, and the page
 * shows them in its own tip view, at the position that the message brings.
 */
#include "lab/views/LabPage.h"

#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/ColorUtil.h"
#include "framework/MessageCenter.h"
#include "lab/views/LabTipAlertView.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(LabPage);

namespace {

constexpr std::string_view CHOSEN_TITLE_COLOUR = "#9CDD36FF";

} // namespace

BasePage::Navigations LabPage::GetNavigations() {
    return {[this] {
        GetNode().SetActive(false);
        OnCloseButtonClicked();
    }};
}

TabBar& LabPage::Tabs() const {
    return RootTransform().Child<TabBar>("bottle/bg_bottle/frame/shadowing/TabBarViewController/TabBar");
}

void LabPage::OnCreate() {
    BaseCurrencyPage::OnCreate();
    WhenClicked(CLOSE_BUTTON_PATH, &LabPage::OnCloseButtonClicked);
    Tabs().onSelect.Add(this, &LabPage::OnTabSelected);
}

void LabPage::OnEnable() {
    BaseCurrencyPage::OnEnable();
    Subscribe(MessageType::Lab_ShowPowerupTipAlert, this, &LabPage::OnShowPowerupTip);
    Subscribe(MessageType::Lab_ShowLabTipAlert, this, &LabPage::OnShowSlotTip);
    Subscribe(MessageType::Lab_OpenSubBoxCompleted, this, &LabPage::RefreshPowerupBadge);

    UserModel& model = Player().GetUserModel();
    // The NEW mark on the lab's icon lasts as long as the power-up tab has news that the player
    // hasn't looked at. Merely opening the lab doesn't clear it then, but choosing that tab does.
    if (!model.ShowBadge_LabPowerupTab) {
        model.showNEWOnLabIcon = false;
    }
    model.showCHECKOnLabIcon = false;
}

void LabPage::OnFirstFrame() {
    BaseCurrencyPage::OnFirstFrame();
    RefreshPowerupBadge();
    // The page starts on the slots, so the power-up badge isn't cleared before the player chooses
    // its tab.
    Tabs().Select(SLOTS);
}

void LabPage::RefreshPowerupBadge() {
    Tabs().Item(POWERUPS).SetBadgeShow(Player().GetUserModel().ShowBadge_LabPowerupTab);
}

void LabPage::OnTabSelected(TabBar& tabBar, TabBarItem& item) {
    tabBar.ColourTitles(item, ColorUtil::HexColor(CHOSEN_TITLE_COLOUR), Color::White());
    if (item.Index() == POWERUPS) {
        // Both flags are cleared before the refresh, which reads the first of them to hide the
        // badge.
        Player().GetUserModel().ShowBadge_LabPowerupTab = false;
        Player().GetUserModel().showNEWOnLabIcon = false;
        RefreshPowerupBadge();
    }
}

void LabPage::OnShowPowerupTip(const Message& message) {
    // Slot tips use this same view, through another of its methods.
    Child<LabTipAlertView>("root/TapAlert")
        .ShowTipAlert(message.Get<std::shared_ptr<LabPowerupModel>>("PowerupModel"),
                      message.Get<Vec2>("position"));
}

void LabPage::OnShowSlotTip(const Message& message) {
    Child<LabTipAlertView>("root/TapAlert")
        .ShowLabTipAlert(message.Get<std::shared_ptr<LabSlotModel>>("SlotModel"),
                         message.Get<Vec2>("position"));
}

void LabPage::OnCloseButtonClicked() {
    // The lab's tiles and rows are loaded by path from these two bundles, for example the sprite
    // for an unknown power-up and the power-up row. They are released when the page closes.
    AssetManager::UnloadAssetBundle("ui_lab_sheets");
    AssetManager::UnloadAssetBundle("prefab_lab");
    Send(MessageType::SetHomePageActive, {}, this);
    ClosePage();
}

} // namespace Tavrelo::Game
