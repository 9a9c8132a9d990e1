/*
 * Merges the server's answers about other players into the user model and ranks the player among
 * the friends. Friends are held twice, as ids and as records: IsFriend asks the ids, while
 * FindFriend and the friend count go by the records. A login empties the records, and the entries
 * received later fill them again. The built-in friend is in neither list and is added by hand
 * where it counts. The receiving methods do not rank, so RefreshUserAndFriendsRange has to run
 * after them before rangeIndex is used.
 */
#include "social/rules/FriendRules.h"

#include "app/rules/AppContext.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "social/rules/PlayerEntry.h"
#include "social/rules/SystemFriendController.h"
#include "social/rules/SystemFriendModel.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskMesageType.h"

namespace Tavrelo::Game {

namespace {

constexpr int RECOMMENDATION_RUBIES = 10;

// A list of players holds no more than the friend limit allows, the built-in friend counted, whatever a
// server sends: one more is dropped.
template <typename List, typename Projection>
bool HasRoomFor(const List& players, const std::string& userId, Projection projection) {
    // With a limit of 100, the 99th player still fits because 98 + 1 is below 100, and the 100th
    // does not. A player already listed passes even when the list is full, so that the record can
    // be renewed.
    return players.size() + 1 < static_cast<size_t>(FriendRules::GetMaxFriendsCount()) ||
           std::ranges::find(players, userId, projection) != players.end();
}

// None when the list is full.
FriendModel* FindOrAddPlayer(FriendList& players, const std::string& userId) {
    if (!HasRoomFor(players, userId, &FriendModel::userID)) {
        return nullptr;
    }
    const auto found = std::ranges::find(players, userId, &FriendModel::userID);
    if (found != players.end()) {
        return found->get();
    }
    // The record lives on the heap, so the returned pointer stays good when the vector grows, as
    // long as the list keeps the record.
    FriendModel& added = *players.emplace_back(std::make_shared<FriendModel>());
    added.userID = userId;
    return &added;
}

// False when the id is listed already, or when the list is full.
bool AddUniqueId(std::vector<std::string>& ids, const std::string& id) {
    const bool isNew = std::ranges::count(ids, id) == 0 && HasRoomFor(ids, id, std::identity());
    if (isNew) {
        ids.push_back(id);
    }
    return isNew;
}

// Searches from the back and removes one item at most; nothing happens when none matches.
template <typename Item, typename Predicate>
void EraseLastMatch(std::vector<Item>& items, Predicate matches) {
    const auto found = std::find_if(items.rbegin(), items.rend(), matches);
    if (found != items.rend()) {
        // The base of a reverse iterator is one past the item it points to, so it is moved on by
        // one first. For a match on the last item, found.base() is end() and this gives end() - 1.
        items.erase(std::next(found).base());
    }
}

// The id as last key settles ties, so players with equal statistics do not change places from one
// refresh to the next.
void SortByLevel(FriendList& players) {
    std::ranges::stable_sort(players, std::greater(), [](const FriendPtr& player) {
        const FriendData& data = player->friendData;
        return std::tie(data.userLevel, data.unlockedWorldsCount, data.discoveredPlantsCount, player->userID);
    });
}

// `direction` is the word in the texts' keys: "enable" or "close".
Params RecommendationAlert(const std::string& direction, const Object* owner,
                           std::optional<CurrencyPriceModel> reward) {
    const std::string keys = "social.friends.alert.recommended." + direction;
    const auto close = [] { UIManager::Instance().CloseUI(UIType::RewardAlertCanvas); };
    // Runs when the player presses the button, long after this function has returned, so it
    // captures copies and not references.
    const auto confirm = [close, reward] {
        UIManager::Instance().OpenUI(UIType::WaitingIndicatorCanvas);
        close();
        AppContext::Instance().RequestUpdateRecommendStatus(reward);
    };
    return {{"Title", Tr(keys + ".title")},
            {"Detail", Tr(keys + ".desc", FriendRules::ShowRecommendedFriendEnableNumber)},
            {"LeftText", Tr(keys + ".cancel")},
            {"RightText", Tr(keys + ".sure")},
            {"LeftAction", Action(close)},
            {"RightAction", Action(Guard(owner, confirm))}};
}

} // namespace

// Goes by the records, so between the login and the arrival of the friends' entries it is lower
// than the number of ids.
int FriendRules::GetCurrentFriendsCount() const {
    return static_cast<int>(Model().FriendsModelList().size()) + 1;
}

bool FriendRules::IsSystemFriend(const std::string& userId) {
    return userId == SystemFriendDefines::DefaultNPCGameID;
}

bool FriendRules::IsFriend(const std::string& userId) const {
    return IsSystemFriend(userId) || std::ranges::count(Model().FriendUserIDList(), userId) > 0;
}

// Gives null for a friend who is known by id alone, although IsFriend is true for them.
FriendPtr FriendRules::FindFriend(const std::string& userId) const {
    if (IsSystemFriend(userId)) {
        return Model().GetSystemFriendModel().Data();
    }
    const FriendList& friends = Model().FriendsModelList();
    const auto found = std::ranges::find(friends, userId, &FriendModel::userID);
    return found != friends.end() ? *found : nullptr;
}

void FriendRules::OnLoginComplete(const Json& unreadCount, const Json& systemMessages,
                                  const Json& socialOrderFinished, const Json& friendIds) {
    Model().HasNewSocialMessage = PlayerEntry::ReadInt(unreadCount) > 0;
    User().OnReceiveSystemMessages(systemMessages);

    Model().FriendsModelList().clear();
    // A null list means the answer told nothing about friends, so the known ids stay. An empty
    // list does clear them.
    if (!friendIds.IsNull()) {
        Model().FriendUserIDList().clear();
    }
    for (const Json& id : friendIds.GetItems()) {
        if (!id.StringOr().empty()) {
            AddUniqueId(Model().FriendUserIDList(), id.AsString());
        }
    }

    Model().HasSocialOrderFinishMessage = socialOrderFinished.BoolOr();
    if (Model().HasSocialOrderFinishMessage) {
        User().GetSystemFriendController().ResetSystemFriendDonateState();
    }

    // Sets the flag and tests its former value in one step, so the second branch runs only while
    // the flag was still unset.
    if (std::exchange(Model().isNotificationTrigged, true)) {
        User().OnPushPermissionAlertFocus();
    } else {
        User().OnSettingNotificationData();
    }
}

void FriendRules::OnReceiveFriendInfoMessage(const Json& entry) {
    const std::string id = entry["id"].StringOr();
    // The player's own entry can be among the friends'. Only its residents are taken, and it must
    // not become a friend.
    if (id == User().UserId()) {
        Model().SocialSeedPackModelList() = PlayerEntry::ParseFriendSeedPackModel(entry);
        return;
    }
    AddUniqueId(Model().FriendUserIDList(), id);
    if (FriendModel* added = FindOrAddPlayer(Model().FriendsModelList(), id)) {
        added->friendData = PlayerEntry::ReadFriendData(entry);
    }
}

void FriendRules::OnReceiveFriendOrderInfoMessage(const Json& entry) {
    const std::string id = entry["id"].StringOr();
    const SocialOrderPtr order = PlayerEntry::ReadOrder(entry["socialOrder"]);
    if (id == User().UserId()) {
        ReceiveOwnOrder(order);
        return;
    }
    // Null when the list is full, and the entry is then dropped.
    FriendModel* listed = FindOrAddPlayer(Model().FriendsModelList(), id);
    if (!listed) {
        return;
    }
    FriendData& data = listed->friendData;
    // This replaces the whole FriendData, its order included, so the new order has to be set
    // afterwards.
    data = PlayerEntry::OnReceiveFriendDataMessage(entry["gameData"]);
    data.UnFinishedFriendOrderModels = order;
    // The record and this pointer share one order, so catching up here also changes what the
    // record holds.
    if (order) {
        order->CatchUp(SocialTaskOrderType::Friend);
    }
}

// ReadOrder gives null for a missing order and for one that cannot be shown, and both lead to a
// request for a new one.
void FriendRules::ReceiveOwnOrder(SocialOrderPtr order) {
    if (!order) {
        AppContext::Instance().RequestNewSocialTaskOrder();
        return;
    }
    order->CatchUp(SocialTaskOrderType::Normal);
    Model().UnFinishedFriendOrderModels = order;
    if (order->isFinish()) {
        User().GetSystemFriendController().ResetSystemFriendDonateState();
    }
}

void FriendRules::OnReceiveGetRecommendedFriendsMessage(const Json& entry) {
    if (FriendModel* listed = FindOrAddPlayer(Model().RecommendedFriendlList(), entry["id"].StringOr())) {
        listed->friendData = PlayerEntry::ReadFriendData(entry);
    }
}

// Besides storing the friend, this clears the notice and the recommendation that the new
// friendship has settled.
bool FriendRules::OnReceiveAddFriendMessage(const Json& entry) {
    const std::string id = entry["id"].StringOr();
    // Has to be asked before anything else is done with the id, as this call itself makes the
    // friend known.
    const bool isNew = AddUniqueId(Model().FriendUserIDList(), id);
    AddFriendByIDSuccess(id);
    // An old record is thrown away, not updated, so the new one starts with its counts and
    // rangeIndex at 0 until the next refresh. For an unknown id FindFriend gives null, which
    // matches no record.
    std::erase(Model().FriendsModelList(), FindFriend(id));
    if (FriendModel* listed = FindOrAddPlayer(Model().FriendsModelList(), id)) {
        listed->friendData = PlayerEntry::ReadFriendData(entry);
    }
    return isNew;
}

void FriendRules::AddFriendByIDSuccess(const std::string& userId) {
    EraseLastMatch(Model().SocialMessageList(), [&userId](const SocialMessagePtr& message) {
        return message->IsFriendNotice() && message->addFriendUserID == userId;
    });
    EraseLastMatch(Model().RecommendedFriendlList(),
                   [&userId](const FriendPtr& player) { return player->userID == userId; });
}

// The id is read again after the record is gone, so it must not be a reference into that record or
// into the id list.
void FriendRules::RemoveFriendFromList(const std::string& userId) {
    std::erase(Model().FriendsModelList(), FindFriend(userId));
    std::erase(Model().FriendUserIDList(), userId);
    // Follows the removal, so that the places below the lost friend close up.
    RefreshUserAndFriendsRange();
    OnRemoveFriendUnfinishSeedPack(userId);
}

// Drops explorers still under way and those already back, then tells the task views, whose list
// may have become shorter.
void FriendRules::OnRemoveFriendUnfinishSeedPack(const std::string& friendId) {
    const auto isThere = [&friendId](const ExplorerPtr& explorer) {
        return explorer->friendUserID == friendId;
    };
    std::erase_if(Model().UnfinishedSocialSeedPackModels(), isThere);
    std::erase_if(Model().FinishedSocialSeedPackModels(), isThere);
    Send(MessageType::Model_Task_Updated, {{"Type", ToInt(TaskMesageType::SocialOrder)}});
}

int FriendRules::GetUserRange() const {
    return Model().RangeIndex;
}

// Brings the counts up to date, sorts the friends' own list and then gives out places in a longer
// list that also holds the player and the built-in friend.
void FriendRules::RefreshUserAndFriendsRange() {
    FriendList& friends = Model().FriendsModelList();
    for (const FriendPtr& record : friends) {
        record->freeResidentCount = User().GetFriendFreeResidentCount(*record);
        record->getResidentCount = User().GetSeedPackRewardCount(*record);
    }
    SortByLevel(friends);

    const auto player = std::make_shared<FriendModel>();
    player->userID = User().UserId();
    player->friendData.userLevel = Model().UserLevel();
    player->friendData.unlockedWorldsCount = Model().unlockedWorldsCount;
    player->friendData.discoveredPlantsCount = Model().PlantsCountUnlocked;

    // Copies the pointers only: the extra entries stay out of the friends' list, while the places
    // written below land in the shared records.
    FriendList ranking = friends;
    ranking.push_back(player);
    ranking.push_back(Model().GetSystemFriendModel().Data());
    SortByLevel(ranking);
    int place = 0;
    for (const FriendPtr& record : ranking) {
        // With a friend at level 12, the player at 10 and the built-in friend at 5, the places are
        // 1, 2 and 3, and the player's RangeIndex becomes 2.
        record->rangeIndex = ++place;
    }
    Model().RangeIndex = player->rangeIndex;
}

void FriendRules::RefreshRecommendedFriendsRange() {
    SortByLevel(Model().RecommendedFriendlList());
}

void FriendRules::UpdateTemplateUserData() {
    Model().discoveredPlantsCount = User().GetAllPossessedPlantsCount(true);
    Model().PlantsCountUnlocked = Model().discoveredPlantsCount;
    // The first world is not counted: four worlds give 3.
    Model().unlockedWorldsCount = static_cast<int>(Model().Worlds().size()) - 1;
    Model().VariationCollectCount = User().GetAllVariationCollectCount();
}

// Three cases: switched on, it offers to switch off; switched off with the reward already
// triggered, it sends the request without asking; otherwise it offers to switch on and shows the
// rubies.
void FriendRules::RecommendedAlertTrigger() {
    if (Model().hasRecommendedEnabled) {
        RecommendedAlertTriggerClosed();
    } else if (Model().HasRecommendedAlertRewardTriggered) {
        AppContext::Instance().RequestUpdateRecommendStatus();
    } else {
        RecommendedAlertTriggerEnabled();
    }
}

void FriendRules::RecommendedAlertTriggerEnabled() {
    if (Model().hasRecommendedEnabled) {
        return;
    }
    Params alert =
        RecommendationAlert("enable", this, CurrencyPriceModel(CurrencyType::Ruby, RECOMMENDATION_RUBIES));
    if (!Model().HasRecommendedAlertRewardTriggered) {
        alert.Add("CurrencyType", CurrencyType::Ruby);
        alert.Add("CurrencyCount", RECOMMENDATION_RUBIES);
    }
    UIManager::Instance().OpenUI(UIType::RewardAlertCanvas, std::move(alert));
}

// Does nothing when recommendations are off already. No reward goes with this request.
void FriendRules::RecommendedAlertTriggerClosed() {
    if (Model().hasRecommendedEnabled) {
        UIManager::Instance().OpenUI(UIType::RewardAlertCanvas,
                                     RecommendationAlert("close", this, std::nullopt));
    }
}

} // namespace Tavrelo::Game
