/*
 * Sends the requests about help orders and applies their answers: posting the player's own order,
 * handing in a finished one, donating to a friend, and taking the built-in friend's donation. An
 * order is generated and prepared locally, turned into text and posted, and it becomes the
 * player's order only once the server agrees. The answer handlers change the player's state first
 * and report a message last, so receivers see the new state. A hand-in is guarded by a flag on
 * Player that stays set until its answer has been reported.
 */
#include "social/rules/SocialOrderRequests.h"

#include "app/rules/APIManager.h"
#include "engine/core/FieldTable.h"
#include "framework/LogUtil.h"
#include "social/rules/SocialAnswer.h"
#include "social/rules/SocialOrderRules.h"
#include "social/rules/SocialTaskOrderController.h"
#include "social/rules/SystemFriendController.h"
#include "social/rules/SystemFriendModel.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

namespace {

// The order is turned into text here, before the answer is awaited. Whatever the server should see
// must be set on the order before this call; changes made in the answer handler stay local.
void PostOwnOrder(const SocialTaskOrderModel& order, OnAPIRequestFinishedDelegate onAnswer) {
    APIManager::Request_SubmitSocialTaskOrder({{"socialOrder", ToJsonText(order)}}, std::move(onAnswer))
        .Send(Player());
}

// Only the plant's config id tells the server which sub-order is meant. The answer handlers keep
// the sub-order itself in their captures.
void PostDonation(const std::string& friendId, const SocialTaskSubOrder& subOrder,
                  OnAPIRequestFinishedDelegate onAnswer) {
    const HttpFields fields{{"friendId", friendId}, {"plantConfigId", subOrder.PlantConfigId}};
    APIManager::Request_DonateSocialTaskOrder(fields, std::move(onAnswer)).Send(Player());
}

// The order is read before the result is looked at, because a refusal with DONATE_BY_ELSE can
// carry one too. It may be null, and the messages then pass a null NewOrder on.
void OnDonationAnswer(const APIResponse& response, const std::string& friendId,
                      const SocialSubOrderPtr& subOrder) {
    const SocialOrderPtr order = SocialOrderRules::ReceiveDonateSocialTaskOrder(response.data);
    const Params values{{"NewOrder", order}, {"SubOrder", subOrder}, {"FriendID", friendId}};
    if (response.isSuccess) {
        // Without a readable order the donation is not applied locally, yet it is still reported
        // as a success, since the server has taken it.
        if (order) {
            Player().GetSocialTaskOrderController().DonateSocialTaskOrder(friendId, order, subOrder);
        }
        SocialAnswer::Report(MessageType::Model_Social_TaskOrder_DonateSuccessed, response, values);
        SocialOrderRules::ReportDonationTaken();
    } else if (SocialAnswer::IsRefusedWith(response, APIManager::DONATE_BY_ELSE)) {
        // Somebody else was faster, so the friend's record takes the server's order in place of
        // the outdated one. The record is looked up again because the friend may have been removed
        // while the request was under way.
        if (const FriendPtr record = Player().FindFriend(friendId); record && order) {
            record->friendData.UnFinishedFriendOrderModels = order;
        }
        SocialAnswer::Report(MessageType::Model_Social_TaskOrder_DonateByElse, response, values);
    } else {
        SocialAnswer::Report(MessageType::Model_Social_TaskOrder_DonateFailed, response);
    }
}

// Being refused because someone else donated is handled like a success up to the final message:
// the sub-order is filled either way, so the player's order is updated, the built-in friend's
// donation is completed and the state is saved.
void OnSystemDonationAnswer(const APIResponse& response, const SocialSubOrderPtr& subOrder) {
    UserContext& player = Player();
    SystemFriendModel& systemFriend = player.GetUserModel().GetSystemFriendModel();
    // Cleared before the early return below, so that a failed request does not leave the mark set
    // that RequestSystemDonateUserSocialTaskOrder made when sending.
    systemFriend.IsDonateEnable = false;
    if (!response.isSuccess && !SocialAnswer::IsRefusedWith(response, APIManager::DONATE_BY_ELSE)) {
        SocialAnswer::Report(MessageType::Model_Social_TaskOrder_DonateFailed, response);
        return;
    }
    const SocialOrderPtr order = SocialOrderRules::ReceiveDonateSocialTaskOrder(response.data);
    if (order) {
        player.GetSocialTaskOrderController().ReplaceUserSubOrder(*order, *subOrder);
    }
    player.GetSystemFriendController().DonateUserOrderSuccess(systemFriend);
    // Saved ahead of the reports, so that a receiver acts on state that has been handed to
    // storage.
    player.SaveUserModel_DB_All();
    if (response.isSuccess) {
        SocialAnswer::Report(MessageType::Model_Social_TaskOrder_DonateBySystemFriend, response);
    } else {
        SocialAnswer::Report(MessageType::Model_Social_TaskOrder_DonateByElse, response,
                             {{"NewOrder", order}, {"SubOrder", subOrder}, {"FriendID", player.UserId()}});
    }
}

} // namespace

void SocialOrderRequests::RequestGetFriendsOrderByGameId() {
    const auto onAnswer = [](const APIResponse& response) {
        for (const Json& entry :
             SocialAnswer::Entries(response, "friends", FriendRules::GetMaxFriendsCount())) {
            Player().OnReceiveFriendOrderInfoMessage(entry);
        }
        SocialAnswer::Report(response, MessageType::Model_Social_GetFriendsOrderByGameIDSuccessed,
                             MessageType::Model_Social_GetFriendsOrderByGameIDFailed);
    };
    APIManager::Request_GetFriendOrderByGameID({}, onAnswer).Send(Player());
}

// Nothing is sent or reported when no order can be generated. After a failure the generated order
// is dropped with the lambda, and the player's order stays as it was.
void SocialOrderRequests::RequestNewSocialTaskOrder() {
    const SocialOrderPtr order = Player().GetSocialTaskOrderController().GenerateSocialTaskOrder();
    if (!order) {
        return;
    }
    // Has to come before the post, which writes the order out as it stands: this order is not
    // meant to wait.
    order->WaitingNeedSeconds = 0;
    PostOwnOrder(*order, [order](const APIResponse& response) {
        if (!response.isSuccess) {
            SocialAnswer::Report(MessageType::Model_Social_TaskOrder_NewOrderFailed, response);
            return;
        }
        order->OpenAtOnce();
        Player().GetUserModel().UnFinishedFriendOrderModels = order;
        SocialAnswer::Report(MessageType::Model_Social_TaskOrder_NewOrderSuccessed, response,
                             {{"NewOrder", order}});
    });
}

void SocialOrderRequests::RequestSubmitSocialTaskOrder() {
    // A copy of the pointer, which keeps this order alive and identifiable until the answer, even
    // if the model's order is replaced meanwhile. Null passes the check below, so a player without
    // an order can still get one.
    const SocialOrderPtr handedIn = Player().GetUserModel().UnFinishedFriendOrderModels;
    if (handedIn && !handedIn->isFinish()) {
        LogUtil::Log(SectionFlags::Social, "ERROR: Submit unfinish social order");
        return;
    }
    const SocialOrderPtr next = Player().GetSocialTaskOrderController().GenerateSocialTaskOrder();
    // The order of the two tests matters. The flag is set only when there is an order to send;
    // tested the other way round, a failed generation would leave it set with no answer to clear
    // it.
    if (!next || std::exchange(Player().isRequestingSubmitSocialOrder, true)) {
        return;
    }
    // Starts the wait before posting, so that the text sent to the server describes a waiting
    // order.
    next->StartWaiting();
    PostOwnOrder(*next, [handedIn, next](const APIResponse& response) {
        // A receiver that hands in again on the result is still turned away.
        if (!response.isSuccess) {
            SocialAnswer::Report(MessageType::Model_Social_TaskOrder_SubmitFailed, response);
            Player().isRequestingSubmitSocialOrder = false;
            return;
        }
        UserModel& model = Player().GetUserModel();
        // A fetch that overtook this answer may have put the next order in place already.
        model.UnFinishedFriendOrderModels = handedIn;
        // Pays for the order restored just above, if it is a finished normal one, and puts the
        // next in its place. Without the restoring, the order found here could be the next one,
        // and the payment would be lost.
        Player().UpdateUnfinishSocialTaskOrder(next);
        model.HasSocialOrderFinishMessage = false;
        Player().SaveUserModel_DB_All();
        SocialAnswer::Report(MessageType::Model_Social_TaskOrder_SubmitSuccessed, response,
                             {{"NewOrder", next}, {"FinishedOrder", handedIn}});
        Player().isRequestingSubmitSocialOrder = false;
    });
}

void SocialOrderRequests::RequestDonateSocialTaskOrder(const std::string& friendId,
                                                       SocialSubOrderPtr subOrder) {
    // The sub-order must not be null. The id and the pointer are captured by value, since the
    // caller's reference may be gone when the answer comes.
    PostDonation(friendId, *subOrder, [friendId, subOrder](const APIResponse& response) {
        OnDonationAnswer(response, friendId, subOrder);
    });
}

void SocialOrderRequests::RequestSystemDonateUserSocialTaskOrder() {
    const SocialSubOrderPtr subOrder = Player().GetUserFirstDonateableData();
    // No request goes out unless the player's order is open, of the normal type and has a
    // sub-order without a donor.
    if (!subOrder) {
        return;
    }
    Player().GetUserModel().GetSystemFriendModel().IsDonateEnable = true;
    PostDonation(Player().UserId(), *subOrder,
                 [subOrder](const APIResponse& response) { OnSystemDonationAnswer(response, subOrder); });
}

} // namespace Tavrelo::Game
