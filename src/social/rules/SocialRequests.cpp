/*
 * Sends the player's requests about friends, the inbox and explorers, and applies what comes back.
 * A request usually captures what its answer will need, changes the player's state only once the
 * server has agreed, and then reports a success or failure message that the pages listen for. The
 * built-in friend has no account on the server, so visiting it or sending it an explorer is
 * settled at once with the same messages. The inbox and wake-up requests also tell the server what
 * this phone has already stored or paid, so an answer that got lost can be sent again.
 */
#include "social/rules/SocialRequests.h"

#include "app/rules/APIManager.h"
#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "engine/core/FieldTable.h"
#include "framework/LogUtil.h"
#include "social/rules/PlayerEntry.h"
#include "social/rules/SocialAnswer.h"
#include "social/rules/SystemFriendController.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

namespace {

// Sends the error message itself, so a caller only has to return. The check is made before the
// request; what the answer brings is not checked here again.
bool RefuseAtFriendLimit() {
    const bool isFull = Player().IsMaximumFriendCount();
    if (isFull) {
        Send(MessageType::Model_Social_MaxiumFriendCountError);
    }
    return isFull;
}

// A friendship that the server already knows counts as a success when it is news to this phone.
void OnAddFriendAnswer(const APIResponse& response, MessageType success, MessageType failure,
                       Params whenRecovered = {}) {
    // Three outcomes follow. A plain success or failure is reported as such. A refusal for an
    // existing friendship becomes a success if the friend was missing here, and stays a failure if
    // the player had the friend already.
    const bool existed = SocialAnswer::IsRefusedWith(response, APIManager::FRIEND_ALREADY_EXIST);
    bool isNew = false;
    if (existed || (response.isSuccess && response.data.IsObject())) {
        isNew = Player().OnReceiveAddFriendMessage(response.data);
        // Comes after the list has changed and before the report, so that receivers find the
        // ranges up to date.
        Player().RefreshUserAndFriendsRange();
    }
    if (existed && isNew) {
        // The response itself is a refusal, so the values of the success message come from the
        // caller.
        SocialAnswer::Report(success, response, std::move(whenRecovered));
    } else {
        SocialAnswer::Report(response, success, failure);
    }
}

void OnRecommendationsAnswer(const APIResponse& response) {
    if (!response.isSuccess || !response.data.IsObject()) {
        SocialAnswer::Report(MessageType::Model_Social_GetRecommendedFriendFailed, response);
        return;
    }
    // The answer counts as a success by its own flag, so this failure is sent without it. The old
    // recommendations stay, as they are cleared only further down.
    if (!response.data.Has("members")) {
        Send(MessageType::Model_Social_GetRecommendedFriendFailed);
        return;
    }
    UserModel& model = Player().GetUserModel();
    // The list is replaced, not added to. An empty "members" therefore leaves it empty and still
    // counts as a success.
    model.RecommendedFriendlList().clear();
    for (const Json& entry : SocialAnswer::Entries(response, "members", FriendRules::GetMaxFriendsCount())) {
        Player().OnReceiveGetRecommendedFriendsMessage(entry);
    }
    model.IsRecommendedFriendTrigger = true;
    Player().RefreshRecommendedFriendsRange();
    Send(MessageType::Model_Social_GetRecommendedFriendSuccessed);
}

// An explorer on its way to a resident, until the answer says whether it may leave.
struct ExplorerDeparture {
    std::string friendId;
    int residentId;
    ExplorerPtr explorer;
    bool isFree;
    // The caller's own record of the resident, updated in place when an answer tells its state.
    // May be null, and then only the message carries the state.
    std::shared_ptr<FriendSeedPackModel> resident;

    // Each gives the values of the result message.
    Params TakeState(const FriendSeedPackModel& state) const {
        // Runs for a refusal too, so the caller's record learns when a resident who is already
        // occupied will be back.
        if (resident) {
            *resident = state;
        }
        return {{"residentId", residentId},
                {"returnTime", state.returnTime},
                {"sendTimes", state.sendTimes},
                {"status", state.status}};
    }

    // The one place where the explorer really departs. The state is taken over first, then the
    // player's side is told with the return time that the server gave.
    Params Leave(const FriendSeedPackModel& state) const {
        Params values = TakeState(state);
        values.Add("seedPack", explorer);
        values.Add("firndID", friendId);
        values.Add("isFree", isFree);
        Player().OnExplorerSent(explorer, residentId, state.returnTime, isFree);
        return values;
    }

    void OnAnswer(const APIResponse& response) const {
        // Read up front for the branches below, but used only where the answer is known to be an
        // object.
        const FriendSeedPackModel state = PlayerEntry::ReadResident(response.data);
        if (!response.data.IsObject()) {
            SocialAnswer::Report(MessageType::Model_Social_Explore_ResidentFailed, response);
        } else if (response.isSuccess) {
            // Leave is an argument, so it has finished before the report begins: the explorer is
            // gone by the time that a receiver hears of it.
            SocialAnswer::Report(MessageType::Model_Social_Explore_ResidentSuccessed, response, Leave(state));
        } else if (response.data.Has("returnTime")) {
            // The server refused but told the resident's state. The record is updated while the
            // explorer stays at home.
            SocialAnswer::Report(MessageType::Model_Social_Explore_ResidentFailed, response,
                                 TakeState(state));
        } else {
            // A refusal that says nothing of the resident leaves it as it was.
            SocialAnswer::Report(MessageType::Model_Social_Explore_ResidentFailed, response);
        }
    }
};

} // namespace

void SocialRequests::RequestSocialMessage() {
    const auto onAnswer = [](const APIResponse& response) {
        // A failed or malformed answer leaves the inbox and its flag alone, and the next fetch
        // names the same last message again.
        if (response.isSuccess && response.data["messages"].IsArray()) {
            for (const Json& item : response.data["messages"].GetItems()) {
                // Items of the wrong type are only logged here; they do not stop the others from
                // being read.
                if (!item.IsObject()) {
                    LogUtil::Log(SectionFlags::Social, "RequestSocialMessage messageInfoList miss type!");
                }
            }
            // Of 130 waiting messages the first 100 are taken and the flag is set, because 130 >
            // 100. The next fetch names the last one kept and so receives the remaining 30. With
            // exactly 100 the flag is cleared.
            const std::vector<Json> messages =
                SocialAnswer::Entries(response, "messages", SocialMessageRules::MessagesPerFetch);
            Player().OnReceiveServerMessages(messages);
            // More wait on the server when the answer was cut short.
            Player().GetUserModel().HasNewSocialMessage =
                response.data["messages"].GetItems().size() > SocialMessageRules::MessagesPerFetch;
            // Has to follow the receiving, as it writes those messages to the disk. Until that is
            // done the next fetch must not name them, or the server would drop messages that exist
            // nowhere else.
            Player().KeepReceivedSocialMessages();
        }
        SocialAnswer::Report(response, MessageType::Model_Social_ServerMessageSuccessed,
                             MessageType::Model_Social_ServerMessageFailed);
    };
    // The server keeps what comes after the message named, and lets go of the rest.
    const HttpFields fields{{"lastMessageId", Player().LastKeptSocialMessageId()}};
    APIManager::Request_SocialMessage(fields, onAnswer).Send(Player());
}

// Posts an announcement addressed to the player's own short id. The result goes to the log only,
// and no page is told.
void SocialRequests::RequestTestServerMessage() {
    const HttpFields fields{{"shortId", Player().GetUserModel().shortId},
                            {"title", "Test announcement"},
                            {"description", "The inbox works."},
                            {"thumbnail", ""},
                            {"url", ""}};
    const auto onAnswer = [](const APIResponse& response) {
        LogUtil::Log(SectionFlags::Social,
                     response.isSuccess ? "Announcement posted" : response.errorMessage);
    };
    APIManager::Request_SendToTestServerMessage(fields, onAnswer).Send(Player());
}

void SocialRequests::RequestGetFriendsInfoByGameId() {
    // One fetch at a time. A second call is dropped without a message of its own; its caller hears
    // the result of the fetch that is already running.
    if (std::exchange(Player().isRequestingGetFriendsInfo, true)) {
        return;
    }
    const auto onAnswer = [](const APIResponse& response) {
        // Cleared first and for a failure as well, since otherwise no later fetch could start. A
        // receiver of the message below may therefore ask again at once.
        Player().isRequestingGetFriendsInfo = false;
        if (response.isSuccess && response.data.IsObject()) {
            // The old ids go only once a usable answer is here, so a failed fetch leaves the
            // friend list standing.
            Player().GetUserModel().FriendUserIDList().clear();
            for (const Json& entry :
                 SocialAnswer::Entries(response, "friends", FriendRules::GetMaxFriendsCount())) {
                Player().OnReceiveFriendInfoMessage(entry);
            }
            Player().RefreshUserAndFriendsRange();
        }
        SocialAnswer::Report(response, MessageType::Model_Social_GetFriendsInfoByGameIDSuccessed,
                             MessageType::Model_Social_GetFriendsInfoByGameIDFailed);
    };
    APIManager::Request_GetFriendInfoByGameID({}, onAnswer).Send(Player());
}

// The limit is tested once for the whole batch and not against the number of accounts. The answer
// is read up to the maximum friend count.
void SocialRequests::RequestAddFriendsBySNSID(SNSPlatform platform,
                                              const std::vector<std::string>& accountIds) {
    if (RefuseAtFriendLimit()) {
        return;
    }
    const auto onAnswer = [](const APIResponse& response) {
        // Unlike the single additions, this one does not look for FRIEND_ALREADY_EXIST: entries
        // are taken over only from a successful answer.
        if (response.isSuccess && response.data.IsObject()) {
            for (const Json& entry :
                 SocialAnswer::Entries(response, "friends", FriendRules::GetMaxFriendsCount())) {
                Player().OnReceiveAddFriendMessage(entry);
            }
            Player().RefreshUserAndFriendsRange();
        }
        SocialAnswer::Report(response, MessageType::Model_Social_AddFriendsInfoBySNSIDSuccessed,
                             MessageType::Model_Social_AddFriendsInfoBySNSIDFailed);
    };
    const HttpFields fields{{"friendIds", ToJsonText(accountIds)}, {"service", ToString(platform)}};
    APIManager::Request_AddFriendListBySNSID(fields, onAnswer).Send(Player());
}

void SocialRequests::RequestAddFriendByGameID(const std::string& userId) {
    if (RefuseAtFriendLimit()) {
        return;
    }
    // The id is captured so that a recovered friendship can still be named in the success message.
    const auto onAnswer = [userId](const APIResponse& response) {
        OnAddFriendAnswer(response, MessageType::Model_Social_AddFriendByGameIDSuccessed,
                          MessageType::Model_Social_AddFriendByGameIDFailed, {{"friendId", userId}});
    };
    APIManager::Request_AddFriendByGameID({{"friendId", userId}}, onAnswer).Send(Player());
    // Logged when the request is sent, whatever the answer will be, so the event counts attempts
    // and not friendships.
    Analytics::LogEvent("friends_added", {{"friendId", userId}, {"method", "facebook"}});
}

void SocialRequests::RequestAddFriendByShortID(const std::string& shortId) {
    if (RefuseAtFriendLimit()) {
        return;
    }
    // Only the short id is known here, so a recovered friendship is reported without a "friendId".
    const auto onAnswer = [](const APIResponse& response) {
        OnAddFriendAnswer(response, MessageType::Model_Social_AddFriendByShortIDSuccessed,
                          MessageType::Model_Social_AddFriendByShortIDFailed);
    };
    APIManager::Request_AddFriendByShortID({{"shortId", shortId}}, onAnswer).Send(Player());
    Analytics::LogEvent("friends_added", {{"shortId", shortId}, {"method", "shortid"}});
}

void SocialRequests::RequestRemoveFriendByGameID(const std::string& userId) {
    const auto onAnswer = [userId](const APIResponse& response) {
        // The friend leaves the local list only when the server has agreed; a refused removal
        // changes nothing here.
        if (response.isSuccess) {
            Player().RemoveFriendFromList(userId);
        }
        SocialAnswer::Report(response, MessageType::Model_Social_RemoveFriendByGameIDSuccessed,
                             MessageType::Model_Social_RemoveFriendByGameIDFailed);
    };
    APIManager::Request_RemoveFriendByGameID({{"friendId", userId}}, onAnswer).Send(Player());
}

void SocialRequests::RequestVisitFriend(const std::string& userId, int tagIndex) {
    // The built-in friend's farm is prepared locally. The message has the same name and the same
    // values as for a real friend, so the receiving page need not tell them apart.
    if (FriendRules::IsSystemFriend(userId)) {
        Send(MessageType::Model_Social_VisitFriendByGameIDSuccessed,
             {{"friendDetail", Player().GetSystemFriendController().PrepareVisit()}, {"tagMask", tagIndex}});
        return;
    }
    const auto onAnswer = [userId, tagIndex](const APIResponse& response) {
        // Nobody waits for a failure: the waiting page stays until the player closes it.
        if (!response.isSuccess) {
            SocialAnswer::Report(MessageType::Model_Social_VisitFriendByGameIDFailed, response);
            return;
        }
        if (!response.data.IsObject()) {
            return;
        }
        // The detail is read while the arguments are built, so it is complete when the message
        // goes out.
        SocialAnswer::Report(
            MessageType::Model_Social_VisitFriendByGameIDSuccessed, response,
            {{"friendDetail", PlayerEntry::OnReceiveFriendDetailMessage(response.data, userId)},
             {"tagMask", tagIndex}});
    };
    APIManager::Request_VisitFriendByGameID({{"gameId", userId}}, onAnswer).Send(Player());
}

void SocialRequests::RequestRecommendedFriends() {
    // A copy, because the player's own id is added to it and must not end up in the friend list.
    // Naming both keeps the player and present friends out of the recommendations.
    std::vector<std::string> known = Player().GetUserModel().FriendUserIDList();
    known.insert(known.begin(), Player().UserId());
    APIManager::Request_GetRecommendedFriends({{"excludeIds", ToJsonText(known)}}, OnRecommendationsAnswer)
        .Send(Player());
}

void SocialRequests::RequestUpdateRecommendStatus(std::optional<CurrencyPriceModel> reward) {
    // The wanted state is fixed when the request goes out and captured, so the answer sets what
    // the server was asked for and does not toggle again.
    const bool enable = !Player().GetUserModel().hasRecommendedEnabled;
    const auto onAnswer = [enable, reward](const APIResponse& response) {
        if (response.isSuccess) {
            UserModel& model = Player().GetUserModel();
            model.hasRecommendedEnabled = enable;
            // The reward is paid once. The first switching on sets the mark and pays; switching
            // off and on again finds the mark and pays nothing. Switching off does not touch it,
            // as the test stops at enable. The mark is set even if no reward was passed, so a
            // later call with one pays nothing either.
            if (enable && !std::exchange(model.HasRecommendedAlertRewardTriggered, true) && reward) {
                Player().EarnCurrency(*reward);
            }
        }
        SocialAnswer::Report(response, MessageType::Model_Social_SetRecommendedStateSuccessed,
                             MessageType::Model_Social_SetRecommendedStateFailed);
    };
    APIManager::Request_UpdateRecommendStatus({{"recommendEnabled", enable ? "True" : "False"}}, onAnswer)
        .Send(Player());
}

// The explorer does not leave when this is called but when the answer allows it, so a page should
// wait for the message. The resident may be null.
void SocialRequests::RequestResident(const std::string& friendId, int residentId, int needSeconds,
                                     ExplorerPtr explorer, bool isFree,
                                     std::shared_ptr<FriendSeedPackModel> resident) {
    const ExplorerDeparture departure{friendId, residentId, std::move(explorer), isFree, std::move(resident)};
    if (FriendRules::IsSystemFriend(friendId)) {
        // Without a server the return time comes from this phone's clock: needSeconds of 600
        // brings the explorer back ten minutes from now.
        const DateTime returnTime = AppContext::UtcNow().AddSeconds(needSeconds);
        Send(MessageType::Model_Social_Explore_ResidentSuccessed,
             departure.Leave({returnTime, 0, FriendSeedPackModel::AwakeStatus}));
        return;
    }
    const HttpFields fields{{"residentId", std::to_string(residentId)},
                            {"friendId", friendId},
                            {"timeNeeded", std::to_string(needSeconds)}};
    // The departure is captured by value and holds shared pointers, so the resident's record
    // outlives a page that is closed before the answer.
    const auto onAnswer = [departure](const APIResponse& response) { departure.OnAnswer(response); };
    APIManager::Request_SendResident(fields, onAnswer).Send(Player());
}

void SocialRequests::RequestWakeupSocialResident() {
    const auto onAnswer = [](const APIResponse& response) {
        if (response.isSuccess && response.data.IsObject()) {
            // The visits and the id of this wake-up are handed over together, so that a later
            // request can name as paid exactly what was paid.
            Player().OnResidentsWoken(PlayerEntry::ParseFriendSeedPackModel(response.data),
                                      response.data["wakeId"].StringOr());
        }
        // Also reports a success when the answer held no object, in which case no visit has been
        // paid.
        SocialAnswer::Report(response, MessageType::Model_Social_WakeupResidentSuccessed,
                             MessageType::Model_Social_WakeupResidentFailed);
    };
    // The server keeps the visits that it handed over until a wake-up names them as paid.
    const HttpFields fields{{"lastWakeId", Player().LastPaidWakeId()}};
    APIManager::Request_WakeUpResident(fields, onAnswer).Send(Player());
}

} // namespace Tavrelo::Game
