/*
 * Lists the player's own help order and those of friends, and carries donations, claims and visits
 * from the cells to the rules or the server. Clicks arrive as messages; the handlers store where
 * the reward should fly from, send the request and wait for the result message. SetupViewModels
 * rebuilds both row lists from the user model, and RowAt maps the single list section onto them.
 * FlyThenReload closes a rewarded donation or claim by ending the wait, playing the flight and
 * reloading.
 */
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
    constexpr float ROW_WIDTH = -60;
    constexpr float HEAD_HEIGHT = 180;
    constexpr float ORDER_HEIGHT = 605;
    SocialContentView::OnCreate();
    // One section: the player's own order, the header, then the friends' slots.
    const auto cellFor = [this](int row) {
        // A null row is the header. It is asked for by cellFor, sizeFor and the fill function
        // alike, so the three must go on agreeing on what RowAt returns.
        const SocialTaskOrderViewModel* order = RowAt(row);
        if (!order) {
            return "prefab_social/SocialFriendHeadViewCell";
        }
        return order->IsWaiting() ? "prefab_social/SocialTaskOrderWaitingViewCell"
                                  : "prefab_social/SocialTaskOrderViewCell";
    };
    const auto sizeFor = [this](int row) { return Vec2(ROW_WIDTH, RowAt(row) ? ORDER_HEIGHT : HEAD_HEIGHT); };
    m_list.AddSection<CollectionViewCell>(
        {.insets = {.top = 40}, .lineSpacing = 45, .itemSpacing = 20, .cellFor = cellFor, .sizeFor = sizeFor},
        [this] { return int(m_ownRows.size() + 1 + m_friendRows.size()); },
        [this](CollectionViewCell& cell, int row) {
            // The header cell has no order to show and is left as its prefab has it.
            if (const SocialTaskOrderViewModel* order = RowAt(row)) {
                cell.GetNode().Require<SocialOrderRow>().UpdateContents(*order);
            }
        });
}

// None for the header, which stands between the two.
const SocialTaskOrderViewModel* SocialOrderContentView::RowAt(int row) const {
    // Signed, so that it compares with row and subtracts from it without unsigned wrap-around.
    const auto own = std::ssize(m_ownRows);
    if (row < own) {
        return &m_ownRows.at(row);
    }
    // With one own row and three friends there are five rows: 0 is the player's, 1 the header, and
    // 2 to 4 become friend indexes 0 to 2. Without an own row the header is row 0 and row 1 is the
    // first friend. A row past the end makes at() throw.
    return row == own ? nullptr : &m_friendRows.at(row - own - 1);
}

void SocialOrderContentView::OnEnable() {
    using enum MessageType;
    using Self = SocialOrderContentView;
    // These messages need no more than a reload. Those subscribed to one by one below have a
    // handler of their own, because they carry data or need a request, a flight or a tip.
    ReloadOn({Model_Social_GetFriendsOrderByGameIDSuccessed, Model_Social_TaskOrder_NewOrderSuccessed,
              Model_Social_TaskOrder_NewOrderFailed, View_Social_TaskOrder_SocialOrderEndWaiting,
              View_Social_TaskOrder_RefreshSlotEndWaiting, Model_Social_TaskOrder_UpdateTaskSuccessed,
              Model_Social_TaskOrder_UpdateTaskFailed, Model_Social_TaskOrder_DonateBySystemFriend,
              View_Social_TaskOrder_RefreshSlotWaiting, View_Social_TaskOrder_SystemFriendNewOrder,
              Model_Social_GetFriendsOrderByGameIDFailed, Model_Social_TaskOrder_SubmitFailed,
              Model_Social_TaskOrder_DonateFailed});
    Subscribe(View_Social_TaskOrder_ClickDonate, this, &Self::OnDonateSubOrder);
    Subscribe(Model_Social_TaskOrder_DonateSuccessed, this, &Self::OnDonateOrderSuccessed);
    Subscribe(Model_Social_TaskOrder_DonateByElse, this, &Self::OnDonateOrderFailedByElse);
    Subscribe(View_Social_TaskOrder_ClickSubmit, this, &Self::OnSubmitSociakTask);
    Subscribe(Model_Social_TaskOrder_SubmitSuccessed, this, &Self::OnSubmitOrderSuccessed);
    Subscribe(View_Social_TaskOrder_ClickVisit, this, &Self::OnVisitDonateHome);
    Player().GetSocialTaskOrderController().StartWaitingTimer();
    // The old rows go before the request is made. The reload then shows only the header, as the
    // count is 0 + 1 + 0, until the answer brings the new rows.
    m_ownRows.clear();
    m_friendRows.clear();
    m_list.Reload();
    BeginWaiting();
    AppContext::Instance().RequestGetFriendsOrderByGameId();
}

void SocialOrderContentView::SetupViewModels() {
    // Comes before the orders are read, so that the rows are built from their updated state.
    Player().UpdateAllSocialTaskOrder();
    UserModel& user = Player().GetUserModel();
    m_ownRows.clear();
    const SocialOrderPtr order = user.UnFinishedFriendOrderModels;
    // No order, or one of another type, leaves m_ownRows empty, and the list then starts with the
    // header.
    if (order && (order->OrderType == SocialTaskOrderType::Normal ||
                  order->OrderType == SocialTaskOrderType::Waiting)) {
        // The row takes its owner as a FriendModel, so one is made up from the player's own data.
        // That way the cells can draw the player and friends through the same fields.
        const auto owner = std::make_shared<FriendModel>();
        owner->userID = Player().UserId();
        owner->friendData = {.userLevel = user.UserLevel(),
                             .userName =
                                 user.userName.empty() ? Tr("setting.account.defualtname") : user.userName,
                             .userProfileImage = user.userProfileImage};
        // The own order has no slot, hence the null. The slot is used by the refresh button, which
        // the order cell hides on the player's own row.
        m_ownRows.push_back({nullptr, owner, order, OWN_ROW_COLOR});
    }

    m_friendRows.clear();
    for (const auto& slot : user.SocialTaskOrderSlotModels()) {
        const FriendPtr asker = Player().FindFriend(slot->uuid);
        // A slot whose friend is not found or has no unfinished order gets no row, so there may be
        // fewer rows than slots.
        if (asker && asker->friendData.UnFinishedFriendOrderModels) {
            m_friendRows.push_back(
                {slot, asker, asker->friendData.UnFinishedFriendOrderModels, FRIEND_ROW_COLOR});
        }
    }
}

void SocialOrderContentView::OnDonateSubOrder(const Message& message) {
    const auto subOrder = message.Get<SocialSubOrderPtr>("SubOrder");
    const auto friendId = message.Get<std::string>("FriendID");
    SocialDialogs::EndWaiting();
    // Kept in members because the flight starts only when the result arrives, in another handler.
    m_centerLocation = message.Get<Vec2>("CenterLocation");
    m_isEnableAnimation = message.Get<bool>("EnableAnimation");
    // A donation to a system friend is settled by Player, without a server request, so no wait is
    // begun for it here.
    if (Player().IsSystemFriend(friendId)) {
        Player().DonateSystemFriendSubOrder(subOrder);
        return;
    }
    // For other friends the wait lasts until one of the result messages arrives.
    BeginWaiting();
    AppContext::Instance().RequestDonateSocialTaskOrder(friendId, subOrder);
}

// Without the order as the server holds it now nothing was applied here, and the next fetch shows it.
void SocialOrderContentView::OnDonateOrderSuccessed(const Message& message) {
    if (!message.Get<SocialOrderPtr>("NewOrder")) {
        SocialDialogs::EndWaiting();
    } else if (!m_isEnableAnimation) {
        // Without a flight there is nothing to wait for, so the rows are rebuilt at once.
        OnReload();
    } else {
        FlyThenReload(message.Get<SocialSubOrderPtr>("SubOrder")->Price);
    }
}

// The friend's record holds the order as the server has it by now. It may also be the built-in friend who
// came too late to the player's own order, which has no friend's record.
void SocialOrderContentView::OnDonateOrderFailedByElse(const Message& message) {
    // Ended before the checks, so that the early return below does not leave the wait running.
    SocialDialogs::EndWaiting();
    const std::string friendId = message.Get<std::string>("FriendID");
    if (!message.Get<SocialOrderPtr>("NewOrder") || Player().IsSystemFriend(friendId) ||
        !Player().FindFriend(friendId)) {
        return;
    }
    ForceReloadData();
    TinyTipsPage::OpenWithTips(Tr("social.order.donateFinishedByOther"));
}

void SocialOrderContentView::OnVisitDonateHome(const Message& message) {
    const auto donor = message.Get<std::string>("DonateID");
    // An empty ID names no donor to visit, and the click is then ignored.
    if (!donor.empty()) {
        SocialDialogs::Visit(donor, SocialTab::Orders);
    }
}

void SocialOrderContentView::OnSubmitSociakTask(const Message& message) {
    // Stored before the request, as OnSubmitOrderSuccessed lets the reward fly from this place.
    m_centerLocation = message.Get<Vec2>("CenterLocation");
    AppContext::Instance().RequestSubmitSocialTaskOrder();
}

void SocialOrderContentView::OnSubmitOrderSuccessed(const Message& message) {
    const auto finished = message.Get<SocialOrderPtr>("FinishedOrder");
    // Without a finished order a default price is passed on, so the wait is still ended on the
    // same path.
    FlyThenReload(finished ? finished->Price : CurrencyPriceModel());
}

void SocialOrderContentView::FlyThenReload(const CurrencyPriceModel& reward) {
    // The wait ends before the flight begins. The reload is left to the flight's callback, which
    // uses this view and is therefore wrapped in Guard.
    SocialDialogs::EndWaiting();
    RewardFlight::Drop(m_centerLocation, RewardFlight::TargetsFor(reward, GetNode()),
                       Guard(this, [this] { OnReload(); }));
}

} // namespace Tavrelo::Game
