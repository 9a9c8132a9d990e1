/*
 * Holds the state of a help order: its sub-orders, who has donated, and the wait before it opens.
 * StartWaiting and OpenAtOnce reset the wait, and CatchUp later adds the elapsed time and picks
 * the order type from what remains. The field tables tie string keys to the members.
 */
#include "social/rules/SocialTaskOrderModel.h"

#include "engine/core/FieldTable.h"
#include "social/rules/SocialWait.h"

namespace Tavrelo::Game {

const FieldTable<SocialTaskMemberDonated>& SocialTaskMemberDonated::Fields() {
    static const FieldTable<SocialTaskMemberDonated> fields{
        {"userName", &SocialTaskMemberDonated::userName},
        {"userProfileImage", &SocialTaskMemberDonated::userProfileImage},
        {"id", &SocialTaskMemberDonated::id},
    };
    return fields;
}

const FieldTable<SocialTaskSubOrder>& SocialTaskSubOrder::Fields() {
    static const FieldTable<SocialTaskSubOrder> fields{
        {"PlantConfigId", &SocialTaskSubOrder::PlantConfigId},
        {"PlantQuantity", &SocialTaskSubOrder::PlantQuantity},
        {"ProgressQuantity", &SocialTaskSubOrder::ProgressQuantity},
        {"MemberDonated", &SocialTaskSubOrder::MemberDonated},
        {"Price", &SocialTaskSubOrder::Price},
    };
    return fields;
}

const FieldTable<SocialTaskOrderModel>& SocialTaskOrderModel::Fields() {
    static const FieldTable<SocialTaskOrderModel> fields{
        {"OrderType", &SocialTaskOrderModel::OrderType},
        {"SubOrders", &SocialTaskOrderModel::SubOrders},
        {"ActiveSeconds", &SocialTaskOrderModel::ActiveSeconds},
        {"Price", &SocialTaskOrderModel::Price},
        {"CheckPointTime", &SocialTaskOrderModel::CheckPointTime},
        {"WaitingNeedSeconds", &SocialTaskOrderModel::WaitingNeedSeconds},
    };
    return fields;
}

// Gives an empty span when there is no list, so callers can loop without a check. The span is a
// view and must not outlive the order or a change to its list.
std::span<const SocialSubOrderPtr> SocialTaskOrderModel::AllSubOrders() const {
    return SubOrders ? std::span(*SubOrders) : std::span<const SocialSubOrderPtr>();
}

// Returns the order's own object, not a copy, or null when no sub-order asks for that plant.
SocialSubOrderPtr SocialTaskOrderModel::FindSubOrder(const std::string& plantConfigId) const {
    const auto found = std::ranges::find(AllSubOrders(), plantConfigId, &SocialTaskSubOrder::PlantConfigId);
    return found != AllSubOrders().end() ? *found : nullptr;
}

bool SocialTaskOrderModel::isFinish() const {
    // An order without a list is unfinished, while an empty list counts as finished.
    return SubOrders && std::ranges::all_of(*SubOrders, [](const SocialSubOrderPtr& subOrder) {
               return subOrder->MemberDonated.has_value();
           });
}

double SocialTaskOrderModel::WaitingRemainSeconds() const {
    // Overshooting is cut off: 60 needed and 61 counted gives 0, not -1.
    return std::max(WaitingNeedSeconds - ActiveSeconds, 0.0);
}

void SocialTaskOrderModel::StartWaiting() {
    OrderType = SocialTaskOrderType::Waiting;
    WaitingNeedSeconds = SocialTaskOrderDefines::OrderWaitingTimeSeconds;
    ActiveSeconds = 0;
    // Counting starts from now, so time before the wait is not credited to it.
    CheckPointTime = AppContext::UtcNow();
}

void SocialTaskOrderModel::OpenAtOnce() {
    OrderType = SocialTaskOrderType::Normal;
    WaitingNeedSeconds = 0;
    ActiveSeconds = 0;
    CheckPointTime = AppContext::UtcNow();
}

// The type is set whatever it was before, so a caller that wants to touch only waiting orders must
// check first. The elapsed time has to be counted before the remainder is read.
void SocialTaskOrderModel::CatchUp(SocialTaskOrderType openType) {
    CountSocialWait(ActiveSeconds, CheckPointTime);
    OrderType = WaitingRemainSeconds() > 0 ? SocialTaskOrderType::Waiting : openType;
}

} // namespace Tavrelo::Game
