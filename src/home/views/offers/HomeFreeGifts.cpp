/*
 * Keeps two offers in step with the player's state, the video button in the top bar and the reward
 * pack, and passes their taps on to HomeOffers. A page refresh updates both, while a message
 * updates only the one it concerns. The pack's click is bound here; the video button's arrives
 * through OnBarButtonClicked with a tag.
 */
#include "home/views/offers/HomeFreeGifts.h"

#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "home/rules/HomeOffers.h"
#include "home/views/HomePage.h"
#include "state/rules/Player.h"
#include "store/rules/AdController.h"
#include "ui/widgets/BarButton.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(HomeFreeGifts);

namespace {

constexpr std::string_view RUBY_VIDEO_BUTTON = "root/move_root/ui_root/topbar_action/ADBarButton";
constexpr std::string_view REWARD_PACK_BUTTON = "root/move_root/ui_root_front/reward_pack";

} // namespace

void HomeFreeGifts::OnEnable() {
    using enum MessageType;
    Subscribe(AD_VideoAvailabilityChanged, this, &HomeFreeGifts::UpdateADBarButton);
    Subscribe(View_Ads_Dismissed, this, &HomeFreeGifts::OnAdsDismissed);
    Subscribe(RewardPack_State_Change, this, &HomeFreeGifts::UpdateRewardPackButton);
    WhenClicked(REWARD_PACK_BUTTON, [] { HomeOffers::OnRewardPackButtonClicked(); });
}

void HomeFreeGifts::UpdateContents() {
    UpdateADBarButton();
    UpdateRewardPackButton();
}

// Only CheckUnlockAds decides whether the button is there. When no more ruby videos can be played
// today, it stays in place with the other icon.
void HomeFreeGifts::UpdateADBarButton() {
    auto& button = Child<TopBarButton>(RUBY_VIDEO_BUTTON);
    button.GetNode().SetActive(Player().CheckUnlockAds());
    button.Icon().SetSprite(Sprite::Load(Player().IsEnablePlayRubyRewardedVideoToday()
                                             ? "ui_common_sheets/icon_adsoon"
                                             : "ui_common_sheets/icon_adsoff"));
    UpdateAdBarBadgeButton();
}

void HomeFreeGifts::UpdateAdBarBadgeButton() {
    // Both are needed: with the flag set but no ad loaded, the badge stays away. That is why a
    // change in video availability has to lead here as well.
    const bool isNew = Player().GetUserModel().HasShowNewAdvertiseToday() && Player().adController()->HasAd();
    Child<TopBarButton>(RUBY_VIDEO_BUTTON)
        .UpdateBadge(isNew ? BadgeType::StringType : BadgeType::None, Tr("social.message.new"));
}

void HomeFreeGifts::UpdateRewardPackButton() {
    // An unlocked pack still hides while it isn't available, and RewardPack_State_Change brings it
    // back through this same line.
    SetActiveAt(REWARD_PACK_BUTTON, Player().CheckUnlockRewardPack() && Player().IsRewardPackAvailable());
}

void HomeFreeGifts::OnBarButtonClicked(EnumTagType tag) {
    // Any other tag is ignored here.
    if (tag == EnumTagType::ADBarButton) {
        HomeOffers::OnADBarButtonClicked();
    }
}

void HomeFreeGifts::OnAdsDismissed() {
    UIManager::Instance().CloseUI(UIType::WaitingIndicatorCanvas);
    // The icon and badge are read anew once the ad is gone, as the day's state may have changed
    // with it.
    UpdateADBarButton();
}

} // namespace Tavrelo::Game
