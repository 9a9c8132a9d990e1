/*
 * Prices, records and pays out explorers' trips to friends' residents, and pays energy for visits
 * to the player's own. RequestSocialResident draws a trip and passes it to the request, while
 * OnExplorerSent charges the price and lists the explorer as unfinished. From there
 * SocialExploreController moves it, if it carries a bag, to the finished list once its time has
 * passed. CollectExplorer takes it off whichever list holds it and opens the bag. Both lists hold
 * shared pointers, and the pointer, not the data behind it, identifies an explorer.
 */
#include "social/rules/ResidentRules.h"

#include "app/rules/AppContext.h"
#include "framework/MessageCenter.h"
#include "social/rules/FriendDetailModel.h"
#include "social/rules/SocialExploreController.h"
#include "state/rules/Player.h"
#include "state/storage/DBController.h"
#include "store/rules/SkinsController.h"
#include "tasks/rules/TaskMesageType.h"
#include "worlds/rules/SeedBagIngrediantConfigDatabase.h"
#include "worlds/rules/VillagerConfigDatabase.h"
#include "worlds/rules/WorldConfigDatabase.h"
#include "worlds/rules/WorldModel.h"
#include "worlds/views/SeedsPackPage.h"

namespace Tavrelo::Game {

namespace {

// A null world gives a null villager, so callers can pass on a failed lookup and check the result
// once.
const VillagerConfig* SocialVillagerOf(const WorldConfig* world) {
    return world ? AppContext::Instance().GetVillagerConfigDatabase().GetSocialVillagerConfigByWorldOrder(
                       world->Level)
                 : nullptr;
}

const WorldConfig* WorldOfOrder(int worldOrder) {
    return AppContext::Instance().GetWorldConfigDatabase().GetWorldConfigByOrder(worldOrder);
}

// Adds to what `found` already holds, so calls can be chained over several lists. The pointers are
// shared with the source list, which lets CollectExplorer find an explorer taken from these
// results.
void AppendExplorersAt(const std::string& friendId, const ExplorerList& explorers, ExplorerList& found) {
    std::ranges::copy_if(explorers, std::back_inserter(found), [&friendId](const ExplorerPtr& explorer) {
        return explorer->friendUserID == friendId;
    });
}

} // namespace

// Created on first use, and its constructor subscribes it to newly collected plants. Later calls
// give the same object, so the timer listener that it adds belongs to one instance.
SocialExploreController& ResidentRules::GetSocialExploreController() {
    if (!m_socialExploreController) {
        m_socialExploreController = std::make_shared<SocialExploreController>();
    }
    return *m_socialExploreController;
}

// Zero or less means that the world is open, which is how IsUnlockWorldSocialExplore reads it:
// with 30 plants needed, owning 25 gives 5 and owning 34 gives -4. Throws std::invalid_argument
// for an unknown world or one without a resident, so callers must name a world that has one.
int ResidentRules::GetSocialVillagerNeedRemindPlantCount(const std::string& worldConfigId) const {
    const VillagerConfig* villager =
        SocialVillagerOf(AppContext::Instance().GetWorldConfigByID(worldConfigId));
    if (!villager) {
        throw std::invalid_argument("No resident lives in the world " + worldConfigId);
    }
    return villager->neededUnlockPlantCount - User().GetAllPossessedPlantsCount(false);
}

bool ResidentRules::IsUnlockWorldSocialExplore(const std::string& worldConfigId) const {
    return GetSocialVillagerNeedRemindPlantCount(worldConfigId) <= 0;
}

bool ResidentRules::IsFriendVillagerAwake(const FriendSeedPackModel& resident) {
    return resident.status == FriendSeedPackModel::AwakeStatus;
}

// An unknown world order is simply not free. The unlock check stands last because it throws for a
// world without a resident; a sleeping or travelling resident is turned down before it is reached.
bool ResidentRules::IsResidentFree(const FriendSeedPackModel& resident, int worldOrder) const {
    const WorldConfig* world = WorldOfOrder(worldOrder);
    return world && AppContext::UtcNow() >= resident.returnTime && IsFriendVillagerAwake(resident) &&
           IsUnlockWorldSocialExplore(world->Id);
}

int ResidentRules::GetFriendFreeResidentCount(FriendModel& friendModel) const {
    int count = 0;
    int worldOrder = 0;
    // Cleared first, so that a friend with no free resident does not keep the value of an earlier
    // count.
    friendModel.maxResidentWorldLevel = 0;
    for (const auto& resident : friendModel.friendData.seedPackInfoV2) {
        // A resident's place in the list is its world order, counted from 1. Empty entries must
        // advance it too: free, null, free, asleep gives a count of 2 and a highest level of 3.
        ++worldOrder;
        if (resident && IsResidentFree(*resident, worldOrder)) {
            ++count;
            friendModel.maxResidentWorldLevel = worldOrder;
        }
    }
    return count;
}

ExplorerList ResidentRules::GetFinishSocialSeedPackList(const std::string& friendId) const {
    ExplorerList found;
    AppendExplorersAt(friendId, Model().FinishedSocialSeedPackModels(), found);
    return found;
}

ExplorerList ResidentRules::GetFriendSocialSeedPackList(const std::string& friendId) const {
    ExplorerList found;
    AppendExplorersAt(friendId, Model().UnfinishedSocialSeedPackModels(), found);
    AppendExplorersAt(friendId, Model().FinishedSocialSeedPackModels(), found);
    return found;
}

int ResidentRules::GetSeedPackRewardCount(const FriendModel& friendModel) const {
    return static_cast<int>(GetFinishSocialSeedPackList(friendModel.userID).size());
}

// Ids outside the table take the nearest price: with five prices, id 0 reads the first and id 9
// the fifth. The table must hold at least one price, since std::clamp needs an upper bound no
// lower than 1.
CurrencyPriceModel ResidentRules::GetSocialExplorePrice(int residentId, const std::string& friendId) {
    const auto& prices = FriendRules::IsSystemFriend(friendId) ? VillagerConfigDatabase::systemCoefient
                                                               : VillagerConfigDatabase::friendCoefient;
    return {prices[std::clamp(residentId, 1, static_cast<int>(prices.size())) - 1], 0, 0};
}

// Nothing is charged or listed here; OnExplorerSent does both. A world without a resident is
// answered with the failure message, where GetSocialVillagerNeedRemindPlantCount would throw.
void ResidentRules::RequestSocialResident(FriendDetailModel& friendDetail, bool isFree) {
    const VillagerConfig* villager =
        SocialVillagerOf(AppContext::Instance().GetWorldConfigByID(friendDetail.CurrentWorldId()));
    if (!villager) {
        Send(MessageType::Model_Social_Explore_ResidentFailed);
        return;
    }
    const auto explorer = std::make_shared<SocialSeedPackModel>();
    explorer->friendUserID = friendDetail.userID;
    // Also writes the drawn bag's id into the explorer, so it must run before the explorer is
    // handed to the request.
    const int seconds = SocialExploreController::SetSeedPackIngrediantConfigIds(*explorer, villager);
    AppContext::Instance().RequestResident(friendDetail.userID, villager->level, seconds, explorer, isFree,
                                           friendDetail.FindResident(villager->level));
}

// The resident id serves twice: it selects the price, and it is stored as the world order by which
// CollectExplorer later finds the world of the bag.
void ResidentRules::OnExplorerSent(const ExplorerPtr& explorer, int residentId, DateTime returnTime,
                                   bool isFree) {
    const CurrencyPriceModel price = GetSocialExplorePrice(residentId, explorer->friendUserID);
    if (User().AffordSpendCurrency(price)) {
        User().SpendCurrency(price);
    } else {
        User().ExchangeMissingPriceToRubyThenSpendCurrency(User().GetMissingPrice(price), price, isFree);
    }
    // Both fields must be set before the explorer is listed, because the timer compares finishTime
    // for whatever the unfinished list holds.
    explorer->finishTime = returnTime;
    explorer->worldOrder = residentId;
    Model().UnfinishedSocialSeedPackModels().push_back(explorer);
    // Starts the timer only if the unfinished list has an entry, so it has to follow the
    // push_back.
    GetSocialExploreController().CheckThenStartExplore();
    User().SaveUserModel_DB_All();
}

// Takes the pointer by value, as does the variant below. A caller may pass an element of the very
// list that CollectExplorer erases from, and a reference to it would not survive the erasing.
void ResidentRules::GetSocialVillagerExploreResult(ExplorerPtr explorer) {
    if (CollectExplorer(explorer, true)) {
        Send(MessageType::Model_Task_Updated, {{"Type", ToInt(TaskMesageType::SocialOrder)}});
        Send(MessageType::Model_Social_GetExploreReward);
    }
}

void ResidentRules::GetSocialVillagerExploreResultWithoutDisplay(ExplorerPtr explorer) {
    if (CollectExplorer(explorer, false)) {
        Send(MessageType::Model_Social_GetExploreReward);
    }
}

// Gives false, and pays nothing, when neither list holds this pointer. True means that the
// explorer was taken off its list, even if no bag could be made because its kind or world is
// unknown.
bool ResidentRules::CollectExplorer(const ExplorerPtr& explorer, bool showBag) {
    // Removal comes before the payout, so a second call with the same explorer finds nothing and
    // stops here. The unfinished list is searched only if the finished one had no match.
    if (std::erase(Model().FinishedSocialSeedPackModels(), explorer) == 0 &&
        std::erase(Model().UnfinishedSocialSeedPackModels(), explorer) == 0) {
        return false;
    }
    const SeedBagIngrediantConfig* kind =
        AppContext::Instance().GetSeedBagIngrediantConfigDatabase().GetSeedBagIngrediantConfigByID(
            explorer->ingrediantConfigId);
    const WorldConfig* world = WorldOfOrder(explorer->worldOrder);
    if (kind && world) {
        const auto bag = User().GenerateSeedBagForSeedIngrediantModel(*kind, world->Id);
        User().OpenSeedbagModel(*bag, world->Id);
        if (showBag) {
            SeedsPackPage::OpenPackageAlert(bag, world->Id);
        }
    }
    return true;
}

bool ResidentRules::CanQuickCollectSocialSeedBags() const {
    return SkinsController::Instance().IsSkinActivity(SkinsRef::Zeveradu_20);
}

// Pairs each resident with the rate at the same place in the table; residents beyond its end earn
// nothing, and negative visit counts are taken as 0. For instance, rates of 10 and 20 with visits
// of 3, -1 and 5 give 30 + 0 = 30.
CustomDouble ResidentRules::GetWakeupReward(const ResidentList& residents) {
    const auto& payPerVisit = VillagerConfigDatabase::socialSendTimesRewardPrices;
    CustomDouble total;
    for (size_t index = 0; index < std::min(residents.size(), payPerVisit.size()); ++index) {
        total += static_cast<double>(payPerVisit[index]) * std::max(residents[index]->sendTimes, 0);
    }
    return total;
}

void ResidentRules::OnResidentsWoken(const ResidentList& beforeWaking, const std::string& wakeId) {
    // The server keeps the visits of a wake-up until the next names it as paid, and answers them again until
    // then, should the answer have been lost on the way.
    if (wakeId.empty() || wakeId != Model().m_lastPaidWakeId) {
        // Reached once for "a" if "a" is answered twice in a row, but on each call that has no id.
        // The amount comes from the list passed in, not from the model, whose counts are cleared
        // below.
        User().EarnCurrency(CurrencyType::Energy, GetWakeupReward(beforeWaking));
    }
    if (!wakeId.empty()) {
        Model().m_lastPaidWakeId = wakeId;
    }
    // Runs for a repeated answer as well: only the payment depends on the id, while the residents
    // end up awake with no visits either way.
    for (const auto& resident : Model().SocialSeedPackModelList()) {
        resident->sendTimes = 0;
        resident->status = FriendSeedPackModel::AwakeStatus;
    }
    User().SaveUserModel_DB_All();
    // A failed write leaves the last wake-up known to be written, whose visits the server answers again.
    if (DBController::Drain()) {
        m_namedWakeId = Model().m_lastPaidWakeId;
    }
}

std::string ResidentRules::LastPaidWakeId() const {
    return m_namedWakeId.value_or(Model().m_lastPaidWakeId);
}

} // namespace Tavrelo::Game
