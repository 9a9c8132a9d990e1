#pragma once

#include "social/rules/FriendModel.h"
#include "social/rules/SocialSeedPackModel.h"
#include "state/rules/UserContextPart.h"

#include <optional>

namespace Tavrelo::Game {

class SocialExploreController;
struct FriendDetailModel;

// Explorers whom the player sends to friends' residents, and the player's own residents.
class ResidentRules : public UserContextPart {
public:
    SocialExploreController& GetSocialExploreController();

    // Exploring opens world by world with the player's own collection.
    int GetSocialVillagerNeedRemindPlantCount(const std::string& worldConfigId) const;
    bool IsUnlockWorldSocialExplore(const std::string& worldConfigId) const;

    static bool IsFriendVillagerAwake(const FriendSeedPackModel& resident);
    // Awake and at home, in a world where the player may explore.
    bool IsResidentFree(const FriendSeedPackModel& resident, int worldOrder) const;
    // Also sets the record's maxResidentWorldLevel.
    int GetFriendFreeResidentCount(FriendModel& friendModel) const;

    // The player's explorers at one friend: those who are back, and all of them with those still out first.
    ExplorerList GetFinishSocialSeedPackList(const std::string& friendId) const;
    ExplorerList GetFriendSocialSeedPackList(const std::string& friendId) const;
    int GetSeedPackRewardCount(const FriendModel& friendModel) const;

    // Sending, to the world on show. When the result message goes out, the price has been paid, the explorer
    // recorded and the visited resident brought up to date. With `isFree`, missing energy costs no rubies.
    static CurrencyPriceModel GetSocialExplorePrice(int residentId, const std::string& friendId);
    void RequestSocialResident(FriendDetailModel& friendDetail, bool isFree);
    void OnExplorerSent(const ExplorerPtr& explorer, int residentId, DateTime returnTime, bool isFree);

    // Collecting, with and without the page that opens the bag. An explorer pays only once.
    void GetSocialVillagerExploreResult(ExplorerPtr explorer);
    void GetSocialVillagerExploreResultWithoutDisplay(ExplorerPtr explorer);
    bool CanQuickCollectSocialSeedBags() const;

    // Waking: the energy that these residents' visits are worth, and paying it for the server's list. A
    // wake-up that the server names is paid once, however often its answer comes.
    static CustomDouble GetWakeupReward(const ResidentList& residents);
    void OnResidentsWoken(const ResidentList& beforeWaking, const std::string& wakeId = {});
    // What a wake-up names: the last one paid that is known to be on the disk. Empty before the first.
    std::string LastPaidWakeId() const;

private:
    bool CollectExplorer(const ExplorerPtr& explorer, bool showBag);

    std::shared_ptr<SocialExploreController> m_socialExploreController;
    // None until this context has paid a wake-up: the record as loaded is on the disk.
    std::optional<std::string> m_namedWakeId;
};

} // namespace Tavrelo::Game
