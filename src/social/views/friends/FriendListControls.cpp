/*
 * Fills the friends tab's control rows from the user model and wires their taps. The quick-collect
 * row also keeps its own list of friends with bags: UpdateContent builds it, UpdateEmptyContent
 * drops it, and a tap passes a copy to a routine that runs over several frames. That routine
 * saves, ends the wait and then asks for a reload, through which the rows are filled anew.
 */
#include "social/views/friends/FriendListControls.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Button.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "social/rules/FriendListing.h"
#include "social/rules/SocialDialogs.h"
#include "social/rules/SystemFriendModel.h"
#include "social/views/SocialContentView.h"
#include "social/views/SocialLook.h"
#include "social/views/friends/SocialFriendsContentView.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskMesageType.h"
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

// The bag filter alone decides the text; in any other state, even with no filter set, the text
// about residents is shown.
void SocialNoContentViewCell::UpdateContent() {
    const bool wantsBags = Player().GetUserModel().hasFilterByBackpack;
    SetTextAt("Text", Tr(wantsBags ? "social.friends.empty.bags" : "social.friends.empty.residents"));
}

void SocialZeveraduViewCell::UpdateContent() {
    UserModel& model = Player().GetUserModel();
    // emplace replaces the list of an earlier fill, so filling the row twice does not list a
    // friend twice.
    FriendList& friends = m_friends.emplace();
    // Null records are dropped here, which is why the later loops can use each record without a
    // check.
    const auto hasBags = [](const FriendPtr& record) { return record && record->getResidentCount > 0; };
    if (const FriendPtr builtIn = model.GetSystemFriendModel().Data(); hasBags(builtIn)) {
        friends.push_back(builtIn);
    }
    std::ranges::copy_if(model.FriendsModelList(), std::back_inserter(friends), hasBags);
    SetActiveAt("Content", true);
    SetSpriteAt("Content/Button", SocialLook::GreenButton(HasResidentRewards()));
    WhenClicked("Content/Button", &SocialZeveraduViewCell::OnCollectBtnClick);
}

// Undoes UpdateContent: without a list HasResidentRewards is false, and the tap handler is taken
// off the hidden button.
void SocialZeveraduViewCell::UpdateEmptyContent() {
    m_friends.reset();
    SetActiveAt("Content", false);
    Child<Button>("Content/Button").onClick.Remove(this);
}

// Reads the counts from the records at the time of the call, not from a stored sum. Counts of 2
// and 3 give 5 and true; once a collection has brought both to 0, a further tap does nothing even
// if the row has not been refilled.
bool SocialZeveraduViewCell::HasResidentRewards() const {
    if (!m_friends) {
        return false;
    }
    int waiting = 0;
    for (const FriendPtr& record : *m_friends) {
        waiting += record->getResidentCount;
    }
    return waiting > 0;
}

void SocialZeveraduViewCell::OnCollectBtnClick() {
    if (HasResidentRewards()) {
        // Runs on the player and not on this row, because the row can be emptied or refilled while
        // the collection is still going on.
        Scheduler::Start(&Player(), CollectAllSeedBags(*m_friends));
    }
}

// The list is taken by value so that it lives in the routine itself; a reference to the row's list
// could dangle after the first co_await. The pointers in the copy still lead to the same records,
// so the new counts show in the row's list too.
Routine SocialZeveraduViewCell::CollectAllSeedBags(FriendList friends) {
    UIManager::Instance().OpenUI(UIType::WaitingIndicatorCanvas);
    for (const FriendPtr& record : friends) {
        const ExplorerList returned = Player().GetFinishSocialSeedPackList(record->userID);
        // A friend with nothing returned costs no frame, as the loop goes on before the co_await.
        if (returned.empty()) {
            continue;
        }
        for (const ExplorerPtr& explorer : returned) {
            Player().GetSocialVillagerExploreResultWithoutDisplay(explorer);
        }
        // Counted again after the bags are opened, so that HasResidentRewards no longer sees what
        // was just collected.
        record->getResidentCount = Player().GetSeedPackRewardCount(*record);
        co_await NextFrame();
    }
    // One save covers all friends, and it comes before the wait below so that the result does not
    // depend on the indicator.
    Player().SaveUserModel_DB_All();

    // The indicator opens on a later frame where pages are being built. One that the player closed first
    // is waited for no longer than a second; what was collected is saved already.
    constexpr int LONGEST_WAIT_FRAMES = 60;
    for (int frame = 0; !UIManager::Instance().HasOpenUI(UIType::WaitingIndicatorCanvas); ++frame) {
        if (frame == LONGEST_WAIT_FRAMES) {
            break;
        }
        co_await NextFrame();
    }
    SocialDialogs::EndWaiting();
    ShowCollectCompleteAlert();
    Send(MessageType::Model_Task_Updated, {{"Type", ToInt(TaskMesageType::SocialOrder)}});
    Send(MessageType::View_Social_Friend_Reload);
}

void SocialZeveraduViewCell::ShowCollectCompleteAlert() {
    Params alert = AlertPage::MakeParams(Tr("social.quickCollect.title"), Tr("social.quickCollect.desc"),
                                         AlertPage::ButtonStyle::Single);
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

// While recommendations are off, this button does the same as the switch and fetches nothing.
void SocialRecommendHeadViewCell::OnRefreshClicked() {
    if (!Player().GetUserModel().hasRecommendedEnabled) {
        Player().RecommendedAlertTrigger();
        return;
    }
    // The tab is looked up among the parents at the time of the tap; a row outside such a tab
    // ignores it.
    if (auto* tab = GetNode().GetInParents<SocialFriendsContentView>()) {
        tab->RefreshRecommendations();
    }
}

} // namespace Tavrelo::Game
