/*
 * Fills the rows of the help-orders list, one cell for an active order and one for an order still
 * waiting. SocialOrderRow::UpdateContents stores the view model and prepares the parts both share,
 * then calls ShowOrder, where each cell draws the rest with ShowOwner and ShowRewards. The active
 * cell hands each wish to a SocialPlantElementView; the waiting cell hides the amounts and keeps a
 * countdown running by timer while it is enabled.
 */
#include "social/views/orders/SocialTaskOrderCells.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/ColorUtil.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "framework/Util.h"
#include "social/rules/SocialDialogs.h"
#include "social/views/SocialAvatarUtil.h"
#include "social/views/SocialLook.h"
#include "social/views/orders/SocialPlantElementView.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(SocialFriendHeadViewCell);
LUMFERN_COMPONENT(SocialTaskOrderViewCell);
LUMFERN_COMPONENT(SocialTaskOrderWaitingViewCell);

void SocialOrderRow::UpdateContents(const SocialTaskOrderViewModel& viewModel) {
    // Stored first, because ShowOrder and the click handlers take everything from m_viewModel.
    m_viewModel = viewModel;
    SetColorAt("content/left/bg", ColorUtil::HexColor(viewModel.leftBgColorHex));
    const auto wishes = std::ssize(viewModel.order->AllSubOrders());
    // Each plant keeps its place in the row, even when the order asks for fewer.
    for (Node* item : Child("content/right/plants").Children()) {
        for (Node* part : item->Children()) {
            // The parts inside an item are switched, not the item itself. With two wishes, items 0
            // and 1 show their parts and the later ones stay as empty places.
            part->SetActive(item->SiblingIndex() < wishes);
        }
    }
    ShowOrder();
}

void SocialOrderRow::ShowOwner(const std::string& name, const std::string& avatar) {
    SetTextAt("content/left/friendName", SocialLook::PlayerName(name));
    Child<SocialAvatarUtil>("content/left/avatarButton").OnLoad(avatar);
}

void SocialOrderRow::ShowRewards(bool hideAmounts) {
    // Only the player's own row shows the total reward; on a friend's row each plant card shows
    // its own price instead.
    SetActiveAt("content/left/rewards", m_viewModel.IsOwn());
    for (const CurrencyType type : {CurrencyType::Energy, CurrencyType::Ruby, CurrencyType::Purplegem}) {
        const CustomDouble amount = m_viewModel.order->Price[type];
        const std::string entry = fmt::format("content/left/rewards/{}", ToString(type));
        SetActiveAt(entry, amount > 0);
        // Hidden amounts read "+?", yet a currency with an amount of zero still stays out, so the
        // row does tell which currencies will be paid.
        SetTextAt(entry, hideAmounts ? "+?" : fmt::format("+{}", amount));
    }
}

void SocialTaskOrderViewCell::OnCreate() {
    // The handlers are wired once and read m_viewModel at the click, so a cell that is filled anew
    // acts for the order it shows now. The slot is null on the player's own row, where ShowOrder
    // hides this button.
    WhenClicked("content/refreshButton",
                [this] { Player().RefreshSocialTaskSlot(*m_viewModel.socialOrderSlotData); });
    WhenClicked("content/left/avatarButton", [this] {
        if (!m_viewModel.IsOwn()) {
            SocialDialogs::Visit(m_viewModel.socialFriendModel->userID, SocialTab::Orders);
        }
    });
    WhenClicked("content/right/submitButton", [this] {
        // The order is not sent along: the receiver needs only the place from which the reward
        // will fly.
        Send(MessageType::View_Social_TaskOrder_ClickSubmit, {{"CenterLocation", GetNode().WorldPosition()}});
    });
}

void SocialTaskOrderViewCell::ShowOrder() {
    const FriendModel& owner = *m_viewModel.socialFriendModel;
    const SocialOrderPtr order = m_viewModel.order;
    const bool isOwn = m_viewModel.IsOwn();
    ShowOwner(owner.friendData.userName, owner.friendData.userProfileImage);
    ShowRewards(false);
    SetColorAt("content/left/line", ColorUtil::HexColor(m_viewModel.leftBgColorHex));
    // A friend's slot can be refreshed only while the waiting list holds at least one order.
    SetActiveAt("content/refreshButton", !isOwn && !Player().GetUserModel().SocialWaitingOrderList().empty());
    SetActiveAt("content/right/submitButton", isOwn);
    SetSpriteAt("content/right/submitButton", SocialLook::OrangeButton(order->isFinish()));
    SetActiveAt("content/right/descText", isOwn);

    const Node& plants = Child("content/right/plants");
    const auto subOrders = order->AllSubOrders();
    // Bounded by both counts: four places and three wishes fill three cards, and wishes beyond the
    // places are not drawn.
    for (int index = 0; index < std::min(plants.ChildCount(), static_cast<int>(subOrders.size())); ++index) {
        Node& item = plants.ChildAt(index);
        item.SetName(subOrders[index]->PlantConfigId);
        item.Require<SocialPlantElementView>().UpdateContents({subOrders[index], order, owner.userID});
    }
}

void SocialTaskOrderWaitingViewCell::OnEnable() {
    // OnDisable must remove the same pair of object and method, or the timer would go on calling a
    // disabled cell.
    AppContext::Instance().GetTimerManager().AddListener({this, &SocialTaskOrderWaitingViewCell::ShowTime},
                                                         TimerManager::MinTriggerMilliSeconds);
}

void SocialTaskOrderWaitingViewCell::OnDisable() {
    SocialOrderRow::OnDisable();
    AppContext::Instance().GetTimerManager().RemoveListener(
        {this, &SocialTaskOrderWaitingViewCell::ShowTime});
}

void SocialTaskOrderWaitingViewCell::ShowOrder() {
    if (m_viewModel.IsOwn()) {
        const FriendData& owner = m_viewModel.socialFriendModel->friendData;
        ShowOwner(owner.userName, owner.userProfileImage);
    } else {
        // For a friend's slot the asker is not revealed while the order waits, so a placeholder
        // name and avatar are shown.
        ShowOwner(Tr("social.order.unknown"), SocialAvatarUtil::UNKNOWN_AVATAR);
    }
    ShowRewards(true);
    for (Node* plant : Child("content/right/plants").Children()) {
        // The marks match what an active card shows: a single quantity on an own order, progress
        // and quantity on a friend's.
        SetTextAt(fmt::format("content/right/plants/{}/progress", plant->Name()),
                  m_viewModel.IsOwn() ? "?" : "?/?");
    }
    // Shows the time at once instead of leaving the old text until the timer next fires.
    ShowTime();
}

void SocialTaskOrderWaitingViewCell::ShowTime() {
    // The timer is set in OnEnable, whether or not UpdateContents has given the cell an order yet,
    // so a tick may find none.
    if (m_viewModel.order) {
        SetTextAt("content/right/refreshInfo/timeText",
                  Util::ToCountDownFormatString(m_viewModel.WaitingRemainSeconds()));
    }
}

} // namespace Tavrelo::Game
