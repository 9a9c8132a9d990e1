#pragma once

#include "app/rules/SNSUserModel.h"
#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "framework/AudioType.h"
#include "framework/LanguageInfo.h"
#include "framework/Namespaces.h"
#include "nursery/rules/PackagestoreConfigType.h"
#include "state/rules/CurrencyPriceModel.h"
#include "state/rules/CurrencyPropertyModel.h"
#include "state/rules/VersatileProperties.h"
#include "store/rules/SkinsEnums.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavrelo::Game {

enum class Festivals : int;
struct EnergyModel;
struct FriendModel;
struct FriendSeedPackModel;
struct FundModel;
struct GiftPackModel;
struct LabPowerupModel;
struct LabSlotModel;
struct LoopPassModel;
struct LotteryModel;
struct NewPurpleTreeModel;
struct PackagestoreSeedsPieceModel;
struct PassModel;
struct RandomPackModel;
struct RewardPackModel;
struct SkinsSaleModel;
struct SocialMessageModel;
struct SocialSeedPackModel;
struct SocialTaskOrderModel;
struct SocialTaskOrderSlotModel;
struct SystemFriendModel;
struct TaskAchievementModel;
struct TaskDailyModel;
struct TaskOrderModel;
struct VillagerSlotModel;
struct WarehouseModel;
struct WorldModel;

// The values that make up one player's saved state, under the names by which they are stored; a few only
// pass through for the sake of older saves. UserModel adds the rules. A member whose name begins with m_ has
// an accessor there, which may create or reset it: only storage reads such a member directly. One that is
// empty until its accessor first creates it is stored as null until then.
struct UserData {
    template <typename Record>
    using List = std::vector<std::shared_ptr<Record>>;

    // Identity and account
    std::string Id;
    std::string shortId;
    // UTC, as "yyyy-MM-dd HH:mm:ss".
    std::string createdAt;
    // A secret: stored protected, and never written to JSON.
    std::string token;
    std::string tokenIssued;
    std::string deviceToken;
    std::string swrveUserId;
    std::string userName;
    std::string userProfileImage = "bg_avatartest_setting.png";
    std::optional<std::vector<SNSUserModel>> m_BindedSNSUsers;
    std::optional<std::vector<SNSPlatform>> m_BindedSNSPlantforms;

    // Currencies
    std::optional<CurrencyPropertyModel> m_CurrencyProperty;

    // Worlds, warehouse and energy
    std::optional<List<WorldModel>> m_Worlds;
    // The id lists are rebuilt before every full save.
    std::vector<std::string> worldIds;
    std::string m_CurrentWorldId = "world_greenbelt";
    std::shared_ptr<WarehouseModel> m_WarehouseModel;
    std::string warehouseModelId;
    std::string CurrentDishHandledWorldId;
    std::shared_ptr<EnergyModel> m_EnergyModel;
    std::string energyModelId;

    // Speed boost
    int boostTimerUsedCount = 0;
    int boostTimerLeftCount = 0;
    double boostTimerRemainSeconds = 0;
    double boostTimerCoolDownSeconds = 0;
    DateTime boostTimerCheckPointTime;
    DateTime boostTimerCoolDownCheckPointTime;
    int boostTimerFactor = 0;
    bool boostTimerNoBadge = false;
    // The processes that have taken boosted time since the boost's last tick.
    int boostTimerHasAffectedFlag = 0;

    // Collect-all button and purple-gem generator
    DateTime collectAllCurrencyButton_FreeTry_CheckPointTime;
    double collectAllCurrencyButton_FreeTry_RemainSeconds = 0;
    int collectAllCurrencyButton_FreeTry_Count = 0;
    // The older of the two ownership flags: read by the skins migration and shown to friends.
    bool is_collectAllCurrencyButton_Possessed = false;
    bool is_collectAllCurrencyButtonHasProssessed = false;
    bool is_collectPurplegemButton_Possessed = false;
    DateTime collectNextPurplegem_CheckPointTime;
    double collectNextPurplegem_RemainSeconds = 0;
    int collectPurplegem_storedPurplegem = 0;

    // Advertisements per day
    int m_playAdvertiseTimeToday = 0;
    int m_playRubyAdvertiseTimeToday = 0;
    int m_playEarnEnergyTimeToday = 0;
    int m_playAdvertiseOrderTimeToday = 0;
    bool m_hasShowNewAdvertiseToday = false;
    DateTime LastAsyncTime;

    // Daily tasks
    DateTime LastWeeklyAsyncTime;
    std::optional<List<TaskDailyModel>> m_taskDailyModels;

    // Festival
    Festivals CurrentFestival{};
    double TotalStepCollected = 0;
    double TotalOrderFinished = 0;
    // Chests paid with steps, chests paid with orders, and the skin counter.
    std::array<int, 3> HolidayDataCountes{};
    // A date in its binary form; 0 when no festival has started.
    std::int64_t _mEventStart = 0;
    Festivals NextFestival{};

    // Fund
    std::shared_ptr<FundModel> fundModel;

    // Old tutorial flags and home elements
    bool Tutorial_HasFinishedDishNursury = false;
    bool Tutorial_HasFinishedSynthesis = false;
    bool Tutorial_HasFinishedWarehouse = false;
    bool Tutorial_HasNurseryUnlcokedEver = false;
    bool home_showElements = false;

    // Save stamps
    // Counts full saves; the login keeps the copy with the higher one.
    std::int64_t FileVersion = 0;
    // Unix seconds.
    double LastSaveDBAllTime = 0;

    // Purchases and discovery
    std::vector<std::string> PurcheredProductIds;
    int discoveredPlantsCount = 0;

    // One-time migrations and settings
    bool hasFinishedDataMigrate_TutorialProgress = false;
    bool hasFinishedSetting_ForWorldOrderLabNotification = false;
    bool hasFinishedSetting_ForExploreResearchNotification = false;
    bool hasFinishedSetting_ForPackageStoreRefreshNotification = false;
    bool hasFinishedSocial_TaskOrderModel = false;
    bool hasFinishedSocial_Resident = false;
    // The version of the game that last initialised this record.
    std::string AppVersion;

    // Badges
    bool showNEWOnLabIcon = false;
    bool ShowBadge_LabPowerupTab = false;
    bool ShowNEWOnTaskIcon = false;
    bool showCHECKOnLabIcon = false;
    bool showCHECKOnVillagerIcon = false;
    bool showCHECKOnDishIcon = false;
    bool showNEWOnDishIcon = false;
    bool ShowBadge_SuperDishTab = false;
    int ShowEnable_TaskWorldOrder = 0;
    int ShowEnable_IdleVillager = 0;

    // One-time popups and migrations
    bool HasShowedStory = false;
    int showWorldBadgeIndex = -1;
    bool IsShowWorldUnlockBadge = false;
    bool IsCloseAutoLoginSNSPlatform = false;
    bool IsCompensatedOldUser = false;
    bool IsVariationPlantChipsMigratePopupOldUser = false;
    bool IsShowPedometerAlert = false;
    bool HasShowedConvertResources_BecauseOfSteps = false;
    bool HasShowedConvertResources_BecauseOfMissingResources = false;
    bool HasGiftExpRewardForVariationPlants = false;
    bool HasFinishedSystemFriendResident = false;
    bool HasFinishedTreeMigrate = false;
    bool HasFinishedZavirovavMigrate = false;
    bool HasFinishedPedometerMigrate = false;
    bool HasFinishedVariationPlantChipsMigrate = false;

    // Events page
    bool ShowEventIcon = false;
    bool ShowEventPass = false;
    bool ShowEventLoopPass = false;
    bool ShowEventFund = false;
    bool NeedTrackFirstAd = false;

    // Gift packs
    DateTime GiftPackLastSyncTime;
    std::optional<List<GiftPackModel>> m_giftPackModels;

    // Lab
    List<LabPowerupModel> labPowerupModels_v2;
    List<LabSlotModel> labResearchSlots_v2;
    std::shared_ptr<LabSlotModel> freeLabResearchSlots;

    // Lottery
    std::shared_ptr<LotteryModel> lotteryModel;

    // Tracking counters
    int TrackingEnergyEarnedMark = 0;
    int TrackingEnergySpendMark = 0;
    int TrackingRubyEarnedMark = 0;
    int TrackingRubySpendMark = 0;
    int TrackingRubyEarnedByAds = 0;
    int TrackingAdsWathcingTimes = 0;
    int TrackingTotalEarnedRubies = 0;
    int TrackingTotalInPurchaseTimes = 0;
    int TrackingTotalCompletedWorldOrders = 0;

    // First-time flags
    bool HasGrowPlantBefore = false;
    bool HasGrowThe4thPlantBefore = false;
    bool HasSynthesisedBefore = false;
    bool HasNurseriedBefore = false;
    bool HasPlantsSavedBefore = false;
    bool HasPlantsSoldBefore = false;
    bool HasOrderCompletedBefore = false;
    bool HasAccountBindBefore = false;
    bool HasDataBackupBefore = false;
    bool HasBindStepsCollectionBefore = false;
    bool HasConvertEnergyBefore = false;
    bool HasPendingPlantsBefore = false;
    bool HasUnlockedWorldBefore = false;
    bool HasMutatedPlants = false;
    bool HasUnlcokedPlants = false;
    bool HasOpendTinyDishBefore = false;
    bool HasDragPlantIntoWarehouse = false;

    // Carried values
    float percentage = 0;
    std::string desc;
    int vediotype = 0;
    // Merges finished, counted up to 3.
    int SynthesisCount = 0;

    // Plant-row analytics
    // One bit for each tracked pair of world and row that has been reported.
    std::int64_t UnlockWorldRowFlag = 0;

    // Purple tree
    std::shared_ptr<NewPurpleTreeModel> newPurpleTreeModel;

    // Seed store
    PackagestoreConfigType PackagestoreConfigA = PackagestoreConfigType::A1;
    PackagestoreConfigType PackagestoreConfigB = PackagestoreConfigType::B1;
    int RefreshAdditionalStep = 55;
    std::optional<List<PackagestoreSeedsPieceModel>> SeedPiecesGroupA;
    std::optional<List<PackagestoreSeedsPieceModel>> SeedPiecesGroupB;
    TimeSpan FreeRefreshTime{8 * TimeSpan::TICKS_PER_HOUR};
    DateTime FreeRefreshRecordsTime;
    bool HasFreshWhenTheFirstTime = false;

    // Passes and packs
    std::shared_ptr<PassModel> passModel;
    std::shared_ptr<LoopPassModel> loopPassModel;
    std::shared_ptr<RandomPackModel> randomPackModel;
    std::shared_ptr<RewardPackModel> rewardPackModel;

    // Audio
    AudioType BGM = AudioType::BgmBeforeClear;
    VolumeType BGMType = VolumeType::High;
    VolumeType SoundType = VolumeType::High;

    // Linked services
    bool FacebookLinked = false;
    // A secret, kept for old files; the live one is in the credential store.
    std::string FitbitToken;

    // Notifications
    bool OpenEnergyTipsNotification = false;
    // The hour of the daily reminder.
    int EnergyTipsTimeNotification = 20;
    bool OpenMergeNotification = false;
    bool OpenGrowthNotification = false;
    bool OpenWorldTaskOrderNotification = false;
    bool OpenLabResearchNotification = false;
    bool OpenExploreResearchNotification = false;
    bool OpenSocialOrderNotification = false;
    bool OpenSocialAddFriendsNotification = false;
    bool OpenPackageStoreRefreshNotification = false;

    // Account, backup and language
    OrderedMap<SNSPlatform, bool> HasBindedPlatform;
    bool IsLikeUs = false;
    bool IsRated = false;
    std::string BackupDeviceModel;
    std::string BackupDeviceName;
    DateTime BackupTimeServerUTC;
    LanguageInfo CurrentLanguageInfo = LanguageInfo::English;
    bool isSettingDefaultLanguage = false;
    bool isNotificationModified = false;
    bool isNotificationTrigged = false;

    // Skins
    SkinsRef EquipedZavirovaVkin = SkinsRef::Zeveradu_01;
    SkinsRef EquipedAmethystTreeSkin = SkinsRef::AmethystTree_01;
    std::optional<OrderedMap<SkinsType, CurrencyPriceModel>> m_skinTypesStoredCurrency;
    std::optional<std::vector<SkinsRef>> m_activityZavirovaVkins;
    std::optional<std::vector<SkinsRef>> m_activityAmethystTreeSkins;
    std::optional<OrderedMap<SkinsRef, std::shared_ptr<SkinsSaleModel>>> m_onSellCache;

    // Social
    std::optional<std::vector<std::string>> m_friendUserIDList;
    std::optional<List<SocialMessageModel>> m_socialMessageList;
    // The ids of the last inbox messages received, newest last, also of those claimed or deleted since: the
    // server sends a message until the phone names it as kept.
    std::vector<std::string> m_receivedSocialMessageIds;
    // The last wake-up of the player's residents that was paid: the server answers one again until the phone
    // names it.
    std::string m_lastPaidWakeId;
    std::optional<List<SocialMessageModel>> m_systemMessageList;
    List<FriendModel> m_friendModelList;
    std::optional<List<FriendModel>> m_recommendedFriendlList;
    bool IsRecommendedFriendTrigger = false;
    // The player's place in the friends' ranking.
    int RangeIndex = 0;
    bool HasNewSocialMessage = false;
    bool HasNewSystemMessage = false;
    bool HasSocialOrderFinishMessage = false;
    bool HasNotififyUnlockSocial = false;
    // The player's own help order.
    std::shared_ptr<SocialTaskOrderModel> UnFinishedFriendOrderModels;
    std::optional<List<SocialTaskOrderSlotModel>> m_socialTaskOrderSlotModels;
    std::optional<std::vector<std::string>> m_socialWaitingOrderList;
    std::shared_ptr<SystemFriendModel> m_systemFriendModelChange;
    bool HasRecommendedAlertTriggered = false;
    bool HasRecommendedAlertRewardTriggered = false;
    bool hasRecommendedEnabled = false;
    bool hasFilterByFreeResident = false;
    bool hasFilterByBackpack = false;
    List<FriendSeedPackModel> m_socialSeedPackModelList;

    // Orders and achievements
    int FinishedTaskOrderModelsCount = 0;
    int FinishedTaskWorldOrderModelsCount = 0;
    int FinishedTaskWitheredOrderModelsCount = 0;
    List<TaskOrderModel> UnFinishedTaskOrderModels_v2;
    int FinishedAndCanceledTaskOrdersCount = 0;
    List<TaskAchievementModel> TaskAchievementModels;

    // Counters
    int PlantsCountGeneratedFromDish = 0;
    int PlantsCountSelled = 0;
    int PlantsCountSynthesised = 0;
    int PlantsCountUnlocked = 0;
    int VariationCollectCount = 0;
    int unlockedWorldsCount = 0;
    CustomDouble EnergyEarnedFromSteps;
    int WatchAdsCount = 0;

    // Tutorial progress
    std::optional<OrderedMap<std::string, int>> tutorialLineProgress;
    std::optional<OrderedMap<std::string, int>> tutorialTaskProgress;
    bool hasVillagerTutorialFinished = false;
    bool hasLabTutorialFinished = false;
    bool hasBurstWoodsTutorialFinished = false;
    bool hasTutorialFinishedFlag = false;
    bool hasStepCollectionTutorialFinished = false;
    bool hasSpeedBoostTutorialFinished = false;
    bool hasWarehouseTutorialFinished = false;
    bool hasUnlockedWorldTutorialFinished = false;
    bool hasTaskOrderFinished = false;
    bool hasNeedOrderPlantGrowth = false;
    bool hasWatchedRubyADs = false;
    bool hasOpendTutorialTaskPage = false;
    bool hasSpendAllEnergy = false;
    bool hasMergeBurstWoods = false;
    int hasLine4Display = 0;
    int hasLine5Display = 0;
    int hasLine6Display = 0;
    int hasLine7Display = 0;
    int hasLine8Display = 0;
    int mainSteps = 1;
    int collectionSteps = 1;
    int speedBoostSteps = 1;
    int storageSteps = 1;
    int taskOrderSteps = 1;
    int worldSteps = 1;
    int burstWoodsSteps = 1;
    int labSteps = 1;
    int villagerSteps = 1;
    int energyEmptyCount = 0;
    int worldOrderCount = 0;

    // Level
    int userLevel = 1;
    // Experience within the level.
    int activeExp = 0;

    // Chips, villagers and residents
    std::optional<VersatileProperties> m_versatileChips;
    List<VillagerSlotModel> villagerSlotModels;
    bool HasNotififyUnlockExplore = false;
    std::optional<List<SocialSeedPackModel>> m_unfinishedSocialSeedPackModels;
    std::optional<List<SocialSeedPackModel>> m_finishedSocialSeedPackModels;
    bool isNeedUpdateWithResident = false;
    int needUpdateWithResidentId = 0;
};

} // namespace Tavrelo::Game
