#include "social/views/orders/SocialOrderContentView.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "social/rules/SocialDialogs.h"
#include "social/rules/SocialTaskOrderController.h"
#include "social/views/orders/SocialTaskOrderCells.h"
#include "state/rules/Player.h"
#include "state/views/RewardFlight.h"
#include "ui/alerts/TinyTipsPage.h"

namespace Tavrelo::Game {

namespace {

// The player's own row is brown, those of friends green.
constexpr const char* OWN_ROW_COLOR = "#ad643b";
constexpr const char* FRIEND_ROW_COLOR = "#7bac50";

} // namespace

LUMFERN_COMPONENT(SocialOrderContentView);

void SocialOrderContentView::OnCreate() {
    SocialContentView::OnCreate();
    AddOrderSection(m_ownRows);
    m_list.AddSection<SocialFriendHeadViewCell>(
        {.cell = "prefab_social/SocialFriendHeadViewCell",
         .sizeFor = [this](int) { return Vec2(0, m_friendRows.empty() ? 560 : 120); }},
        [] { return 1; },
        [this](SocialFriendHeadViewCell& head, int) { head.UpdateContents(m_friendRows.empty()); });
    AddOrderSection(m_friendRows);
}

void SocialOrderContentView::AddOrderSection(Rows& rows) {
    const auto cellFor = [&rows](int row) {
        return rows.at(row).IsWaiting() ? "prefab_social/SocialTaskOrderWaitingViewCell"
                                        : "prefab_social/SocialTaskOrderViewCell";
    };
    const auto sizeFor = [&rows](int row) { return Vec2(0, rows.at(row).IsWaiting() ? 500 : 620); };
    m_list.AddSection<SocialOrderRow>({.lineSpacing = 20, .cellFor = cellFor, .sizeFor = sizeFor}, rows,
                                      &SocialOrderRow::UpdateContents);
}

void SocialOrderContentView::OnEnable() {
    using enum MessageType;
    using Self = SocialOrderContentView;
    m_isDonating = false;
    ReloadOn({Model_Social_GetFriendsOrderByGameIDSuccessed, Model_Social_TaskOrder_NewOrderSuccessed,
              Model_Social_TaskOrder_NewOrderFailed, View_Social_TaskOrder_SocialOrderEndWaiting,
              View_Social_TaskOrder_RefreshSlotEndWaiting, Model_Social_TaskOrder_UpdateTaskSuccessed,
              Model_Social_TaskOrder_UpdateTaskFailed, Model_Social_TaskOrder_DonateBySystemFriend,
              View_Social_TaskOrder_RefreshSlotWaiting, View_Social_TaskOrder_SystemFriendNewOrder});
    ReloadOnFailure({Model_Social_GetFriendsOrderByGameIDFailed, Model_Social_TaskOrder_SubmitFailed});
    Subscribe(Model_Social_TaskOrder_DonateFailed, this, &Self::OnDonateOrderFailed);
    Subscribe(View_Social_TaskOrder_ClickDonate, this, &Self::OnDonateSubOrder);
    Subscribe(Model_Social_TaskOrder_DonateSuccessed, this, &Self::OnDonateOrderSuccessed);
    Subscribe(Model_Social_TaskOrder_DonateByElse, this, &Self::OnDonateOrderFailedByElse);
    Subscribe(View_Social_TaskOrder_ClickSubmit, this, &Self::OnSubmitSociakTask);
    Subscribe(Model_Social_TaskOrder_SubmitSuccessed, this, &Self::OnSubmitOrderSuccessed);
    Subscribe(View_Social_TaskOrder_ClickVisit, this, &Self::OnVisitDonateHome);
    Player().GetSocialTaskOrderController().StartWaitingTimer();
    BeginWaiting();
    AppContext::Instance().RequestGetFriendsOrderByGameId();
}

void SocialOrderContentView::SetupViewModels() {
    Player().UpdateAllSocialTaskOrder();
    UserModel& user = Player().GetUserModel();
    m_ownRows.clear();
    const SocialOrderPtr order = user.UnFinishedFriendOrderModels;
    if (order && (order->OrderType == SocialTaskOrderType::Normal ||
                  order->OrderType == SocialTaskOrderType::Waiting)) {
        const auto owner = std::make_shared<FriendModel>();
        owner->userID = Player().UserId();
        owner->friendData = {.userName = user.userName, .userProfileImage = user.userProfileImage};
        m_ownRows.push_back({nullptr, owner, order, OWN_ROW_COLOR});
    }

    m_friendRows.clear();
    for (const auto& slot : user.SocialTaskOrderSlotModels()) {
        const FriendPtr asker = Player().FindFriend(slot->uuid);
        if (asker && asker->friendData.UnFinishedFriendOrderModels) {
            m_friendRows.push_back(
                {slot, asker, asker->friendData.UnFinishedFriendOrderModels, FRIEND_ROW_COLOR});
        }
    }
}

void SocialOrderContentView::OnDonateSubOrder(const Message& message) {
    const auto subOrder = message.Get<SocialSubOrderPtr>("SubOrder");
    const auto friendId = message.Get<std::string>("FriendID");
    m_centerLocation = message.Get<Vec2>("CenterLocation");
    if (Player().IsSystemFriend(friendId)) {
        Player().DonateSystemFriendSubOrder(subOrder);
        return;
    }
    BeginWaiting();
    m_isDonating = true;
    AppContext::Instance().RequestDonateSocialTaskOrder(friendId, subOrder);
}

void SocialOrderContentView::OnDonateOrderSuccessed(const Message& message) {
    m_isDonating = false;
    const bool wasPaid = message.Has("NewOrder");
    FlyThenReload(wasPaid ? message.Get<SocialSubOrderPtr>("SubOrder")->Price : CurrencyPriceModel());
}

// The built-in friend's donations to the player's order fail in silence: they are tried again later.
void SocialOrderContentView::OnDonateOrderFailed(const Message& message) {
    OnReload();
    if (std::exchange(m_isDonating, false)) {
        SocialDialogs::ShowFailure(message);
    }
}

void SocialOrderContentView::OnDonateOrderFailedByElse(const Message& message) {
    m_isDonating = false;
    OnReload();
    // It may also be the built-in friend who came too late to the player's own order.
    if (message.Get<std::string>("FriendID") != Player().UserId()) {
        TinyTipsPage::OpenWithTips(Tr("social.order.donateFinishedByOther"));
    }
}

void SocialOrderContentView::OnVisitDonateHome(const Message& message) {
    SocialDialogs::Visit(message.Get<std::string>("DonateID"), SocialTab::Orders);
}

void SocialOrderContentView::OnSubmitSociakTask(const Message& message) {
    m_centerLocation = message.Get<Vec2>("CenterLocation");
    AppContext::Instance().RequestSubmitSocialTaskOrder();
}

void SocialOrderContentView::OnSubmitOrderSuccessed(const Message& message) {
    const auto finished = message.Get<SocialOrderPtr>("FinishedOrder");
    FlyThenReload(finished ? finished->Price : CurrencyPriceModel());
}

void SocialOrderContentView::FlyThenReload(const CurrencyPriceModel& reward) {
    SocialDialogs::EndWaiting();
    RewardFlight::Play(m_centerLocation, RewardFlight::TargetsFor(reward, GetNode()),
                       Guard(this, [this] { OnReload(); }));
}

} // namespace Tavrelo::Game
