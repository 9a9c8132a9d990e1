#include "social/views/friends/SocialFriendsContentView.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/UIManager.h"
#include "social/rules/FriendListing.h"
#include "social/rules/SocialDialogs.h"
#include "social/views/friends/FriendListControls.h"
#include "social/views/friends/PlayerRows.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

namespace {

ListSection FriendsTabSection(const std::string& cell, float height) {
    constexpr int GAP = 18;
    return {
        .cell = "prefab_social/" + cell, .size = {0, height}, .insets = {.bottom = GAP}, .lineSpacing = GAP};
}

} // namespace

LUMFERN_COMPONENT(SocialFriendsContentView);

template <typename Cell>
void SocialFriendsContentView::AddSingleRow(const std::string& cell, float height,
                                            std::function<bool()> isShown) {
    m_list.AddSection<Cell>(
        FriendsTabSection(cell, height), [isShown] { return isShown() ? 1 : 0; },
        [](Cell& row, int) { row.UpdateContent(); });
}

void SocialFriendsContentView::OnCreate() {
    constexpr float PLAYER_ROW_HEIGHT = 316;
    SocialContentView::OnCreate();
    const auto always = [] { return true; };
    AddSingleRow<SocialMyselfViewCell>("SocialMyselfViewCell", PLAYER_ROW_HEIGHT, always);
    AddSingleRow<SocialFriendSortViewCell>("SocialFriendSortViewCell", 100, always);
    AddSingleRow<SocialZeveraduViewCell>("SocialZeveraduViewCell", 190,
                                         [] { return Player().CanQuickCollectSocialSeedBags(); });
    m_list.AddSection<SocialFriendViewCell>(FriendsTabSection("SocialFriendViewCell", PLAYER_ROW_HEIGHT),
                                            m_friendViewModel, &SocialFriendViewCell::UpdateContents);
    AddSingleRow<SocialNoContentViewCell>("SocialNoContentViewCell", 420,
                                          [this] { return m_friendViewModel.empty(); });
    AddSingleRow<SocialRecommendHeadViewCell>("SocialRecommendHeadViewCell", 200, always);
    m_list.AddSection<SocialRecommendFriendViewCell>(
        FriendsTabSection("SocialRecommendFriendViewCell", PLAYER_ROW_HEIGHT), m_recommendViewModel,
        &SocialRecommendFriendViewCell::UpdateContents);
    WhenClicked("UserContent/InviteButton", [] { UIManager::Instance().OpenUI(UIType::SocialInviteCanvas); });
}

void SocialFriendsContentView::OnEnable() {
    using enum MessageType;
    FollowAddedFriends();
    ReloadOn({Model_Social_RemoveFriendByGameIDSuccessed, Model_Social_SetRecommendedStateSuccessed,
              View_Social_Friend_Reload, Model_Social_WakeupResidentSuccessed,
              Model_Social_WakeupResidentFailed, Model_Social_GetRecommendedFriendSuccessed});
    ReloadOnFailure({Model_Social_GetFriendsInfoByGameIDFailed, Model_Social_RemoveFriendByGameIDFailed,
                     Model_Social_SetRecommendedStateFailed});
    m_isRefreshing = false;
    Subscribe(Model_Social_GetRecommendedFriendFailed, this,
              &SocialFriendsContentView::OnRecommendationsFailed);
    Subscribe(Model_Social_GetFriendsInfoByGameIDSuccessed, this,
              &SocialFriendsContentView::OnFriendListReceived);
    Subscribe(View_Social_Explore_ResearchComplete, this, [this] { ForceReloadData(); });
    UpdateContent();
    BeginWaiting();
    AppContext::Instance().RequestGetFriendsInfoByGameId();
}

void SocialFriendsContentView::RefreshRecommendations() {
    BeginWaiting();
    m_isRefreshing = true;
    AppContext::Instance().RequestRecommendedFriends();
}

void SocialFriendsContentView::OnRecommendationsFailed(const Message& failure) {
    OnReload();
    if (std::exchange(m_isRefreshing, false)) {
        SocialDialogs::ShowFailure(failure);
    }
}

void SocialFriendsContentView::OnFriendListReceived() {
    if (!Player().GetUserModel().IsRecommendedFriendTrigger && Player().IsShowRecommendedEnable()) {
        AppContext::Instance().RequestRecommendedFriends();
    } else {
        OnReload();
    }
}

void SocialFriendsContentView::SetupViewModels() {
    Player().UpdateTemplateUserData();
    Player().RefreshUserAndFriendsRange();
    m_friendViewModel = FriendListing::Rows();
    m_recommendViewModel = FriendListing::Recommended();
    UpdateContent();
}

void SocialFriendsContentView::UpdateContent() {
    SetTextAt("UserContent/info/TextFriends",
              Tr("social.friends.user.friendNums", Player().GetCurrentFriendsCount(),
                 Player().GetMaxFriendsCount()));
}

} // namespace Tavrelo::Game
