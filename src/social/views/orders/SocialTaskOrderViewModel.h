#pragma once

#include "social/rules/FriendModel.h"
#include "social/rules/SocialTaskOrderSlotModel.h"

namespace Tavrelo::Game {

// One row of the help-orders tab.
struct SocialTaskOrderViewModel {
    // Null on the player's own row.
    std::shared_ptr<SocialTaskOrderSlotModel> socialOrderSlotData;
    // Whose order it is.
    FriendPtr socialFriendModel;
    // Held by the row, since every answer about friends renews their records, and only one brings orders.
    SocialOrderPtr order;
    // The colour of the row's head.
    std::string leftBgColorHex;

    bool IsOwn() const { return !socialOrderSlotData; }
    bool IsWaiting() const {
        return IsOwn() ? order->OrderType == SocialTaskOrderType::Waiting : WaitingRemainSeconds() > 0;
    }
    double WaitingRemainSeconds() const {
        return IsOwn() ? order->WaitingRemainSeconds() : socialOrderSlotData->WaitingRemainSeconds();
    }
};

} // namespace Tavrelo::Game
