/*
 * Opens the requested tab, sets the inbox and order badges, and hands over to the visit page once
 * a friend's details arrive by message. The badges are worked out from the player's state when the
 * parameters are set, and this code does not refresh them while the page stays open. The close
 * button also unloads asset bundles and wakes the home page, which leaving for a visit does not.
 */
#include "social/views/SocialPage.h"

#include "engine/scene/Registry.h"
#include "framework/AppImageCacheManager.h"
#include "framework/AssetManager.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "social/rules/FriendDetailModel.h"
#include "social/rules/FriendListing.h"
#include "social/rules/SocialDialogs.h"
#include "social/rules/SocialTaskOrderController.h"
#include "social/views/SocialTabView.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

namespace {

constexpr std::string_view SOCIAL_TABS_PATH = "root/bottle/TabBarViewController";

} // namespace

LUMFERN_COMPONENT(SocialPage);

void SocialPage::OnCreate() {
    AppImageCacheManager::Instance().ClearOvertimeData();
    Player().GetUserModel().HasNotififyUnlockSocial = false;
    WhenClicked(CLOSE_BUTTON_PATH, &SocialPage::OnCloseButtonClicked);
}

void SocialPage::OnEnable() {
    BaseCurrencyPage::OnEnable();
    FriendListing::ClearConflictingFilters();
    Subscribe(MessageType::Model_Social_VisitFriendByGameIDSuccessed, this,
              &SocialPage::OnReceivieVisitFriendMessage);
}

void SocialPage::SetUIParams(const Params& params) {
    BaseCurrencyPage::SetUIParams(params);
    Child<SocialTabView>(SOCIAL_TABS_PATH).AutoClickTabButton(params.Get<int>("tagIndex"));
    UpdateTabBadge();
    // std::exchange sets the flag and returns its old value in one step, so the call below runs
    // the first time and is skipped for as long as the flag stays set.
    if (!std::exchange(Player().GetUserModel().HasRecommendedAlertTriggered, true)) {
        Player().RecommendedAlertTriggerEnabled();
    }
}

void SocialPage::UpdateTabBadge() {
    const UserModel& user = Player().GetUserModel();
    const bool canHelp = Player().GetSocialTaskOrderController().GetDonateableOrderCount() > 0;
    auto& tabs = Child<SocialTabView>(SOCIAL_TABS_PATH);
    tabs.SetBadgeShow(SocialTab::Messages, user.HasNewSocialMessage || user.HasNewSystemMessage);
    // Either reason is enough: an order that the player can donate to, or news that an order has
    // finished.
    tabs.SetBadgeShow(SocialTab::Orders, canHelp || user.HasSocialOrderFinishMessage);
}

void SocialPage::OnReceivieVisitFriendMessage(const Message& message) {
    UIManager& pages = UIManager::Instance();
    // The wait ends before the details are checked, so that a message without them does not leave
    // the waiting canvas on screen.
    pages.CloseUI(UIType::WaitingVisitFriendCanvas);
    const auto detail = message.Get<std::shared_ptr<FriendDetailModel>>("friendDetail");
    // With nobody to visit, this page stays open.
    if (!detail) {
        return;
    }
    ClosePage();
    // An invitation link can open this page in the middle of another visit.
    pages.CloseUI(UIType::VisitFriendCanvas);
    pages.OpenUI(UIType::VisitFriendCanvas,
                 {{"visitFriendDetailModel", detail}, {"tagMask", message.Get<int>("tagMask")}});
}

void SocialPage::OnCloseButtonClicked() {
    for (const char* bundle : {"ui_social_sheets", "prefab_social", "ui_seedbagicon_sheets"}) {
        AssetManager::UnloadAssetBundle(bundle);
    }
    Send(MessageType::SetHomePageActive, {{"UpdateContents", true}});
    ClosePage(true);
}

} // namespace Tavrelo::Game
