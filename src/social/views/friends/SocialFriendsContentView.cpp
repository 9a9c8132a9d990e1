/*
 * Builds the friends tab's sections once, in OnCreate, as callbacks and view models that the list
 * reads later. SetupViewModels then refreshes the ranks and both player lists. Enabling the tab
 * subscribes to the social messages first and then requests the friend list; the reply leads
 * either to a reload or to a further request for recommended players, whose outcome causes the
 * reload.
 */
#include "social/views/friends/SocialFriendsContentView.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/UIManager.h"
#include "social/rules/FriendListing.h"
#include "social/views/friends/FriendListControls.h"
#include "social/views/friends/PlayerRows.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

namespace {

// Every row is the list's width less 60; the rows of one section are 50 apart and the sections touch.
constexpr float ROW_WIDTH = -60;
constexpr float PLAYER_ROW_HEIGHT = 550;

ListSection FriendsTabSection(const std::string& cell, float height) {
    return {.cell = "prefab_social/" + cell, .size = {ROW_WIDTH, height}, .lineSpacing = 50};
}

} // namespace

LUMFERN_COMPONENT(SocialFriendsContentView);

// Makes a section of one row or none. The condition is copied into the count callback, so it is
// asked whenever the list counts its rows and not just here.
template <typename Cell>
void SocialFriendsContentView::AddSingleRow(ListSection section, std::function<bool()> isShown) {
    m_list.AddSection<Cell>(
        std::move(section), [isShown] { return isShown() ? 1 : 0; },
        [](Cell& row, int) { row.UpdateContent(); });
}

void SocialFriendsContentView::OnCreate() {
    SocialContentView::OnCreate();
    const auto always = [] { return true; };
    AddSingleRow<SocialMyselfViewCell>(FriendsTabSection("SocialMyselfViewCell", 420), always);
    AddSingleRow<SocialFriendSortViewCell>(FriendsTabSection("SocialFriendSortViewCell", 260), always);
    // Without quick collect its section is empty, which takes no room as its one row has no spacing to lose.
    ListSection quickCollect = FriendsTabSection("SocialZeveraduViewCell", 300);
    quickCollect.lineSpacing = 0;
    m_list.AddSection<SocialZeveraduViewCell>(
        std::move(quickCollect), [] { return Player().CanQuickCollectSocialSeedBags() ? 1 : 0; },
        [](SocialZeveraduViewCell& row, int) {
            // Asked again at fill time, separately from the row count: if the player has lost the
            // ability since the rows were counted, the row is emptied instead of offering a
            // collection.
            if (Player().CanQuickCollectSocialSeedBags()) {
                row.UpdateContent();
            } else {
                row.UpdateEmptyContent();
            }
        });
    AddFriendsSection();
    ListSection head = FriendsTabSection("SocialRecommendHeadViewCell", 0);
    // Replaces the height of 0 given above. The height depends on the friends present when the
    // list asks: 1000 without any, 340 otherwise.
    head.sizeFor = [this](int) { return Vec2(ROW_WIDTH, m_friendViewModel.empty() ? 1000 : 340); };
    AddSingleRow<SocialRecommendHeadViewCell>(std::move(head), always);
    m_list.AddSection<SocialRecommendFriendViewCell>(
        FriendsTabSection("SocialRecommendFriendViewCell", PLAYER_ROW_HEIGHT), m_recommendViewModel,
        &SocialRecommendFriendViewCell::UpdateContents);
    WhenClicked("UserContent/InviteButton", [] { UIManager::Instance().OpenUI(UIType::SocialInviteCanvas); });
}

// The friends, or one row that says the filter leaves none.
void SocialFriendsContentView::AddFriendsSection() {
    ListSection friends = FriendsTabSection("SocialFriendViewCell", PLAYER_ROW_HEIGHT);
    // Follows the same test as the row count below, so the single row of an empty list gets the
    // cell with the message.
    friends.cellFor = [this](int) {
        return std::string(m_friendViewModel.empty() ? "prefab_social/SocialNoContentViewCell"
                                                     : "prefab_social/SocialFriendViewCell");
    };
    // The section is typed by the common base class because its rows come from two prefabs. The
    // count never falls below 1: no friends give one message row, five friends give five rows.
    m_list.AddSection<CollectionViewCell>(
        std::move(friends), [this] { return std::max<int>(1, m_friendViewModel.size()); },
        [this](CollectionViewCell& cell, int row) {
            // The cell's own component decides how it is filled, so the message row never reaches
            // the at() below, which would throw on an empty list.
            if (auto* noContent = cell.GetNode().Get<SocialNoContentViewCell>()) {
                noContent->UpdateContent();
            } else {
                cell.GetNode().Require<SocialFriendViewCell>().UpdateContents(m_friendViewModel.at(row));
            }
        });
}

void SocialFriendsContentView::OnEnable() {
    using enum MessageType;
    // All subscriptions come before the request at the end, so that a reply cannot arrive unheard.
    FollowAddedFriends();
    ReloadOn({Model_Social_RemoveFriendByGameIDSuccessed, Model_Social_SetRecommendedStateSuccessed,
              View_Social_Friend_Reload, Model_Social_WakeupResidentSuccessed,
              Model_Social_WakeupResidentFailed, Model_Social_GetRecommendedFriendSuccessed,
              Model_Social_GetRecommendedFriendFailed, Model_Social_SetRecommendedStateFailed});
    ReloadOnFailure({Model_Social_GetFriendsInfoByGameIDFailed, Model_Social_RemoveFriendByGameIDFailed});
    Subscribe(Model_Social_GetFriendsInfoByGameIDSuccessed, this,
              &SocialFriendsContentView::OnFriendListReceived);
    // Explorers whose time ran out while the game was away are moved on the timer's first tick, after the
    // list is built; the list then shows their bags as if they had been back when it was built.
    Subscribe(View_Social_Explore_ResearchComplete, this, [this] { ForceReloadData(); });
    // Shows the friend count already known while the request is under way; SetupViewModels sets it
    // again later.
    UpdateContent();
    BeginWaiting();
    AppContext::Instance().RequestGetFriendsInfoByGameId();
}

// Both outcomes of this request, success and failure, are among the messages that OnEnable reloads
// on.
void SocialFriendsContentView::RefreshRecommendations() {
    BeginWaiting();
    AppContext::Instance().RequestRecommendedFriends();
}

void SocialFriendsContentView::OnFriendListReceived() {
    // If recommendations are to be shown but have not been triggered yet, the reload is put off:
    // the next request's success or failure message brings it, and the friends appear together
    // with the recommended players.
    if (!Player().GetUserModel().IsRecommendedFriendTrigger && Player().IsShowRecommendedEnable()) {
        AppContext::Instance().RequestRecommendedFriends();
    } else {
        OnReload();
    }
}

void SocialFriendsContentView::SetupViewModels() {
    Player().UpdateTemplateUserData();
    // Comes before the rows are taken, because each friend's row shows its rank from rangeIndex.
    Player().RefreshUserAndFriendsRange();
    m_friendViewModel = FriendListing::Rows();
    m_recommendViewModel = FriendListing::Recommended();
    // Last, so that the count above the list is brought up to date together with the rows.
    UpdateContent();
}

void SocialFriendsContentView::UpdateContent() {
    SetTextAt("UserContent/info/TextFriends",
              Tr("social.friends.user.friendNums", Player().GetCurrentFriendsCount(),
                 Player().GetMaxFriendsCount()));
}

} // namespace Tavrelo::Game
