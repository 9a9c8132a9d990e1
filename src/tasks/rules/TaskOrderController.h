#pragma once

#include "engine/core/Object.h"
#include "framework/Namespaces.h"
#include "tasks/rules/TaskOrderGenerator.h"

namespace Tavrelo::Framework {
class Message;
}

namespace Tavrelo::Game {

class UserContext;

// The player's order places: opening them, recounting their progress, submitting, and the wait that follows.
class TaskOrderController : public Object, public TaskOrderGenerator {
public:
    using OrderPtr = std::shared_ptr<TaskOrderModel>;

    TaskOrderController();
    void Dispose();

    // Places
    int MaxOrderPlaceCount() const;
    int GetOrderPlaceCount() const;
    int GetNeedProcessPlantCountToUnlockOrderPlace(int index) const;
    void UpdateOrderPlace();

    // Progress
    void UpdateAllTaskOrders();
    void UpdateNormalTaskOrder(TaskOrderModel& order);
    bool IsTaskOrderSubmitable(TaskOrderModel& order);
    int GetNormalEnableCount() const;
    int GetSubmitEnableCount() const;
    int GetHighOrderPlaceCount() const;

    // Records are found by identity; -1 when absent. A null context means the current player.
    static int GetTaskOrderIndex(UserContext* context, const OrderPtr& order);
    void ReplaceOrder(OrderPtr oldOrder, OrderPtr newOrder);

    // The whole of a submit: pays the order and puts the next one of its slot's place, waiting, in its stead.
    // Returns that one, or null, with nothing done, when the order is no longer open in one of the places.
    OrderPtr SubmitAndWait(OrderPtr order, bool isBoost, bool isVideo);
    // Only the paying. A boost finishes without the missing plants, for rubies unless a video has paid.
    void SubmitTaskOrder(OrderPtr order, bool isBoost, bool isVideo);
    static int GetNeededRubyForBoostSubmitOrder(const TaskOrderModel& order);

    // Waiting. ReplaceWaitingOrder opens a waiting order at once; its caller sends View_Task_WaitingOrderEnd.
    void AddWaitingOrder(OrderPtr order);
    void AddWaitingOrders(const std::vector<OrderPtr>& orders);
    void RemoveWaintingOrder(OrderPtr order);
    void ReplaceWaitingOrder(const OrderPtr& order);
    void StartWaitingTimer();
    void StopWaitingTimer();

    // The one order that offers a video in place of rubies.
    static void SetOrderRewardVideoState(TaskOrderModel& order);
    static bool HasOrderInVideoState();
    static void ResetOrderVideoState(const std::vector<OrderPtr>& orders);
    static bool IsEnablePlayAdvertiseOrder();

private:
    void OnNewPlantUnlock(const Message& message);
    void OnPowerupLevelUp(const Message& message);
    void OnTimedEvent();
    static void SetNormalOrderRewardVideoState(TaskOrderModel& order);
    static void SetWaitingOrderRewardVideoState(TaskOrderModel& order);

    std::vector<OrderPtr> m_WaitingOrders;
};

} // namespace Tavrelo::Game
