#pragma once

#include "engine/core/Object.h"
#include "social/rules/SocialTaskOrderModel.h"

namespace Tavrelo::Game {

// Makes help orders, applies donations, and counts the waits of orders and slots in real time.
class SocialTaskOrderController : public Object {
public:
    static constexpr int MaxOrderPlaceCount = 6;

    // Asks for kinds that the player possesses. Null without a world.
    SocialOrderPtr GenerateSocialTaskOrder() const;
    static double GetWaitingSeconds() { return SocialTaskOrderDefines::OrderWaitingTimeSeconds; }

    // Takes the player's plant, pays the reward and saves, even if the friend has left the list meanwhile.
    // The rules call it before they announce a donation; views do not.
    void DonateSocialTaskOrder(const std::string& friendId, SocialOrderPtr newOrder,
                               SocialSubOrderPtr subOrder);
    // Copies the new order's sub-order for that plant into the player's own order.
    void ReplaceUserSubOrder(const SocialTaskOrderModel& newOrder, const SocialTaskSubOrder& subOrder);

    // Badges
    void UpdateSocialSubOrderState();
    int GetDonateableOrderCount() const;
    void OnNewPlantUnlock();

    void StartWaitingTimer();
    void StopWaitingTimer();

private:
    void OnTimedEvent();
};

} // namespace Tavrelo::Game
