/*
 * Lays out a UserModel as one database row: BuildTable gets the model's registered fields and an
 * ordered column list. A bare string in that list names a field of the model, while a DBColumn
 * made by one of the helpers brings its own pair of conversions. The first conversion of a pair
 * turns a member into the column's value, and the second puts a stored value back into the model.
 * Two secrets pass through Protect on the way out and Unprotect on the way in, both with the same
 * device key. The table is built once and then shared by its callers.
 */
#include "device/KeyStore.h"
#include "engine/core/Crypto.h"
#include "events/rules/FestivalModel.h"
#include "state/rules/UserModel.h"
#include "state/storage/TableBuilder.h"
#include "store/rules/Festivals.h"

namespace Tavrelo::Game {
namespace {

// Unprotect tells a sealed text from a plain one by this prefix alone, so it is part of the saved
// data. With a different prefix, rows already written would fail the test and their sealed text
// would be handed back as if it were the secret.
constexpr std::string_view PROTECTED_MARKER = "sealed:";

// Protect and Unprotect both get their key here, because a text opens only with the key that
// sealed it. The name and the length passed below must therefore stay as they are for as long as
// sealed rows exist. The key is asked for on each call and not kept in this code.
std::string ProtectionKey() {
    return Device::Service<Device::KeyStore>().SecretKey("database", Crypto::KEY_BYTES);
}

// Seals the secret, writes the sealed bytes as Base64 and puts the marker in front. Base64 is
// needed because sealed bytes can take any value, while the column holds text. Unprotect undoes
// the same steps in reverse, so a change to one of the two needs the matching change in the other.
std::string Protect(const std::string& secret) {
    // An empty secret stays an empty text, with no marker and no call for the key. Unprotect finds
    // no marker on it and returns it as it is, so "no secret" survives saving and loading.
    if (secret.empty()) {
        return {};
    }
    // The marker is a string_view, which has to become a std::string before + can join it to the
    // Base64 text.
    return std::string(PROTECTED_MARKER) + Crypto::ToBase64(Crypto::Seal(ProtectionKey(), secret));
}

// Older files hold the secret as it is. With a lost key it is empty, and the next login brings a new one.
std::string Unprotect(const std::string& stored) {
    // A plain value is returned unchanged and gets its sealed form when the row is next written,
    // so older rows need no separate conversion. For example, a stored "abc" loads as "abc" and is
    // saved as "sealed:" followed by Base64.
    if (!stored.starts_with(PROTECTED_MARKER)) {
        return stored;
    }
    // Cuts off the seven characters of the marker: "sealed:QUJD" leaves "QUJD", which decodes to
    // the three bytes "ABC". Text that is not valid Base64 becomes an empty string and still goes
    // on to Open, so both kinds of damage end in the one fallback below.
    const std::string sealed = Crypto::FromBase64(stored.substr(PROTECTED_MARKER.size())).value_or("");
    // A text that cannot be opened gives an empty secret in place of an error, so loading the rest
    // of the row goes on. The caller cannot tell this from a secret that was never set.
    return Crypto::Open(ProtectionKey(), sealed).value_or("");
}

// Makes a text column for a secret member, which is plain in memory and sealed in the row. The
// lambdas capture the pointer to member by value and no user, so the column can outlive this call
// and serve whichever UserModel is passed to it. That is how the same code serves both token and
// FitbitToken.
DBColumn Protected(const char* name, std::string UserModel::*secret) {
    // The model arrives as an untyped pointer, so the compiler cannot check the casts. They hold
    // only while the column belongs to a table whose objects are UserModel, as the one below does.
    return {name, DBColumn::Type::Text,
            [secret](const void* user) { return Protect(static_cast<const UserModel*>(user)->*secret); },
            [secret](const Json& value, void* user) {
                // The member receives the opened secret, so the marker and the Base64 form stay in
                // the database and code that uses the member never has to deal with them.
                static_cast<UserModel*>(user)->*secret = Unprotect(value.StringOr());
            }};
}

// Gives one element of HolidayDataCountes an integer column of its own, so the counters appear in
// the row as separate named values. The index is captured when the table is built and used later
// without a range check, so it must be valid for every UserModel that is saved or loaded. The
// column name is what ties a saved number to its index: swapping two names would swap the loaded
// counters.
DBColumn FestivalCounter(const char* name, int index) {
    return {
        name, DBColumn::Type::Integer,
        [index](const void* user) { return static_cast<const UserModel*>(user)->HolidayDataCountes[index]; },
        [index](const Json& value, void* user) {
            // Sets this one counter and leaves the others alone, so it does not matter in which
            // order the festival columns are read.
            static_cast<UserModel*>(user)->HolidayDataCountes[index] = value.IntOr();
        }};
}

// Wraps a finished column: it takes its own copy, sets the flag and returns it. This lets it go
// around the result of Member, as for desc, or of Protected, as for FitbitToken. The flag matters
// for a protected column too, because Protect turns an empty secret into an empty text. The token
// column is not wrapped and so keeps the default setting.
DBColumn KeepsEmptyText(DBColumn column) {
    column.keepsEmptyText = true;
    return column;
}

// For a member that the JSON form lacks, or names otherwise.
template <typename T>
DBColumn Member(const char* name, T UserData::*member) {
    // Entry ties the column name to the member, and ColumnOfField makes the conversions from that,
    // so no lambdas are written by hand here. T is deduced from the pointer, whose class must be
    // UserData: &UserModel::worldIds fits because the member is declared there. A member declared
    // in a class derived from UserData would not match. Protected differs in taking a pointer to a
    // member of UserModel.
    return ColumnOfField(FieldTable<UserModel>::Entry(name, member));
}

} // namespace

// The names are the saved form of the user, so they must stay letter for letter, odd spellings
// included. To store another member, add its name as a bare string if UserModel::Fields()
// registers it under that name, or use Member if it does not. Member also covers differing names:
// "active_holiday" holds CurrentFestival and "eventStartTime" holds _mEventStart. The four
// ConstantColumn entries have no member behind them: two integers are fixed at 0 and two texts at
// null.
template <>
const DBTable& DBModelOf<UserModel>::Table() {
    using Type = DBColumn::Type;
    // Built on the first call and kept until the program ends; the language makes this
    // initialisation run once even if several threads arrive together. The festival indexes are
    // thus asked for a single time, and later calls cost no more than returning a reference.
    static const DBTable table =
        BuildTable("UserModel", UserModel::Fields().All(),
                   {
                       "Id",
                       "shortId",
                       "createdAt",
                       Protected("token", &UserModel::token),
                       "tokenIssued",
                       "deviceToken",
                       "swrveUserId",
                       "userName",
                       "userProfileImage",
                       "m_BindedSNSUsers",
                       "m_BindedSNSPlantforms",
                       "m_CurrencyProperty",
                       Member("worldIds", &UserModel::worldIds),
                       "m_CurrentWorldId",
                       "warehouseModelId",
                       Member("CurrentDishHandledWorldId", &UserModel::CurrentDishHandledWorldId),
                       "energyModelId",
                       "boostTimerUsedCount",
                       "boostTimerLeftCount",
                       "boostTimerRemainSeconds",
                       "boostTimerCoolDownSeconds",
                       "boostTimerCheckPointTime",
                       "boostTimerCoolDownCheckPointTime",
                       "boostTimerFactor",
                       "boostTimerNoBadge",
                       "boostTimerHasAffectedFlag",
                       "collectAllCurrencyButton_FreeTry_CheckPointTime",
                       "collectAllCurrencyButton_FreeTry_RemainSeconds",
                       "collectAllCurrencyButton_FreeTry_Count",
                       "is_collectAllCurrencyButton_Possessed",
                       "is_collectAllCurrencyButtonHasProssessed",
                       "is_collectPurplegemButton_Possessed",
                       "collectNextPurplegem_CheckPointTime",
                       "collectNextPurplegem_RemainSeconds",
                       "collectPurplegem_storedPurplegem",
                       "HasFinishedTreeMigrate",
                       "HasFinishedZavirovavMigrate",
                       "HasFinishedPedometerMigrate",
                       "HasFinishedVariationPlantChipsMigrate",
                       "ShowEventIcon",
                       "ShowEventPass",
                       "ShowEventLoopPass",
                       "ShowEventFund",
                       "NeedTrackFirstAd",
                       "m_playAdvertiseTimeToday",
                       "m_playRubyAdvertiseTimeToday",
                       "m_playEarnEnergyTimeToday",
                       "m_playAdvertiseOrderTimeToday",
                       "m_hasShowNewAdvertiseToday",
                       "LastAsyncTime",
                       "LastWeeklyAsyncTime",
                       "m_taskDailyModels",
                       "GiftPackLastSyncTime",
                       "m_giftPackModels",
                       "Tutorial_HasFinishedDishNursury",
                       "Tutorial_HasFinishedSynthesis",
                       "Tutorial_HasFinishedWarehouse",
                       "Tutorial_HasNurseryUnlcokedEver",
                       "home_showElements",
                       "FileVersion",
                       "LastSaveDBAllTime",
                       "PurcheredProductIds",
                       "discoveredPlantsCount",
                       "hasFinishedDataMigrate_TutorialProgress",
                       "hasFinishedSetting_ForWorldOrderLabNotification",
                       "hasFinishedSetting_ForExploreResearchNotification",
                       "hasFinishedSetting_ForPackageStoreRefreshNotification",
                       "hasFinishedSocial_TaskOrderModel",
                       "hasFinishedSocial_Resident",
                       "AppVersion",
                       "showNEWOnLabIcon",
                       "ShowBadge_LabPowerupTab",
                       "ShowNEWOnTaskIcon",
                       "showCHECKOnLabIcon",
                       "showCHECKOnVillagerIcon",
                       "showCHECKOnDishIcon",
                       "showNEWOnDishIcon",
                       "ShowBadge_SuperDishTab",
                       "ShowEnable_TaskWorldOrder",
                       "ShowEnable_IdleVillager",
                       "HasShowedStory",
                       "showWorldBadgeIndex",
                       "IsShowWorldUnlockBadge",
                       "IsCloseAutoLoginSNSPlatform",
                       "IsCompensatedOldUser",
                       "IsVariationPlantChipsMigratePopupOldUser",
                       "IsShowPedometerAlert",
                       "HasShowedConvertResources_BecauseOfSteps",
                       "HasShowedConvertResources_BecauseOfMissingResources",
                       "HasGiftExpRewardForVariationPlants",
                       "HasFinishedSystemFriendResident",
                       "labPowerupModels_v2",
                       "labResearchSlots_v2",
                       "freeLabResearchSlots",
                       "rewardPackModel",
                       "newPurpleTreeModel",
                       "passModel",
                       "loopPassModel",
                       "lotteryModel",
                       "fundModel",
                       "randomPackModel",
                       "TrackingEnergyEarnedMark",
                       "TrackingEnergySpendMark",
                       "TrackingRubyEarnedMark",
                       "TrackingRubySpendMark",
                       "TrackingRubyEarnedByAds",
                       "TrackingAdsWathcingTimes",
                       "TrackingTotalEarnedRubies",
                       "TrackingTotalInPurchaseTimes",
                       ConstantColumn("TrackingTotalCompletedWorldOrders", Type::Integer, 0),
                       "HasGrowPlantBefore",
                       "HasGrowThe4thPlantBefore",
                       "HasSynthesisedBefore",
                       "HasNurseriedBefore",
                       "HasPlantsSavedBefore",
                       "HasPlantsSoldBefore",
                       "HasOrderCompletedBefore",
                       "HasAccountBindBefore",
                       "HasDataBackupBefore",
                       "HasBindStepsCollectionBefore",
                       "HasConvertEnergyBefore",
                       "HasPendingPlantsBefore",
                       "HasUnlockedWorldBefore",
                       "HasMutatedPlants",
                       "HasUnlcokedPlants",
                       "HasOpendTinyDishBefore",
                       "HasDragPlantIntoWarehouse",
                       "percentage",
                       KeepsEmptyText(Member("desc", &UserModel::desc)),
                       "vediotype",
                       "SynthesisCount",
                       "UnlockWorldRowFlag",
                       "PackagestoreConfigA",
                       "PackagestoreConfigB",
                       "RefreshAdditionalStep",
                       "SeedPiecesGroupA",
                       "SeedPiecesGroupB",
                       "FreeRefreshRecordsTime",
                       "HasFreshWhenTheFirstTime",
                       "BGM",
                       "BGMType",
                       "SoundType",
                       "FacebookLinked",
                       KeepsEmptyText(Protected("FitbitToken", &UserModel::FitbitToken)),
                       "OpenEnergyTipsNotification",
                       "EnergyTipsTimeNotification",
                       "OpenMergeNotification",
                       "OpenGrowthNotification",
                       "OpenWorldTaskOrderNotification",
                       "OpenLabResearchNotification",
                       "OpenExploreResearchNotification",
                       "OpenSocialOrderNotification",
                       "OpenSocialAddFriendsNotification",
                       "OpenPackageStoreRefreshNotification",
                       "HasBindedPlatform",
                       "IsLikeUs",
                       "IsRated",
                       "BackupDeviceModel",
                       "BackupDeviceName",
                       "BackupTimeServerUTC",
                       "CurrentLanguageInfo",
                       "isSettingDefaultLanguage",
                       "isNotificationModified",
                       "isNotificationTrigged",
                       "m_socialMessageList",
                       "m_systemMessageList",
                       "m_recommendedFriendlList",
                       "IsRecommendedFriendTrigger",
                       "RangeIndex",
                       "HasNewSocialMessage",
                       "HasNewSystemMessage",
                       "HasSocialOrderFinishMessage",
                       "HasNotififyUnlockSocial",
                       "UnFinishedFriendOrderModels",
                       "m_socialTaskOrderSlotModels",
                       "m_socialWaitingOrderList",
                       "m_systemFriendModelChange",
                       "HasRecommendedAlertTriggered",
                       "HasRecommendedAlertRewardTriggered",
                       "hasRecommendedEnabled",
                       "hasFilterByFreeResident",
                       "hasFilterByBackpack",
                       "FinishedTaskOrderModelsCount",
                       "FinishedTaskWorldOrderModelsCount",
                       "FinishedTaskWitheredOrderModelsCount",
                       "UnFinishedTaskOrderModels_v2",
                       "FinishedAndCanceledTaskOrdersCount",
                       "TaskAchievementModels",
                       "PlantsCountGeneratedFromDish",
                       "PlantsCountSelled",
                       "PlantsCountSynthesised",
                       "PlantsCountUnlocked",
                       "VariationCollectCount",
                       "unlockedWorldsCount",
                       "EnergyEarnedFromSteps",
                       "WatchAdsCount",
                       "tutorialLineProgress",
                       "tutorialTaskProgress",
                       "hasVillagerTutorialFinished",
                       "hasLabTutorialFinished",
                       "hasBurstWoodsTutorialFinished",
                       "hasTutorialFinishedFlag",
                       "hasStepCollectionTutorialFinished",
                       "hasSpeedBoostTutorialFinished",
                       "hasWarehouseTutorialFinished",
                       "hasUnlockedWorldTutorialFinished",
                       "hasTaskOrderFinished",
                       "hasNeedOrderPlantGrowth",
                       "hasWatchedRubyADs",
                       "hasOpendTutorialTaskPage",
                       "hasSpendAllEnergy",
                       "hasMergeBurstWoods",
                       "hasLine4Display",
                       "hasLine5Display",
                       "hasLine6Display",
                       "hasLine7Display",
                       "hasLine8Display",
                       ConstantColumn("hasLine9Display", Type::Integer, 0),
                       "mainSteps",
                       "collectionSteps",
                       "speedBoostSteps",
                       "storageSteps",
                       "taskOrderSteps",
                       "worldSteps",
                       "burstWoodsSteps",
                       "labSteps",
                       "villagerSteps",
                       "energyEmptyCount",
                       "worldOrderCount",
                       "userLevel",
                       "activeExp",
                       "m_versatileChips",
                       "villagerSlotModels",
                       "HasNotififyUnlockExplore",
                       "m_unfinishedSocialSeedPackModels",
                       "m_finishedSocialSeedPackModels",
                       "isNeedUpdateWithResident",
                       "needUpdateWithResidentId",
                       ConstantColumn("g_lastSkinStoreTickTime", Type::Text, nullptr),
                       "EquipedZavirovaVkin",
                       "EquipedAmethystTreeSkin",
                       "m_skinTypesStoredCurrency",
                       "m_activityZavirovaVkins",
                       "m_activityAmethystTreeSkins",
                       ConstantColumn("m_onSellSkinModels", Type::Text, nullptr),
                       Member("active_holiday", &UserModel::CurrentFestival),
                       FestivalCounter("stepsUseCount", FestivalModel::StepsUseIndex()),
                       FestivalCounter("ordersUseCount", FestivalModel::OrdersUseIndex()),
                       FestivalCounter("skinUseCount", FestivalModel::SkinDataIndex()),
                       Member("totalStepsCollected", &UserModel::TotalStepCollected),
                       Member("totalOrdersFinished", &UserModel::TotalOrderFinished),
                       Member("eventStartTime", &UserModel::_mEventStart),
                       "m_receivedSocialMessageIds",
                       "m_lastPaidWakeId",
                   });
    // The table has static storage, so callers may hold on to this reference, and its more than
    // two hundred columns are not copied.
    return table;
}

} // namespace Tavrelo::Game
