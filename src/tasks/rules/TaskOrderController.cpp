/*
 * Runs the cycle of a player's order slots, from filling an empty slot to submitting its order and
 * waiting for the next. A submit settles the payment, hands in plants and puts a waiting order in
 * the same slot. The tick handler then adds up waiting time until that order opens. The player's
 * list and m_WaitingOrders share the same order objects, so a change of type made through one is
 * seen through the other. Slots are indexed from 0 and places from 1, so place is index + 1
 * throughout.
 */
#include "tasks/rules/TaskOrderController.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "engine/core/Math.h"
#include "events/rules/FestivalModel.h"
#include "framework/AudioManager.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "lab/rules/LabPowerupModel.h"
#include "state/rules/Player.h"
#include "state/rules/PlayerUtil.h"
#include "store/rules/AdController.h"
#include "tasks/rules/TaskAchievementController.h"
#include "tasks/rules/TaskMesageType.h"
#include "tasks/rules/TaskOrderConfigDatabase.h"
#include "tasks/rules/TutorialGuideType.h"

namespace Tavrelo::Game {

namespace {

std::vector<std::shared_ptr<TaskOrderModel>>& PlayerOrders() {
    return Player().GetUserModel().UnFinishedTaskOrderModels_v2;
}

// The predicate may be a lambda or a pointer to a member of TaskOrderModel, because the ranges
// algorithm invokes it through the shared pointer. Each order in the list must therefore be
// non-null.
template <typename Predicate>
int CountOrders(Predicate predicate) {
    return static_cast<int>(std::ranges::count_if(PlayerOrders(), predicate));
}

const std::vector<TaskOrderConfig>& OrderPlaces() {
    return AppContext::Instance().GetTaskOrderConfigDatabase().TaskOrderConfigs();
}

// Overwrites the stored progress instead of adding to it, so repeated calls do no harm. The count
// may exceed PlantQuantity.
void Recount(TaskPlantSubOrder& subOrder) {
    const PlantList plants = Player().GetMaxGrowthedPlantModelsFromAllPossessedPlants(subOrder.PlantConfigId);
    subOrder.ProgressQuantity = static_cast<int>(plants.size());
}

// The order's cell has checked the price; a player who is short after all is not stopped.
void PayForFinishingAtOnce(const TaskOrderModel& order) {
    // The price comes from the stored progress counts, which are not refreshed here. It is 0 or
    // more only as far as the short sub-orders make it so, and a price of 0 skips the spending but
    // not the event below.
    const int price = order.NeededRubyPriceForBoostSubmit();
    if (price > 0 && Player().AffordSpendCurrency(CurrencyType::Ruby, price)) {
        Player().SpendCurrency(CurrencyType::Ruby, price);
    }
    Analytics::LogEvent("order_finished_with_rubies",
                        {{"total_rubies", Player().GetPossessedCurrency(CurrencyType::Ruby).ToString()},
                         {"spent_rubies", std::to_string(price)},
                         {"save_secs", fmt::to_string(order.WaitingRemainSeconds())}});
}

// Stored plants go first, since planted ones are producing.
void HandInPlants(const TaskOrderModel& order) {
    PlantList handedIn;
    for (const TaskPlantSubOrder& subOrder : order.SubOrders) {
        const PlantList held =
            Player().GetMaxGrowthedPlantModelsFromAllPossessedPlants(subOrder.PlantConfigId);
        // The clamp lets a boosted order go through with plants missing. If 1 is asked for and
        // none is held, the count is 0 and nothing is taken; if 3 are held, 1 is taken. It also
        // keeps begin() + count inside the list.
        const int count = std::clamp(subOrder.PlantQuantity, 0, static_cast<int>(held.size()));
        handedIn.insert(handedIn.end(), held.begin(), held.begin() + count);
    }
    Player().RemovePlantsFromAllPossessedPlants(handedIn);
}

// High and advertise orders raise only the combined count, since just the withered and normal
// types have counters of their own here. The combined count is raised before the achievement
// update is called.
void CountSubmittedOrder(const TaskOrderModel& order) {
    UserModel& model = Player().GetUserModel();
    if (order.OrderType == TaskOrderType::WitheredPlantOrder) {
        ++model.FinishedTaskWitheredOrderModelsCount;
    }
    if (order.OrderType == TaskOrderType::Normal) {
        ++model.FinishedTaskOrderModelsCount;
    }
    ++model.FinishedAndCanceledTaskOrdersCount;
    Player().GetTaskAchievementController().UpdateAchievementForTaskOrdersCount(true);
}

} // namespace

TaskOrderController::TaskOrderController() {
    Subscribe(MessageType::Model_Plant_CollectedNewTypePlant, this, &TaskOrderController::OnNewPlantUnlock);
    Subscribe(MessageType::Lab_PowerupLevelUp, this, &TaskOrderController::OnPowerupLevelUp);
}

// Undoes the constructor's subscriptions. The tick listener is separate and ends through
// StopWaitingTimer.
void TaskOrderController::Dispose() {
    UnsubscribeAll(this);
}

int TaskOrderController::MaxOrderPlaceCount() const {
    return static_cast<int>(OrderPlaces().size());
}

// Counts the places whose threshold is met. With thresholds of 2, 5 and 9 and 6 kinds owned, the
// result is 2. UpdateOrderPlace treats this number as the first places of the table, so the
// thresholds must not decrease from one place to the next.
int TaskOrderController::GetOrderPlaceCount() const {
    const int kinds = Player().GetAllPossessedPlantsCount(false);
    const auto isOpen = [kinds](const TaskOrderConfig& place) { return kinds >= place.neededPlantKinds; };
    return static_cast<int>(std::ranges::count_if(OrderPlaces(), isOpen));
}

int TaskOrderController::GetNeedProcessPlantCountToUnlockOrderPlace(int index) const {
    return index >= 0 && index < MaxOrderPlaceCount() ? OrderPlaces()[index].neededPlantKinds : 0;
}

void TaskOrderController::OnNewPlantUnlock(const Message&) {
    if (Player().CheckUnlockTaskOrder()) {
        UpdateOrderPlace();
    }
}

void TaskOrderController::UpdateOrderPlace() {
    // The player's list can be shorter than the table, so the smaller number bounds the indexing
    // below.
    const int openPlaces = std::min(GetOrderPlaceCount(), static_cast<int>(PlayerOrders().size()));
    for (int place = 1; place <= openPlaces; ++place) {
        // Places that already hold an open or waiting order are left alone, which makes it
        // harmless to call this again after each new plant.
        if (PlayerOrders()[place - 1]->OrderType != TaskOrderType::Empty) {
            continue;
        }
        const OrderPtr order = GenerateTaskOrder(place);
        ReplaceOrder(PlayerOrders()[place - 1], order);
        // Comes after the replacement because the video check looks through the player's list,
        // where the new order must already stand in place of the old one.
        SetOrderRewardVideoState(*order);
        Player().GetTaskAchievementController().UpdateAchievementForTaskOrderSlotsCount(true);
    }
}

void TaskOrderController::OnPowerupLevelUp(const Message& message) {
    const auto powerup = message.Get<std::shared_ptr<LabPowerupModel>>("powerupModel");
    const LabPowerupEffectType effect = powerup->config()->effectType;
    const double oldMultiplier = 1.0f + message.Get<float>("oldFactor");
    const double newMultiplier = 1.0f + powerup->GetCurrentRewardFactor();
    for (const OrderPtr& order : PlayerOrders()) {
        // The gem price has no random part, so it can simply be worked out again from its base and
        // the present lab bonus. Waiting orders are included, since the payment checks look at the
        // open form of the type.
        if (effect == LabPowerupEffectType::IncreaseGemBonusForOrders && PaysPurpleGems(*order)) {
            order->Price.Set(CurrencyType::Purplegem, GetPurplegemPriceForOrder(*order));
        }
        if (effect == LabPowerupEffectType::IncreaseEnergyBonusForOrders && PaysEnergy(*order)) {
            // Energy was drawn with a random share, so a new calculation would change the offer.
            // The old bonus is divided out and the new one applied instead: 2500 with factors 0.25
            // and 0.5 gives 2500 / 1.25 * 1.5 + 1 = 3001.
            const double energy = order->Price[CurrencyType::Energy] / oldMultiplier * newMultiplier + 1;
            order->Price.Set(CurrencyType::Energy, std::ceil(static_cast<float>(energy)));
        }
    }
}

// Recounts waiting orders as well as open ones, so their progress is current when they open. An
// empty place gets the number of kinds still lacking: a threshold of 9 with 6 kinds owned leaves
// 3. Listeners get one message after the whole list is done.
void TaskOrderController::UpdateAllTaskOrders() {
    const int kinds = Player().GetAllPossessedPlantsCount(false);
    for (int index = 0; index < std::ssize(PlayerOrders()); ++index) {
        TaskOrderModel& order = *PlayerOrders()[index];
        if (order.OrderType == TaskOrderType::Empty) {
            order.RemainNeedProcessPlantToUnlockThisOrderPlace =
                GetNeedProcessPlantCountToUnlockOrderPlace(index) - kinds;
        } else {
            UpdateNormalTaskOrder(order);
        }
    }
    Send(MessageType::Model_Task_Updated, {{"Type", ToInt(TaskMesageType::TaskOrder)}}, this);
}

void TaskOrderController::UpdateNormalTaskOrder(TaskOrderModel& order) {
    std::ranges::for_each(order.SubOrders, Recount);
}

// Recounts before judging, unlike TaskOrderModel::IsSubmitable, which trusts the stored counts. It
// stops at the first short sub-order, so the later ones keep their previous counts. Whether the
// order is open is not looked at.
bool TaskOrderController::IsTaskOrderSubmitable(TaskOrderModel& order) {
    for (TaskPlantSubOrder& subOrder : order.SubOrders) {
        Recount(subOrder);
        if (subOrder.IsShort()) {
            return false;
        }
    }
    return true;
}

int TaskOrderController::GetNormalEnableCount() const {
    return CountOrders(&TaskOrderModel::IsOpen);
}

// Relies on stored progress, so the result is as fresh as the last recount, such as the one in
// UpdateAllTaskOrders.
int TaskOrderController::GetSubmitEnableCount() const {
    return CountOrders(&TaskOrderModel::IsSubmitable);
}

int TaskOrderController::GetHighOrderPlaceCount() const {
    return CountOrders(
        [](const OrderPtr& order) { return OpenTypeOf(order->OrderType) == TaskOrderType::High_Normal; });
}

int TaskOrderController::GetTaskOrderIndex(UserContext* context, const OrderPtr& order) {
    const auto& orders = context ? context->GetUserModel().UnFinishedTaskOrderModels_v2 : PlayerOrders();
    const auto found = std::ranges::find(orders, order);
    return found == orders.end() ? -1 : static_cast<int>(found - orders.begin());
}

// Both pointers are taken by value on purpose. UpdateOrderPlace passes an element of the very list
// that is being changed, and a reference to it would turn into the new order halfway through the
// replacement. The open count is refreshed before the message, so views that react to it read the
// new number.
void TaskOrderController::ReplaceOrder(OrderPtr oldOrder, OrderPtr newOrder) {
    std::ranges::replace(PlayerOrders(), oldOrder, newOrder);
    Player().GetUserModel().ShowEnable_TaskWorldOrder = GetNormalEnableCount();
    Send(MessageType::View_Task_UpdateNumberCount, {}, this);
}

TaskOrderController::OrderPtr TaskOrderController::SubmitAndWait(OrderPtr order, bool isBoost, bool isVideo) {
    const int index = GetTaskOrderIndex(nullptr, order);
    // Also stops a repeated submit: after the first one the order has left the list, its index is
    // -1, and neither reward nor plants are handled twice.
    if (index < 0 || index >= MaxOrderPlaceCount() || !order->IsOpen()) {
        return nullptr;
    }
    SubmitTaskOrder(order, isBoost, isVideo);
    // The slot decides, since a damaged save may give the order another place number.
    const OrderPtr next = GenerateWaitingTaskOrder(index + 1);
    // The old order must leave the list before the video state of the next one is set. If the old
    // one still carried the video flag, it would deny the offer to its successor.
    ReplaceOrder(order, next);
    AddWaitingOrder(next);
    SetOrderRewardVideoState(*next);
    return next;
}

void TaskOrderController::SubmitTaskOrder(OrderPtr order, bool isBoost, bool isVideo) {
    UserContext& user = Player();
    // The rubies are taken before the reward is credited, so an order that pays rubies cannot fund
    // its own boost.
    if (isBoost && !isVideo) {
        PayForFinishingAtOnce(*order);
    }
    user.EarnCurrency(order->Price);
    user.StartLabResearch(order->IngrediantModels);
    HandInPlants(*order);
    CountSubmittedOrder(*order);
    user.AddActiveExp(AppContext::GetExpForAction(UserActionType::CompleteOrder, order->Price,
                                                  CurrencyPriceModel(0, 0, 0)));
    AudioManager::Instance().PlayAudio(AudioType::SubmitOrder);

    if (PaysEnergy(*order)) {
        Send(MessageType::TutorialTask_FinishedOrder, {{"Type", ToInt(TutorialGuideType::CompleteOrder)}},
             this);
    }
    if (PaysPurpleGems(*order)) {
        Send(MessageType::TutorialTask_FinishedOrder, {{"Type", ToInt(TutorialGuideType::WorldOrder)}}, this);
    }
    Send(MessageType::Model_Complete_Order, {{"TaskOrder", order}}, this);
    if (Util::CheckInEventTime(FestivalModel::TotaliyEventSpan)) {
        user.GetUserModel().TotalOrderFinished += 1;
    }
}

// Prices the longest growing time among the short sub-orders, not their sum. Short plants of 600
// and 900 seconds are priced as 900, and a sub-order with enough plants adds nothing however
// slowly its kind grows.
int TaskOrderController::GetNeededRubyForBoostSubmitOrder(const TaskOrderModel& order) {
    int seconds = 0;
    for (const TaskPlantSubOrder& subOrder : order.SubOrders) {
        if (subOrder.IsShort()) {
            seconds = std::max(seconds, subOrder.GetSubOrderGrowToTopSeconds());
        }
    }
    return AppContext::GetNeededRubyForTime(seconds);
}

void TaskOrderController::AddWaitingOrder(OrderPtr order) {
    AddWaitingOrders({std::move(order)});
}

void TaskOrderController::AddWaitingOrders(const std::vector<OrderPtr>& orders) {
    // Every restart of the timers hands in all waiting orders again.
    for (const OrderPtr& order : orders) {
        if (std::ranges::count(m_WaitingOrders, order) == 0) {
            m_WaitingOrders.push_back(order);
        }
    }
    StartWaitingTimer();
}

// Removing an order that is not listed changes nothing in the list, but the timer still stops
// whenever the list is empty.
void TaskOrderController::RemoveWaintingOrder(OrderPtr order) {
    std::erase(m_WaitingOrders, order);
    if (m_WaitingOrders.empty()) {
        StopWaitingTimer();
    }
}

// Opens the order in place, with no replacement in the player's list. A second call does nothing,
// since the type is then no longer a waiting one. The order stays in m_WaitingOrders until
// RemoveWaintingOrder is called, as OnTimedEvent does.
void TaskOrderController::ReplaceWaitingOrder(const OrderPtr& order) {
    if (!order->IsWaiting()) {
        return;
    }
    order->OrderType = OpenTypeOf(order->OrderType);
    SetOrderRewardVideoState(*order);
    Player().GetUserModel().ShowEnable_TaskWorldOrder = GetNormalEnableCount();
}

void TaskOrderController::StartWaitingTimer() {
    constexpr double EVERY_TICK = -1;
    AppContext::Instance().GetTimerManager().AddListener({this, &TaskOrderController::OnTimedEvent},
                                                         EVERY_TICK);
}

void TaskOrderController::StopWaitingTimer() {
    AppContext::Instance().GetTimerManager().RemoveListener({this, &TaskOrderController::OnTimedEvent});
    // With no tick to come, a boost would otherwise wait for this process for ever.
    Player().RemoveBoostTimerAffectedFlag(BoostTimerAffectedFlag::WaingOrder);
}

void TaskOrderController::OnTimedEvent() {
    UserContext& user = Player();
    const DateTime now = AppContext::Instance().UtcNow();
    // Walks a copy, because RemoveWaintingOrder erases from m_WaitingOrders inside the loop and
    // would invalidate its iterators.
    for (const OrderPtr& order : std::vector(m_WaitingOrders)) {
        const double elapsed = (now - order->CheckPointTime.ToUniversalTime()).TotalSeconds();
        const double waited =
            user.GetConvertedDeltaSecondsWithBoostTimer(elapsed, BoostTimerAffectedFlag::WaingOrder);
        // The checkpoint is left unmoved here, so time that has not yet counted is measured again
        // on the next tick. Moving it would lose that time.
        if (waited <= 0) {
            continue;
        }
        order->ActiveSeconds += waited;
        order->CheckPointTime = now;
        if (order->WaitingRemainSeconds() > 0) {
            continue;
        }
        // The order is opened before the message goes out, so listeners already find it in its
        // open type.
        ReplaceWaitingOrder(order);
        Send(MessageType::View_Task_WaitingOrderEnd, {{"TaskOrder", order}}, this);
        RemoveWaintingOrder(order);
    }
    // Comes after the loop because the conversion of each order's time refers to this flag.
    user.RemoveBoostTimerAffectedFlag(BoostTimerAffectedFlag::WaingOrder);
}

// Advertise and withered orders that are waiting match neither branch and keep their flag as it
// was.
void TaskOrderController::SetOrderRewardVideoState(TaskOrderModel& order) {
    if (order.IsOpen()) {
        SetNormalOrderRewardVideoState(order);
    } else if (order.OrderType == TaskOrderType::Normal_Waiting ||
               order.OrderType == TaskOrderType::Hight_Waiting) {
        SetWaitingOrderRewardVideoState(order);
    }
}

void TaskOrderController::SetNormalOrderRewardVideoState(TaskOrderModel& order) {
    // Only places 3 and 5 can offer a video on an open order. The flag itself is the record of the
    // offer, so the scan of the player's list keeps a second order from getting one while another
    // still has it.
    const bool isHighPlace = order.TaskOrderLevel == 3 || order.TaskOrderLevel == 5;
    order.isShowRewardedVideo = isHighPlace && !HasOrderInVideoState() &&
                                Player().IsPlayRewardedVideo(order.NeededRubyPriceForBoostSubmit(), true);
}

void TaskOrderController::SetWaitingOrderRewardVideoState(TaskOrderModel& order) {
    order.isShowRewardedVideo =
        !HasOrderInVideoState() && Player().IsPlayRewardedVideoByTime(order.WaitingRemainSeconds());
}

bool TaskOrderController::HasOrderInVideoState() {
    return CountOrders(&TaskOrderModel::isShowRewardedVideo) > 0;
}

void TaskOrderController::ResetOrderVideoState(const std::vector<OrderPtr>& orders) {
    for (const OrderPtr& order : orders) {
        order->isShowRewardedVideo = false;
    }
}

// Without an ad controller the answer is false. The limit is strict: once the plays of today equal
// the maximum, no more are allowed.
bool TaskOrderController::IsEnablePlayAdvertiseOrder() {
    const AdController* ads = Player().adController();
    return ads && ads->HasAd() &&
           Player().GetUserModel().PlayAdvertiseOrderTimeToday() <
               TaskOrderConfigDatabase::maxAdvertiseOrderToday;
}

} // namespace Tavrelo::Game
