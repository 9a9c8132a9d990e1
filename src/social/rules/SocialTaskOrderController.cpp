/*
 * Builds help orders from the plants in the player's worlds, settles donations and moves waiting
 * orders and slots on. A new order draws its kinds from up to three worlds and takes its award
 * from the number of worlds. A donation updates the friend's order first, then the player's
 * currency and plants, and saves last. While the timer runs, OnTimedEvent counts the waits and
 * sends a message when one ends. Everything works on the shared Player() state, so the controller
 * holds no orders of its own.
 */
#include "social/rules/SocialTaskOrderController.h"

#include "app/rules/AppContext.h"
#include "engine/core/Random.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "social/rules/SocialTaskOrderDatabase.h"
#include "social/rules/SocialTaskOrderSlotModel.h"
#include "social/rules/SocialWait.h"
#include "social/rules/SystemFriendController.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskMesageType.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {

namespace {

using KindList = std::vector<std::string>;

bool SortByWorldOrder(const WorldConfig* a, const WorldConfig* b) {
    return a->Level < b->Level;
}

// The kinds that an order may ask for, world by world in their order.
std::vector<KindList> AskableKindsByWorld() {
    std::vector<WorldPtr> worlds = Player().GetUserModel().Worlds();
    // The projection hands each world's config to the comparison; worlds of equal level keep their
    // order from Worlds().
    std::ranges::stable_sort(worlds, SortByWorldOrder, &WorldModel::GetWorldConfig);
    std::vector<KindList> kinds;
    for (const WorldPtr& world : worlds) {
        // The filter works on a copy, so the world keeps its withered kinds. A world left with no
        // askable kind still adds an empty list, which keeps the number of lists equal to the
        // number of worlds.
        std::erase_if(kinds.emplace_back(world->PossessedPlantConfigIds), [](const std::string& id) {
            return AppContext::Instance().GetPlantConfigDatabase().IsWitheredPlant(id);
        });
    }
    return kinds;
}

// Needs at least one world. The lists are taken by value because each draw removes its kind from
// them.
KindList DrawAskedKinds(std::vector<KindList> kindsByWorld) {
    const int worlds = static_cast<int>(kindsByWorld.size());
    if (worlds == 1 && std::ssize(kindsByWorld.front()) <= SocialTaskOrderDefines::SubOrderCount) {
        return kindsByWorld.front();
    }
    // Range leaves out its upper bound: with five worlds the middle one is index 1, 2 or 3. With
    // two worlds the indices are 0, 0 and 1, and with one world 0, 0 and 0.
    const int middle = worlds >= 3 ? Random::Shared().Range(1, worlds - 1) : 0;
    KindList asked;
    for (const int world : {0, middle, worlds - 1}) {
        KindList& candidates = kindsByWorld[world];
        if (!candidates.empty()) {
            const auto drawn =
                candidates.begin() + Random::Shared().Range(0, static_cast<int>(candidates.size()));
            asked.push_back(*drawn);
            // The same world can come up again in this loop, and removing the drawn kind keeps it
            // from being picked twice there. A world that has run out is passed over, so an order
            // may ask for fewer kinds.
            candidates.erase(drawn);
        }
    }
    return asked;
}

// Only a waiting order gets past the first check, so the message goes out once, on the tick that
// opens it. The caller chooses the type that the opened order takes.
void CountHelpOrderWait(const SocialOrderPtr& order, SocialTaskOrderType openType) {
    if (!order || order->OrderType != SocialTaskOrderType::Waiting) {
        return;
    }
    order->CatchUp(openType);
    if (order->OrderType == openType) {
        Send(MessageType::View_Social_TaskOrder_SocialOrderEndWaiting, {{"TaskOrder", order}});
    }
}

} // namespace

SocialOrderPtr SocialTaskOrderController::GenerateSocialTaskOrder() const {
    const std::vector<KindList> kindsByWorld = AskableKindsByWorld();
    if (kindsByWorld.empty()) {
        return nullptr;
    }
    const auto order = std::make_shared<SocialTaskOrderModel>();
    // SubOrders is optional and has to be given an empty list before the loop can append to it.
    order->SubOrders.emplace();
    for (const std::string& kind : DrawAskedKinds(kindsByWorld)) {
        const SocialSubOrderPtr& subOrder =
            order->SubOrders->emplace_back(std::make_shared<SocialTaskSubOrder>());
        subOrder->PlantConfigId = kind;
        subOrder->Price = Player().GetSocialTaskOrderDonatePrice(kind);
    }
    // Worlds without an askable kind count here too: three worlds give the award for three, even
    // if only two supplied a kind.
    order->Price = SocialTaskOrderDatabase::GetOrderAward(static_cast<int>(kindsByWorld.size()));
    order->CheckPointTime = AppContext::UtcNow();
    order->WaitingNeedSeconds = GetWaitingSeconds();
    return order;
}

// Both newOrder and subOrder must be set, as they are used without a check.
void SocialTaskOrderController::DonateSocialTaskOrder(const std::string& friendId, SocialOrderPtr newOrder,
                                                      SocialSubOrderPtr subOrder) {
    UserContext& player = Player();
    // A finished order of a system friend is followed by the next one instead of being stored. An
    // unfinished one falls through to the friend's record, like that of any other friend.
    if (player.IsSystemFriend(friendId) && newOrder->isFinish()) {
        player.GetSystemFriendController().GenerateNextSocialOrder(
            player.GetUserModel().GetSystemFriendModel());
    } else if (const FriendPtr record = player.FindFriend(friendId)) {
        record->friendData.UnFinishedFriendOrderModels = newOrder;
    }
    player.EarnCurrency(subOrder->Price);

    PlantList given = player.GetMaxGrowthedPlantModelsFromAllPossessedPlants(subOrder->PlantConfigId);
    // The smaller size wins, so the list is only ever cut: five grown plants for a quantity of two
    // leave two, while one plant stays one.
    given.resize(std::min<size_t>(given.size(), subOrder->PlantQuantity));
    player.RemovePlantsFromAllPossessedPlants(given);
    // The recount follows the removal so that the progress of sub-orders no longer includes the
    // plants given away.
    player.RecountSocialSubOrders();

    player.SaveAndDeletePlants(given);
}

void SocialTaskOrderController::ReplaceUserSubOrder(const SocialTaskOrderModel& newOrder,
                                                    const SocialTaskSubOrder& subOrder) {
    const SocialOrderPtr& own = Player().GetUserModel().UnFinishedFriendOrderModels;
    const SocialSubOrderPtr answered = newOrder.FindSubOrder(subOrder.PlantConfigId);
    if (own && own->SubOrders && answered) {
        // The pointer itself is put in, so afterwards the player's order and newOrder share this
        // sub-order object.
        std::ranges::replace(*own->SubOrders, answered->PlantConfigId, answered,
                             &SocialTaskSubOrder::PlantConfigId);
    }
}

void SocialTaskOrderController::UpdateSocialSubOrderState() {
    // Counting comes before the message so that its receivers read the new progress.
    Player().RecountSocialSubOrders();
    Send(MessageType::Model_Task_Updated, {{"Type", ToInt(TaskMesageType::SocialOrder)}});
}

// Counts sub-orders rather than orders: a friend with two that can be filled adds two. Slots that
// are empty, still waiting or without a known friend and order add nothing.
int SocialTaskOrderController::GetDonateableOrderCount() const {
    int count = 0;
    for (const auto& slot : Player().GetUserModel().SocialTaskOrderSlotModels()) {
        const FriendPtr record = slot->uuid.empty() ? nullptr : Player().FindFriend(slot->uuid);
        if (!record || slot->WaitingRemainSeconds() > 0 || !record->friendData.UnFinishedFriendOrderModels) {
            continue;
        }
        for (const SocialSubOrderPtr& subOrder :
             record->friendData.UnFinishedFriendOrderModels->AllSubOrders()) {
            if (!subOrder->MemberDonated && subOrder->ProgressQuantity >= subOrder->PlantQuantity) {
                ++count;
            }
        }
    }
    return count;
}

void SocialTaskOrderController::OnNewPlantUnlock() {
    UserModel& model = Player().GetUserModel();
    // The flag is set only when the count equals the threshold; higher counts leave it as it is.
    if (model.GetAllPossessedProcessedPlantsCount() == UnlockThresholds::PlantCount_ToUnlockSocial) {
        model.HasNotififyUnlockSocial = true;
    }
}

void SocialTaskOrderController::StartWaitingTimer() {
    AppContext::Instance().GetTimerManager().AddListener({this, &SocialTaskOrderController::OnTimedEvent},
                                                         1000);
}

void SocialTaskOrderController::StopWaitingTimer() {
    // The object and method must match the pair given to AddListener.
    AppContext::Instance().GetTimerManager().RemoveListener({this, &SocialTaskOrderController::OnTimedEvent});
}

void SocialTaskOrderController::OnTimedEvent() {
    UserModel& model = Player().GetUserModel();
    CountHelpOrderWait(model.UnFinishedFriendOrderModels, SocialTaskOrderType::Normal);
    // Loops over a copy of the list, because a receiver of the end-of-wait message may change the
    // friends while the loop runs.
    for (const FriendPtr& record : FriendList(model.FriendsModelList())) {
        CountHelpOrderWait(record->friendData.UnFinishedFriendOrderModels, SocialTaskOrderType::Friend);
    }
    for (const auto& slot : model.SocialTaskOrderSlotModels()) {
        // Slots already at zero are skipped, so the check after counting sees only those that
        // reach zero on this tick, and each wait is reported once.
        if (slot->WaitingRemainSeconds() <= 0) {
            continue;
        }
        CountSocialWait(slot->ActiveSeconds, slot->CheckPointTime);
        if (slot->WaitingRemainSeconds() <= 0) {
            Send(MessageType::View_Social_TaskOrder_RefreshSlotEndWaiting, {{"SlotOrder", slot}});
        }
    }
}

} // namespace Tavrelo::Game
