/*
 * Keeps the rules of help orders: which friends' orders can be shown and helped, what a donor
 * earns, and how the player's own order is paid and replaced. Friends with an open order wait in a
 * queue of ids in the user model, and UpdateAllSocialTaskOrder moves them from there into the
 * slots, so that an id sits either in a slot or in the queue. The built-in friend's donations are
 * settled here without the server. For other donations SocialOrderRequests reads the answer
 * through ReceiveDonateSocialTaskOrder and then applies it.
 */
#include "social/rules/SocialOrderRules.h"

#include "app/rules/AppContext.h"
#include "app/rules/TrackingUtil.h"
#include "engine/core/Random.h"
#include "framework/MessageCenter.h"
#include "social/rules/PlayerEntry.h"
#include "social/rules/SocialTaskOrderController.h"
#include "social/rules/SocialTaskOrderDatabase.h"
#include "social/rules/SocialTaskOrderSlotModel.h"
#include "social/rules/SystemFriendController.h"
#include "social/rules/SystemFriendModel.h"
#include "state/rules/Player.h"
#include "tasks/rules/TutorialGuideType.h"

namespace Tavrelo::Game {

namespace {

bool IsOpenNormalOrder(const SocialOrderPtr& order) {
    return order && order->OrderType == SocialTaskOrderType::Normal && !order->isFinish();
}

// An order of the waiting type counts as open once its time has run out, even though its type
// still says Waiting. The built-in friend is held to the stricter IsOpenNormalOrder.
bool TakesDonations(const FriendPtr& record) {
    const SocialOrderPtr& order = record->friendData.UnFinishedFriendOrderModels;
    return order && !order->isFinish() &&
           !(order->OrderType == SocialTaskOrderType::Waiting && order->WaitingRemainSeconds() > 0);
}

bool ListsFriend(const FriendList& friends, const std::string& userId) {
    return std::ranges::count(friends, userId, &FriendModel::userID) > 0;
}

// The queue must not be empty. The id is moved out before the erase, which would otherwise destroy
// it.
std::string PopFirstId(std::vector<std::string>& queue) {
    std::string first = std::move(queue.front());
    queue.erase(queue.begin());
    return first;
}

} // namespace

// Created at the first use, and the same one is handed out from then on. The reference is good for
// as long as this object lives.
SocialTaskOrderController& SocialOrderRules::GetSocialTaskOrderController() {
    if (!m_socialTaskOrderController) {
        m_socialTaskOrderController = std::make_shared<SocialTaskOrderController>();
    }
    return *m_socialTaskOrderController;
}

SystemFriendController& SocialOrderRules::GetSystemFriendController() {
    if (!m_systemFriendController) {
        m_systemFriendController = std::make_shared<SystemFriendController>();
    }
    return *m_systemFriendController;
}

// Gives an empty price when the plant is unknown or no award fits its growth time.
CurrencyPriceModel SocialOrderRules::GetSocialTaskOrderDonatePrice(const std::string& plantConfigId) const {
    const PlantConfig* plant = AppContext::Instance().GetPlantConfigForConfigId(plantConfigId);
    const FinishFriendsOrderAwardConfig* award =
        plant ? SocialTaskOrderDatabase::GetDonorAward(GameFormulas::GetPlantGrowthNeedSeconds(*plant, 1, 2))
              : nullptr;
    if (!award) {
        return {};
    }
    // The probabilities act as weights and need not add up to one. With 50 for energy, 30 for ruby
    // and 20 for purplegem the draw runs from 0 to 100: below 50 gives energy, from 50 to below 80
    // ruby, and the rest purplegem.
    const float energyOrRuby = award->EnergyProbability + award->RubyProbability;
    const float draw = Random::Shared().Range(0.0f, energyOrRuby + award->PurplegemProbability);
    if (draw < award->EnergyProbability) {
        return GenerateSocialTaskOrderDonateEnergy(award->EnergyCount);
    }
    if (draw < energyOrRuby) {
        return {CurrencyType::Ruby, award->RubyCount};
    }
    return {CurrencyType::Purplegem, award->PurplegemCount};
}

CurrencyPriceModel SocialOrderRules::GenerateSocialTaskOrderDonateEnergy(int factor) const {
    const PlantConfig* plant = User().GetLastOrderPlantModel();
    // A missing plant, or one without an energy rate, leads to a price of zero energy.
    const std::optional<Rate> rate = plant ? plant->BaseCurrencyRate[CurrencyType::Energy] : std::nullopt;
    const float perSecond = rate ? rate->rateValue / rate->rateUnit : 0.0f;
    // A rateValue of 6 and a rateUnit of 2 make 3 per second, so a factor of 2 gives 3 * 3600 * 2
    // = 21600. Fractions are cut off, not rounded.
    return {CurrencyType::Energy, std::trunc(perSecond * 60.0f * 60.0f * static_cast<float>(factor))};
}

FriendList SocialOrderRules::GetValidSocialTaskOrderFriendModel() const {
    FriendList valid;
    std::ranges::copy_if(Model().FriendsModelList(), std::back_inserter(valid), TakesDonations);
    const FriendPtr& systemFriend = Model().GetSystemFriendModel().Data();
    if (IsOpenNormalOrder(systemFriend->friendData.UnFinishedFriendOrderModels)) {
        valid.push_back(systemFriend);
    }
    return valid;
}

// Sets each sub-order's progress to the number of fully grown plants of its kind that the player
// owns now. The order pointer needs no check, as the list holds only friends with an open order.
void SocialOrderRules::RecountSocialSubOrders() {
    for (const FriendPtr& record : GetValidSocialTaskOrderFriendModel()) {
        for (const SocialSubOrderPtr& subOrder :
             record->friendData.UnFinishedFriendOrderModels->AllSubOrders()) {
            const PlantList grown =
                User().GetMaxGrowthedPlantModelsFromAllPossessedPlants(subOrder->PlantConfigId);
            subOrder->ProgressQuantity = static_cast<int>(grown.size());
        }
    }
}

// Afterwards a friend who takes donations is in one slot or in the queue, not in both. Say A, B
// and C are valid, the queue is empty and two slots hold A and X. The queue becomes A, B, C; the
// first slot keeps A, X is cleared, B moves into its place and C goes on waiting.
void SocialOrderRules::UpdateAllSocialTaskOrder() {
    RecountSocialSubOrders();
    const FriendList valid = GetValidSocialTaskOrderFriendModel();
    std::vector<std::string>& queue = Model().SocialWaitingOrderList();
    std::erase_if(queue, [&valid](const std::string& id) { return !ListsFriend(valid, id); });
    for (const FriendPtr& record : valid) {
        // New friends join at the back, so those who have waited longer keep their turn. Friends
        // already in a slot are added as well, and the next loop takes them out again.
        if (std::ranges::count(queue, record->userID) == 0) {
            queue.push_back(record->userID);
        }
    }

    // The queue now names the valid friends, so an id that cannot be erased from it is no longer
    // valid, or was claimed by an earlier slot. Such a slot is emptied.
    for (const auto& slot : Model().SocialTaskOrderSlotModels()) {
        if (std::erase(queue, slot->uuid) == 0) {
            slot->uuid.clear();
        }
    }
    // A loop of its own, because the slots must first have taken their friends out of the queue.
    // Filled in the same pass, an early slot could take a friend whom a later one still shows.
    for (const auto& slot : Model().SocialTaskOrderSlotModels()) {
        if (slot->uuid.empty() && !queue.empty()) {
            slot->uuid = PopFirstId(queue);
        }
    }
}

void SocialOrderRules::RefreshSocialTaskSlot(SocialTaskOrderSlotModel& slot) {
    std::vector<std::string>& queue = Model().SocialWaitingOrderList();
    // Only the front of the queue is tried. If that friend no longer takes donations the slot
    // stays as it is, until UpdateAllSocialTaskOrder clears the queue of such ids.
    if (!slot.uuid.empty() && !queue.empty() &&
        ListsFriend(GetValidSocialTaskOrderFriendModel(), queue.front())) {
        // The present friend goes to the back before the next is taken. With A in the slot and B,
        // C queued, the slot gets B and the queue becomes C, A.
        queue.push_back(slot.uuid);
        slot.uuid = PopFirstId(queue);
        slot.WaitingNeedSeconds = SLOT_REFRESH_SECONDS;
        // With no time spent and the checkpoint at now, the full wait starts at this moment.
        slot.ActiveSeconds = 0;
        slot.CheckPointTime = AppContext::UtcNow();
    }
    // Sent whether or not the friend was swapped.
    Send(MessageType::View_Social_TaskOrder_RefreshSlotWaiting);
}

void SocialOrderRules::DonateSystemFriendSubOrder(SocialSubOrderPtr subOrder) {
    // Both pointers are copies, so the friend and the order stay alive for the message below, even
    // if the donation replaces the order in the record.
    const FriendPtr systemFriend = Model().GetSystemFriendModel().Data();
    const SocialOrderPtr order = systemFriend->friendData.UnFinishedFriendOrderModels;
    // The sub-order is looked up again in the current order by its plant, as the one passed in may
    // belong to an order since replaced.
    const SocialSubOrderPtr asked =
        IsOpenNormalOrder(order) ? order->FindSubOrder(subOrder->PlantConfigId) : nullptr;
    if (!asked || asked->MemberDonated ||
        std::ssize(User().GetMaxGrowthedPlantModelsFromAllPossessedPlants(asked->PlantConfigId)) <
            asked->PlantQuantity) {
        return;
    }
    // Marks the sub-order as filled before the donation is processed, which makes a second call
    // for it return at the check above.
    asked->MemberDonated = {Model().userName, Model().userProfileImage, User().UserId()};
    GetSocialTaskOrderController().DonateSocialTaskOrder(systemFriend->userID, order, asked);
    Send(MessageType::Model_Social_TaskOrder_DonateSuccessed,
         {{"NewOrder", order}, {"SubOrder", subOrder}, {"FriendID", systemFriend->userID}});
    ReportDonationTaken();
}

void SocialOrderRules::ReportDonationTaken() {
    TrackingUtil::TrackEconomyTransactions("Help_friend", {}, "Friends");
    Send(MessageType::TutorialTask_FriendOrderFinished, {{"Type", ToInt(TutorialGuideType::FriendOrder)}});
}

// An unreadable order comes back as null, so callers have to check before using it.
SocialOrderPtr SocialOrderRules::ReceiveDonateSocialTaskOrder(const Json& data) {
    const SocialOrderPtr order = PlayerEntry::ReadOrder(data["order"]);
    if (order) {
        order->CatchUp(SocialTaskOrderType::Friend);
    }
    return order;
}

bool SocialOrderRules::IsSocialFriendOrderFinished() const {
    const SocialOrderPtr& order = Model().UnFinishedFriendOrderModels;
    return order && order->isFinish();
}

SocialSubOrderPtr SocialOrderRules::GetUserFirstDonateableData() const {
    const SocialOrderPtr& order = Model().UnFinishedFriendOrderModels;
    if (!IsOpenNormalOrder(order)) {
        return nullptr;
    }
    // Null also when each sub-order has its donor.
    for (const SocialSubOrderPtr& subOrder : order->AllSubOrders()) {
        if (!subOrder->MemberDonated) {
            return subOrder;
        }
    }
    return nullptr;
}

// The new order must not be null. It is put in place before the payment, so the paid order is no
// longer the player's when the currency arrives.
void SocialOrderRules::UpdateUnfinishSocialTaskOrder(SocialOrderPtr newOrder) {
    const SocialOrderPtr finished = std::exchange(Model().UnFinishedFriendOrderModels, newOrder);
    if (finished && finished->OrderType == SocialTaskOrderType::Normal && finished->isFinish()) {
        // The wait is counted from here, not from when the order was generated, so the time that
        // the request took is not deducted.
        newOrder->ActiveSeconds = 0;
        newOrder->CheckPointTime = AppContext::UtcNow();
        User().EarnCurrency(finished->Price);
    } else {
        // Nothing was finished, so nothing is paid and the new order has no wait to serve.
        newOrder->OpenAtOnce();
    }
}

void SocialOrderRules::UpdateSocialTaskOrder(const Json& entry) {
    const SocialOrderPtr order = PlayerEntry::ReadOrder(entry["socialOrder"]);
    // Type, price and times stay those of the local order. Without a local order, or with an
    // unreadable entry, nothing changes.
    if (order && Model().UnFinishedFriendOrderModels) {
        Model().UnFinishedFriendOrderModels->SubOrders = order->SubOrders;
    }
}

} // namespace Tavrelo::Game
