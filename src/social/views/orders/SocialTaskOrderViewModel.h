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

    bool IsOwn() const { return !socialOrderSlotData; }
    const SocialOrderPtr& Order() const { return socialFriendModel->friendData.UnFinishedFriendOrderModels; }
    bool IsWaiting() const {
        return IsOwn() ? Order()->OrderType == SocialTaskOrderType::Waiting : WaitingRemainSeconds() > 0;
    }
    double WaitingRemainSeconds() const {
        return IsOwn() ? Order()->WaitingRemainSeconds() : socialOrderSlotData->WaitingRemainSeconds();
    }
};

} // namespace Tavrelo::Game
