/*
 * Derives what an order can do from its type, its sub-orders' stored progress and its counted
 * waiting seconds. These queries change nothing, so their answers are only as current as the
 * controller's last recount or tick. The boost price is passed on to the controller, and the field
 * tables list the members by key.
 */
#include "tasks/rules/TaskOrderModel.h"

#include "app/rules/AppContext.h"
#include "engine/core/FieldTable.h"
#include "framework/StaticRandom.h"
#include "tasks/rules/TaskOrderController.h"

namespace Tavrelo::Game {

// The time for one plant of the kind, regardless of quantity. An unknown kind counts as 0 and so
// never becomes the longest.
int TaskPlantSubOrder::GetSubOrderGrowToTopSeconds() const {
    const PlantConfig* kind = AppContext::Instance().GetPlantConfigForConfigId(PlantConfigId);
    return kind ? AppContext::GetPlantTotalNeededSecondsToTopStage(*kind) : 0;
}

const FieldTable<TaskPlantSubOrder>& TaskPlantSubOrder::Fields() {
    static const FieldTable<TaskPlantSubOrder> fields{
        {"OrderType", &TaskPlantSubOrder::OrderType},
        {"OrderRubyPrice", &TaskPlantSubOrder::OrderRubyPrice},
        {"PlantConfigId", &TaskPlantSubOrder::PlantConfigId},
        {"PlantQuantity", &TaskPlantSubOrder::PlantQuantity},
        {"ProgressQuantity", &TaskPlantSubOrder::ProgressQuantity},
    };
    return fields;
}

// Chosen on first use and then kept, so the order shows the same customer from then on. That write
// is why the method is not const. A draw of 4 gives bg_avatar_04.png.
const std::string& TaskOrderModel::avatar() {
    constexpr int CUSTOMERS = 9;
    if (m_avatar.empty()) {
        m_avatar = fmt::format("bg_avatar_{:02}.png", StaticRandom::Next(1, CUSTOMERS + 1));
    }
    return m_avatar;
}

bool TaskOrderModel::IsOpen() const {
    return OrderType != TaskOrderType::None && OrderType != TaskOrderType::Empty && !IsWaiting();
}

// OpenTypeOf changes only waiting types, so a difference means the order waits: Normal_Waiting
// maps to Normal, while Normal maps to itself.
bool TaskOrderModel::IsWaiting() const {
    return OpenTypeOf(OrderType) != OrderType;
}

// Uses stored progress without recounting. An order with no sub-orders passes, as none of them is
// short.
bool TaskOrderModel::IsSubmitable() const {
    return IsOpen() && std::ranges::none_of(SubOrders, &TaskPlantSubOrder::IsShort);
}

// A tick can overshoot the end, so the result is held at 0: 630 seconds counted against 600 needed
// gives 0, not -30.
double TaskOrderModel::WaitingRemainSeconds() const {
    return std::max(WaitingNeedSeconds - ActiveSeconds, 0.0);
}

int TaskOrderModel::NeededRubyPriceForBoostSubmit() const {
    return TaskOrderController::GetNeededRubyForBoostSubmitOrder(*this);
}

// Covers all sub-orders, including those already satisfied, whereas the boost price looks only at
// the short ones.
int TaskOrderModel::GetOrderHighestNurtureSeconds() const {
    int seconds = 0;
    for (const TaskPlantSubOrder& subOrder : SubOrders) {
        seconds = std::max(seconds, subOrder.GetSubOrderGrowToTopSeconds());
    }
    return seconds;
}

const FieldTable<TaskOrderModel>& TaskOrderModel::Fields() {
    // Built once, on the first call. Keys are independent of member names: the remaining plant
    // count is listed with a leading m_ that its member lacks, so renaming a member leaves its key
    // as it was.
    static const FieldTable<TaskOrderModel> fields{
        {"OrderType", &TaskOrderModel::OrderType},
        {"m_avatar", &TaskOrderModel::m_avatar},
        {"TaskOrderLevel", &TaskOrderModel::TaskOrderLevel},
        {"IsKnownDetailWaitingOrder", &TaskOrderModel::IsKnownDetailWaitingOrder},
        {"SubOrders", &TaskOrderModel::SubOrders},
        {"Price", &TaskOrderModel::Price},
        {"IngrediantModels", &TaskOrderModel::IngrediantModels},
        {"m_RemainNeedProcessPlantToUnlockThisOrderPlace",
         &TaskOrderModel::RemainNeedProcessPlantToUnlockThisOrderPlace},
        {"ActiveSeconds", &TaskOrderModel::ActiveSeconds},
        {"CheckPointTime", &TaskOrderModel::CheckPointTime},
        {"WaitingNeedSeconds", &TaskOrderModel::WaitingNeedSeconds},
        {"WorldId", &TaskOrderModel::WorldId},
        {"WillUnlockAtUserLevel", &TaskOrderModel::WillUnlockAtUserLevel},
        {"isShowRewardedVideo", &TaskOrderModel::isShowRewardedVideo},
        {"OrderEnergyPrice", &TaskOrderModel::OrderEnergyPrice},
        {"OrderRubyPrice", &TaskOrderModel::OrderRubyPrice},
        {"OrderPurplegemPrice", &TaskOrderModel::OrderPurplegemPrice},
        {"WaitingStartTime", &TaskOrderModel::WaitingStartTime},
        {"WaitingCheckEndTime", &TaskOrderModel::WaitingCheckEndTime},
    };
    return fields;
}

} // namespace Tavrelo::Game
