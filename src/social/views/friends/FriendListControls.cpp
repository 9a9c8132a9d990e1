#include "social/views/friends/FriendListControls.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "social/rules/ExplorerActions.h"
#include "social/rules/FriendListing.h"
#include "social/rules/SocialDialogs.h"
#include "social/views/SocialContentView.h"
#include "social/views/SocialLook.h"
#include "social/views/friends/SocialFriendsContentView.h"
#include "state/rules/Player.h"
#include "ui/alerts/AlertPage.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(SocialFriendSortViewCell);
LUMFERN_COMPONENT(SocialNoContentViewCell);
LUMFERN_COMPONENT(SocialZeveraduViewCell);
LUMFERN_COMPONENT(SocialRecommendHeadViewCell);

void SocialFriendSortViewCell::UpdateContent() {
    const UserModel& user = Player().GetUserModel();
    SetActiveAt("content/FreeResidentInfo/EnableInfo/ImageCheck", user.hasFilterByFreeResident);
    SetActiveAt("content/BackPackInfo/EnableInfo/ImageCheck", user.hasFilterByBackpack);
    WhenClicked("content/FreeResidentInfo/EnableInfo", &FriendListing::ToggleFreeResidentFilter);
    WhenClicked("content/BackPackInfo/EnableInfo", &FriendListing::ToggleBackpackFilter);
}

void SocialNoContentViewCell::UpdateContent() {
    const bool wantsBags = Player().GetUserModel().hasFilterByBackpack;
    SetTextAt("Text", Tr(wantsBags ? "social.friends.empty.bags" : "social.friends.empty.residents"));
}

void SocialZeveraduViewCell::UpdateContent() {
    SetSpriteAt("Content/Button", SocialLook::GreenButton(ExplorerActions::HasResidentRewards()));
    WhenClicked("Content/Button", &SocialZeveraduViewCell::OnCollectBtnClick);
}

void SocialZeveraduViewCell::OnCollectBtnClick() {
    if (!ExplorerActions::HasResidentRewards()) {
        return;
    }
    ExplorerActions::CollectAllSeedBags();
    ShowCollectCompleteAlert();
    Send(MessageType::View_Social_Friend_Reload);
}

void SocialZeveraduViewCell::ShowCollectCompleteAlert() {
    Params alert = AlertPage::MakeParams(Tr("social.quickCollect.title"), Tr("social.quickCollect.desc"),
                                         AlertPage::ButtonStyle::Single);
    alert.Add("Picture", SocialLook::Picture("bg_seed_02"));
    alert.Add("LeftText", Tr("social.quickCollect.confirm"));
    alert.Add("LeftAction", &AlertPage::OnCloseClicked);
    AlertPage::Open(std::move(alert));
}

void SocialRecommendHeadViewCell::UpdateContent() {
    SetActiveAt("content/enableInfo/EnableInfo/ImageCheck", Player().GetUserModel().hasRecommendedEnabled);
    SetActiveAt("content/RefreshButton", Player().IsShowRecommendedEnable());
    WhenClicked("content/enableInfo/EnableInfo", [] { Player().RecommendedAlertTrigger(); });
    WhenClicked("content/RefreshButton", &SocialRecommendHeadViewCell::OnRefreshClicked);
}

void SocialRecommendHeadViewCell::OnRefreshClicked() {
    if (!Player().GetUserModel().hasRecommendedEnabled) {
        Player().RecommendedAlertTrigger();
        return;
    }
    if (auto* tab = GetNode().GetInParents<SocialFriendsContentView>()) {
        tab->RefreshRecommendations();
    }
}

} // namespace Tavrelo::Game
