/*
 * Keeps the order list in step with the player's model and carries a hand-in from a row's message
 * to the redraw that follows it. Messages subscribed in OnEnable either reload the list at once
 * or, while a video plays, leave a flag that OnFinishedWatchingVideo uses up. A submit message
 * becomes an OrderSubmission, which is given a callback that plays the reward animation if this
 * view still exists. Once the reward has landed, the submission's completion runs first and the
 * list reloads after it.
 */
#include "tasks/views/orders/TaskOrderContentView.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "state/views/RewardFlight.h"
#include "tasks/rules/OrderSubmission.h"
#include "tasks/rules/TaskOrderController.h"
#include "tasks/views/orders/TaskOrderCellView.h"
#include "tasks/views/orders/TaskOrderEmptyCellView.h"
#include "tasks/views/orders/TaskOrderWaitingCellView.h"

namespace Tavrelo::Game {
namespace {

// Every row, locked ones too, is 100 narrower than the list.
constexpr Vec2 ROW_SIZE{-100, 590};

// The template chosen here fixes which view component FillCell finds on the cell, so a new kind of
// row needs a case in both. An order that is neither open nor waiting counts as locked.
const char* CellTemplateOf(const TaskOrderModel& order) {
    if (order.IsOpen()) {
        return "prefab_task/TaskOrderCellView";
    }
    return order.IsWaiting() ? "prefab_task/TaskOrderWaitingCellView" : "prefab_task/TaskOrderEmptyCellView";
}

// Acts only in the stretch between two tutorial parts: Main is finished and TaskOrder is not. At
// other times a landed reward sends nothing.
void ContinueOrderTutorial() {
    UserModel& model = Player().GetUserModel();
    if (model.HasTutorialFinished(TutorialPageMode::Main) &&
        !model.HasTutorialFinished(TutorialPageMode::TaskOrder)) {
        Send(MessageType::View_Tutorial_OnContinuation);
    }
}

} // namespace

LUMFERN_COMPONENT(TaskOrderContentView);

void TaskOrderContentView::OnCreate() {
    m_list.Attach(Child<CollectionView>("CollectionView"));
    // The lambdas look into m_orders when they are called and hold no copy, so SetupViewModels
    // only has to replace the vector before a Reload.
    m_list.AddSection<CollectionViewCell>(
        {.size = ROW_SIZE,
         .insets = {.top = 40},
         .lineSpacing = 45,
         .itemSpacing = 20,
         .cellFor = [this](int row) { return CellTemplateOf(*m_orders[row]); }},
        [this] { return int(m_orders.size()); },
        [this](CollectionViewCell& cell, int row) { FillCell(cell, row); });
}

void TaskOrderContentView::OnEnable() {
    using Self = TaskOrderContentView;
    Subscribe(MessageType::View_Task_SubmitOrder, this, &Self::OnSubmitOrder);
    Subscribe(MessageType::View_Task_WaitingOrderEnd, this, &Self::OnWaitingOrderEnd);
    Subscribe(MessageType::View_Ads_Started, this, &Self::OnStartWatchingVideo);
    Subscribe(MessageType::View_Ads_Dismissed, this, &Self::OnFinishedWatchingVideo);
    Subscribe(MessageType::AD_VideoAvailabilityChanged, this, &Self::ForceReloadData);
    Subscribe(MessageType::View_Task_UnknownSubmitWatchButton, this, &Self::OnUnknownAdWatched);
    ForceReloadData();
}

void TaskOrderContentView::ForceReloadData() {
    SetupViewModels();
    if (!m_isWatchingVedio) {
        m_list.Reload();
    }
}

void TaskOrderContentView::ReloadOrRedrawAfterVideo() {
    if (m_isWatchingVedio) {
        m_hasOrderFinishedWhenWatchingVideo = true;
    } else {
        ForceReloadData();
    }
}

void TaskOrderContentView::SetupViewModels() {
    // The controller brings the orders up to date first, so that the list taken on the next line
    // already reflects it.
    Player().GetTaskOrderController().UpdateAllTaskOrders();
    m_orders = Player().GetUserModel().UnFinishedTaskOrderModels_v2;
    // The flag is used up here, so the video offers are worked out once per request and not on
    // every reload. It starts as true, which makes the first load do it too. The reset covers the
    // whole list before any single order is given its state.
    if (std::exchange(m_isRecalculateRewardVideoState, false)) {
        TaskOrderController::ResetOrderVideoState(m_orders);
        for (const auto& order : m_orders) {
            TaskOrderController::SetOrderRewardVideoState(*order);
        }
    }
}

void TaskOrderContentView::FillCell(CollectionViewCell& cell, int row) {
    Node& node = cell.GetNode();
    // The tutorial finds the first order by this name, whichever cell has been reused for it.
    node.SetName(fmt::format("Cell_{}", row + 1));
    // Open and waiting rows share a base class but neither derives from the other, so a node
    // answers to just one of these lookups.
    if (auto* open = node.Get<TaskOrderCellView>()) {
        open->UpdateContents(m_orders[row]);
    } else if (auto* waiting = node.Get<TaskOrderWaitingCellView>()) {
        waiting->UpdateContents(m_orders[row]);
    } else {
        node.Require<TaskOrderEmptyCellView>().UpdateContents(*m_orders[row]);
    }
}

void TaskOrderContentView::OnWaitingOrderEnd(const Message& message) {
    // Or-ing keeps an earlier request alive. If one message with "Refresh" and then one without it
    // arrive during a video, the later one must not cancel the recalculation.
    m_isRecalculateRewardVideoState |= message.Has("Refresh");
    ReloadOrRedrawAfterVideo();
}

void TaskOrderContentView::OnUnknownAdWatched() {
    ReloadOrRedrawAfterVideo();
}

void TaskOrderContentView::OnFinishedWatchingVideo() {
    // Cleared before the reload, because ForceReloadData skips drawing while it is set. However
    // many changes came in during the video, the second flag leads to a single reload.
    m_isWatchingVedio = false;
    if (std::exchange(m_hasOrderFinishedWhenWatchingVideo, false)) {
        ForceReloadData();
    }
}

void TaskOrderContentView::OnSubmitOrder(const Message& message) {
    // The submission may call this much later, so it holds a copy of the message's params and a
    // reference to the view that can be tested. With the view gone there is no animation, but
    // complete still has to run.
    const auto present = [list = Ref(this), request = Params(message)](bool bringsFlask, Action complete) {
        if (list) {
            list->RunAnimation(request, bringsFlask, std::move(complete));
        } else {
            complete();
        }
    };
    std::make_shared<OrderSubmission>(message.Get<std::shared_ptr<TaskOrderModel>>("TaskOrder"),
                                      message.Get<bool>("IsBoost"), message.Get<bool>("IsVideo"), present)
        ->Begin();
}

void TaskOrderContentView::RunAnimation(const Params& request, bool bringsFlask, Action complete) {
    const auto order = request.Get<std::shared_ptr<TaskOrderModel>>("TaskOrder");
    RewardFlight::Targets targets = RewardFlight::TargetsFor(order->Price, GetNode());
    if (bringsFlask) {
        Node& lab = GetNode().Root().Child("FlaskTarget");
        lab.Require<ClipPlayer>().Play("peek");
        targets.push_back({&lab.Child("icon"), CurrencyGotAnimationType::Ingrediant});
    }

    OnTaskTickAnimationStart(request.Get<Vec2>("Location"));

    // Two guards with different owners: the redraw depends on this view, the whole landing
    // callback on the player. Closing the page therefore drops only the redraw.
    const Action redraw =
        Guard(this, [this, wasVideo = request.Get<bool>("IsVideo")] { OnRewardLanded(wasVideo); });
    RewardFlight::Drop(request.Get<Vec2>("CenterLocation"), std::move(targets),
                       Guard(&Player(), [complete, redraw] {
                           // The order is settled before the redraw, so that the reload reads the
                           // model as the hand-in has left it.
                           complete();
                           redraw();
                           ContinueOrderTutorial();
                       }));
}

void TaskOrderContentView::OnTaskTickAnimationStart(Vec2 position) {
    Node& tick = Child("TaskTick");
    tick.SetActive(true);
    tick.SetWorldPosition(position);
    tick.Require<ClipPlayer>().Play("tick");
}

void TaskOrderContentView::OnTaskTickAnimationEnd() {
    SetActiveAt("TaskTick", false);
}

void TaskOrderContentView::OnRewardLanded(bool wasVideo) {
    OnTaskTickAnimationEnd();
    // A hand-in by video asks for the video offers to be worked out again in the reload below.
    m_isRecalculateRewardVideoState |= wasVideo;
    ForceReloadData();
}

} // namespace Tavrelo::Game
