/*
 * Shows what the visits so far are worth and the state of each world's resident, and sends the
 * request to wake them. A tap on the wake button starts the wait, and the server's answer comes
 * back as a message: success ends the wait and closes the page, failure only ends the wait. The
 * resident list is a separate component that rebuilds its worlds each time it is enabled.
 */
#include "social/views/friends/SocialAwakeResidentPage.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "social/rules/SocialDialogs.h"
#include "social/views/SocialLook.h"
#include "state/rules/Player.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"
#include "worlds/rules/WorldConfigDatabase.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(SocialUserResidentStateViewCell);
LUMFERN_COMPONENT(SocialUserResidentContentView);
LUMFERN_COMPONENT(SocialAwakeResidentPage);

void SocialUserResidentStateViewCell::UpdateContent(int worldOrder) {
    const ResidentList& residents = Player().GetUserModel().SocialSeedPackModelList();
    // World orders start at 1 and the list at 0. With three residents, world 3 reads index 2,
    // while world 4 gets null and is shown as not found. An order below 1 must not be passed.
    const auto resident = worldOrder <= std::ssize(residents) ? residents[worldOrder - 1] : nullptr;
    const bool sleeps = resident && !ResidentRules::IsFriendVillagerAwake(*resident);
    // The order is padded to two digits: world 3 gives bg_avatar_03, or bg_avatar_03_lock without
    // a resident.
    const std::string portrait =
        fmt::format("ui_socialresident_sheets/bg_avatar_{:02}{}", worldOrder, resident ? "" : "_lock");
    SetSpriteAt("BackImage/residentImage", Sprite::Load(portrait));
    // White is set explicitly so that a cell which showed a sleeper before loses its grey.
    SetColorAt("BackImage/residentImage", Color::FromRgb(sleeps ? 0x808080 : 0xffffff));
    SetActiveAt("BackImage/sleeping", sleeps);
    SetTextAt("StateText", resident ? Tr("social.friends.rewardAlert.resident.sendTime", resident->sendTimes)
                                    : Tr("social.friends.rewardAlert.resident.unknown"));
}

void SocialUserResidentContentView::SetupViewModels() {
    m_worldOrders.clear();
    for (const WorldConfig& world : AppContext::Instance().GetWorldConfigDatabase().GetAllWorldConfigs()) {
        // Several configs can share a level. Levels 1, 1, 2, 3, 3 become 1, 2, 3, in the order of
        // their first appearance.
        if (std::ranges::count(m_worldOrders, world.Level) == 0) {
            m_worldOrders.push_back(world.Level);
        }
    }
}

void SocialUserResidentContentView::OnCreate() {
    m_list.Attach(Child<CollectionView>("CollectionView"));
    // The section is set up while m_worldOrders is still empty; OnEnable fills it. Each element
    // reaches the cell as its world order.
    m_list.AddSection<SocialUserResidentStateViewCell>(
        {.cell = "prefab_social/SocialUserResidentStateViewCell", .size = {230, 330}, .lineSpacing = 40},
        m_worldOrders, &SocialUserResidentStateViewCell::UpdateContent);
}

void SocialUserResidentContentView::OnEnable() {
    // Must come before Reload, so that the list is built from the new orders.
    SetupViewModels();
    m_list.Reload();
}

void SocialAwakeResidentPage::OnCreate() {
    WhenClicked("root/bg_alert/btn_close", &SocialAwakeResidentPage::OnCloseButtonClicked);
    WhenClicked("root/bg_alert/WakeupButton", &SocialAwakeResidentPage::OnWakeupButtonClicked);
}

void SocialAwakeResidentPage::OnEnable() {
    BasePage::OnEnable();
    Subscribe(MessageType::Model_Social_WakeupResidentSuccessed, this,
              &SocialAwakeResidentPage::OnWakeupResidentSuccessed);
    // The page stays for another try; the friends tab beneath ends the wait as well.
    Subscribe(MessageType::Model_Social_WakeupResidentFailed, this, [] { SocialDialogs::EndWaiting(); });
    UpdateContent();
}

void SocialAwakeResidentPage::UpdateContent() {
    const CustomDouble reward =
        ResidentRules::GetWakeupReward(Player().GetUserModel().SocialSeedPackModelList());
    SetTextAt("root/bg_alert/RewardInfo/RewardText", fmt::format("+{}", reward));
    SocialLook::ShowSoil(Child<AlphaChannelSplitableImage>("root/bg_alert"));
}

void SocialAwakeResidentPage::OnWakeupButtonClicked() {
    // Begins before the request goes out, so that even an immediate answer finds a wait to end.
    SocialDialogs::BeginWaiting();
    AppContext::Instance().RequestWakeupSocialResident();
}

void SocialAwakeResidentPage::OnWakeupResidentSuccessed() {
    SocialDialogs::EndWaiting();
    OnCloseButtonClicked();
}

// The close button, the navigation action and a successful wake-up all end here, so each of them
// also unloads the sheet with the residents' portraits.
void SocialAwakeResidentPage::OnCloseButtonClicked() {
    ClosePage(true);
    AssetManager::UnloadAssetBundle("ui_socialresident_sheets");
}

} // namespace Tavrelo::Game
