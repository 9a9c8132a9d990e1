#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/FieldsFwd.h"
#include "state/rules/CurrencyPriceModel.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tavrelo::Game {

// An open order is Normal for the player and the built-in friend, and Friend for anybody else.
LUMFERN_ENUM(SocialTaskOrderType, NeedUpdate, Normal, Friend, Waiting);

struct SocialTaskOrderDefines {
    static constexpr int SubOrderQuantity = 1;
    static constexpr int SubOrderCount = 3;
    static constexpr double OrderWaitingTimeSeconds = 21600.0;
};

struct SocialTaskMemberDonated {
    std::string userName;
    std::string userProfileImage;
    std::string id;

    static const FieldTable<SocialTaskMemberDonated>& Fields();
};

// One plant that a help order asks for.
struct SocialTaskSubOrder {
    std::string PlantConfigId;
    int PlantQuantity = SocialTaskOrderDefines::SubOrderQuantity;
    // How many such plants the viewing player holds.
    int ProgressQuantity = 0;
    std::optional<SocialTaskMemberDonated> MemberDonated;
    // The donor's reward.
    CurrencyPriceModel Price;

    static const FieldTable<SocialTaskSubOrder>& Fields();
};

using SocialSubOrderPtr = std::shared_ptr<SocialTaskSubOrder>;

// A player's request for plants, which friends fill by donating. The server keeps it as JSON.
struct SocialTaskOrderModel {
    SocialTaskOrderType OrderType = SocialTaskOrderType::NeedUpdate;
    std::optional<std::vector<SocialSubOrderPtr>> SubOrders;
    double ActiveSeconds = 0;
    // The owner's reward for the whole order.
    CurrencyPriceModel Price;
    DateTime CheckPointTime;
    double WaitingNeedSeconds = 0;

    static const FieldTable<SocialTaskOrderModel>& Fields();

    // The sub-orders; none when the list is absent.
    std::span<const SocialSubOrderPtr> AllSubOrders() const;
    SocialSubOrderPtr FindSubOrder(const std::string& plantConfigId) const;
    // Every sub-order has a donor. An empty list counts as finished, an absent one does not.
    bool isFinish() const;

    double WaitingRemainSeconds() const;
    void StartWaiting();
    void OpenAtOnce();
    // Counts the time since the checkpoint; the order is then Waiting or, if the wait is over, `openType`.
    void CatchUp(SocialTaskOrderType openType);
};

using SocialOrderPtr = std::shared_ptr<SocialTaskOrderModel>;

} // namespace Tavrelo::Game
