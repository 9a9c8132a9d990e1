#pragma once

#include "engine/core/Json.h"
#include "social/rules/FriendModel.h"
#include "state/rules/UserContextPart.h"

namespace Tavrelo::Game {

class SocialTaskOrderController;
class SystemFriendController;
struct SocialTaskOrderSlotModel;

// Help orders: the player's own, and the six slots through which friends' orders rotate.
class SocialOrderRules : public UserContextPart {
public:
    static constexpr double SLOT_REFRESH_SECONDS = 1800.0;

    SocialTaskOrderController& GetSocialTaskOrderController();
    SystemFriendController& GetSystemFriendController();

    // Donors' rewards. The first is drawn by the plant's growth time; the second is `factor` hours of what
    // the player's most advanced plant produces.
    CurrencyPriceModel GetSocialTaskOrderDonatePrice(const std::string& plantConfigId) const;
    CurrencyPriceModel GenerateSocialTaskOrderDonateEnergy(int factor) const;

    // Friends whose order takes donations now, the built-in friend last.
    FriendList GetValidSocialTaskOrderFriendModel() const;
    void RecountSocialSubOrders();
    // Frees and fills the slots. The order list calls it each time it is built.
    void UpdateAllSocialTaskOrder();
    // Swaps the slot's friend for the next in the queue, after a wait.
    void RefreshSocialTaskSlot(SocialTaskOrderSlotModel& slot);

    // Gives the plant, earns the reward and then sends Model_Social_TaskOrder_DonateSuccessed. Does nothing
    // when the sub-order is filled already or the player lacks the plant.
    void DonateSystemFriendSubOrder(SocialSubOrderPtr subOrder);
    // The order in the answer to a donation, or null.
    static SocialOrderPtr ReceiveDonateSocialTaskOrder(const Json& data);
    // Tells that the server took a donation, once the help page has heard of it: it counts for the beginner
    // tasks whether or not the page is still open.
    static void ReportDonationTaken();

    // The player's own order
    bool IsSocialFriendOrderFinished() const;
    SocialSubOrderPtr GetUserFirstDonateableData() const;
    // Pays the finished order and puts the new one in its place.
    void UpdateUnfinishSocialTaskOrder(SocialOrderPtr newOrder);
    // Takes over only the sub-orders of the entry's "socialOrder".
    void UpdateSocialTaskOrder(const Json& entry);

    // Held here and not by the application, so that a restart cannot leave it set.
    bool isRequestingSubmitSocialOrder = false;

private:
    std::shared_ptr<SocialTaskOrderController> m_socialTaskOrderController;
    std::shared_ptr<SystemFriendController> m_systemFriendController;
};

} // namespace Tavrelo::Game
