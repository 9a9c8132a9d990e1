#pragma once

#include "engine/core/FieldsFwd.h"
#include "state/rules/UserData.h"
#include "tasks/rules/TutorialPageMode.h"

namespace Tavrelo::Game {

struct PlantModel;

// The whole saved state of one player: the stored values, the accessors that create some of them on first
// use, and the daily and weekly resets.
struct UserModel : UserData {
    explicit UserModel(std::string id = {}, std::string shortUserId = {});

    // The JSON form, in which the server keeps the record.
    static const FieldTable<UserModel>& Fields();
    void AfterRead();
    // A super plant is listed in several places. After loading, makes them one object again.
    void SharePlantsById();

    // Identity and account. The days are -1 when the creation time cannot be read.
    int GetDaysFromCreate() const;
    DateTime BackupTimeLocal() const { return BackupTimeServerUTC.ToLocalTime(); }
    bool isIAPUser() const;
    std::vector<SNSUserModel>& BindedSNSUsers() { return Created(m_BindedSNSUsers); }
    std::vector<SNSPlatform>& BindedSNSPlantforms() { return Created(m_BindedSNSPlantforms); }
    bool IsSNSUserExisted(const SNSUserModel& user) const;
    void AddSNSUser(const SNSUserModel& user);
    void RemoveSNSUser(SNSUserModel user);

    // Wealth
    int UserLevel();
    CurrencyPropertyModel& currencyProperty();
    VersatileProperties& VersatileChips();
    EnergyModel& GetEnergyModel() { return *m_EnergyModel; }
    WarehouseModel& GetWarehouseModel();

    // Worlds. A new record gets its starting world when these are first read; the lookups may give null.
    List<WorldModel>& Worlds();
    void SetWorlds(List<WorldModel> worlds) { m_Worlds = std::move(worlds); }
    const std::string& CurrentWorldId() const { return m_CurrentWorldId; }
    void SetCurrentWorldId(std::string id) { m_CurrentWorldId = std::move(id); }
    std::shared_ptr<WorldModel> CurrentWorld() { return FindWorldForId(m_CurrentWorldId); }
    std::shared_ptr<WorldModel> FindWorldForId(const std::string& id);
    // A damaged save may name a current world that the record does not hold; the newest is taken instead.
    void MendCurrentWorld();

    // Plants, in the order of the worlds. Empty positions are listed too.
    List<PlantModel> GetAllPlantsInWorlds();
    std::vector<std::string> AllPossessedPlantConfigs();
    std::vector<std::string> AllLockedPossessedPlantConfigs();
    int GetAllPossessedProcessedPlantsCount();
    int GetAllPossessedAndLockedProcessedPlantsCount();
    int PlantsCountDiscovered() { return GetAllPossessedAndLockedProcessedPlantsCount(); }
    bool Home_ShowAllElements() const { return HasUnlcokedPlants || home_showElements; }

    // Which rows of plants have been reported to analytics
    static std::int64_t GetUnlockWorldRowValue(int worldLevel, int row);
    bool NeedTrackUnlockWorldRow(int worldLevel, int row) const;
    void AddUnlockWorldRow(int worldLevel, int row);

    // Today's advertisements. Reading one on a new local day resets them all.
    void SetAsyncTime();
    int PlayAdvertiseTimeToday();
    int PlayRubyAdvertiseTimeToday();
    int PlayEarnEnergyTimeToday();
    int PlayAdvertiseOrderTimeToday();
    bool HasShowNewAdvertiseToday();
    void SetPlayAdvertiseTimeToday(int count) { m_playAdvertiseTimeToday = count; }
    void SetPlayRubyAdvertiseTimeToday(int count) { m_playRubyAdvertiseTimeToday = count; }
    void SetPlayEarnEnergyTimeToday(int count) { m_playEarnEnergyTimeToday = count; }
    void SetPlayAdvertiseOrderTimeToday(int count) { m_playAdvertiseOrderTimeToday = count; }
    void SetHasShowNewAdvertiseToday(bool value) { m_hasShowNewAdvertiseToday = value; }

    // Reading these in a new week, which starts on Monday and at the turn of the year, resets them.
    void SetWeeklyAsyncTime();
    List<TaskDailyModel>& TaskDailyModels();
    bool IsGiftPackWeekOver() const;
    void CheckGiftPackRefresh();
    List<GiftPackModel>& GiftPackModels();

    // Tutorials
    bool HasTutorialFinished(TutorialPageMode mode);
    void SetTutorialFinished(TutorialPageMode mode, bool finished);
    int GetTutorialStep(TutorialPageMode mode) const;
    void SetTutorialStep(TutorialPageMode mode, int step);
    OrderedMap<std::string, int>& TutorialLineProgress();
    OrderedMap<std::string, int>& TutorialTaskProgress();

    // Festival
    std::int64_t EventStartTime() const { return _mEventStart; }
    void SetEventStartTime(std::int64_t binaryTime) { _mEventStart = binaryTime; }

    // Skins
    OrderedMap<SkinsType, CurrencyPriceModel>& SkinTypesStoredCurrency();
    std::vector<SkinsRef>& ActivityZavirovaVkins() { return Created(m_activityZavirovaVkins); }
    std::vector<SkinsRef>& ActivityAmethystSkins() { return Created(m_activityAmethystTreeSkins); }
    OrderedMap<SkinsRef, std::shared_ptr<SkinsSaleModel>>& OnSaleSkins();

    // Friends and messages
    std::vector<std::string>& FriendUserIDList() { return Created(m_friendUserIDList); }
    List<FriendModel>& FriendsModelList() { return m_friendModelList; }
    List<FriendModel>& RecommendedFriendlList() { return Created(m_recommendedFriendlList); }
    List<SocialMessageModel>& SocialMessageList() { return Created(m_socialMessageList); }
    std::vector<std::string>& ReceivedSocialMessageIds() { return m_receivedSocialMessageIds; }
    List<SocialMessageModel>& SystemMessageList() { return Created(m_systemMessageList); }
    SystemFriendModel& GetSystemFriendModel();

    // Help orders and explorers
    List<SocialTaskOrderSlotModel>& SocialTaskOrderSlotModels();
    std::vector<std::string>& SocialWaitingOrderList() { return Created(m_socialWaitingOrderList); }
    List<FriendSeedPackModel>& SocialSeedPackModelList() { return m_socialSeedPackModelList; }
    List<SocialSeedPackModel>& UnfinishedSocialSeedPackModels() {
        return Created(m_unfinishedSocialSeedPackModels);
    }
    List<SocialSeedPackModel>& FinishedSocialSeedPackModels() {
        return Created(m_finishedSocialSeedPackModels);
    }

private:
    template <typename Value>
    static Value& Created(std::optional<Value>& value) {
        return value ? *value : value.emplace();
    }
};

} // namespace Tavrelo::Game
