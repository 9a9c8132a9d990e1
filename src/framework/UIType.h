/*
 * Gives each kind of page a name that code can pass around instead of a path. UIManager::OpenUI
 * takes a UIType to choose the page, as the waiting page in DataConflictRules shows, and
 * UIPathDefines takes the same value to find the page's template. None stands first, ahead of the
 * real kinds. No entry is given a number of its own, so a new kind needs care about its place in
 * the list wherever numbers rather than names are kept.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Tavrelo::Framework {

// The kinds of page. At most one page of each kind is open.
LUMFERN_ENUM(UIType, None, Loading, StoryCanvas, HomeCanvas, MainCanvas, DishCanvas, EnergyCanvas,
             WorldCanvas, WarehouseCanvas, TaskCanvas, IAPCanvas, SettingCanvas, SettingLanguageCanvas,
             OtherGamesCanvas, AlertCanvas, PlantInfoCanvas, BookCanvas, KingsCanvas, WaitingIndicatorCanvas,
             WaitingVisitFriendCanvas, LabCanvas, LabOpenBoxCanvas, SocialCanvas, VisitFriendCanvas,
             SocialInviteCanvas, SocialAwakeResidentCanvas, AchievementCanvas, RatingAlertCanvas,
             VillagerCanvas, SeedsPackageCanvas, PowerupUpgradeCanvas, SuperplantUpgradeCanvas,
             HalloweenCanvas, HalloweenChetOpanCanvas, ServerOptionCanvas, PlantButton, DeviceBindingAlert,
             FacebookRateAlert, QuitAlert, CollectEnergyPopupViewCanvas, CollectNewPlantPopupViewCanvas,
             CollectNewFailPlantPopupViewCanvas, CollectSuperPlantPopupViewCanvas, DataConflictCanvas,
             StepsCollectionCanvas, CurrencyBuffAlertCanvas, CompenstateAlertCanvas, CreditsCanvas,
             TaskAlertCanvas, TutorialCanvas, TutorialTaskCanvas, TutorialGuideCanvas,
             TaskDishUnknownAlertCanvas, PurplegemBuyAlertCanvas, BuyMissingResourcesAlertCanvas,
             ConvertResourcesAlertCanvas, AppleWatchLuckyPackAlertCanvas, RewardAlertCanvas, SkinStoreCanvas,
             ShareGameCanvas, ConvertSuperPlantAlertCanvas, GDPRAlertCanvas, AttAlert, EventAlertCanvas,
             PassCanvas, PassRefreshAlertCanvas, PassPurchaseAlertCanvas, LoopPassCanvas,
             LoopPassPurchaseAlertCanvas, GetRewardsCanvas, LotteryCanvas, LotteryPreviewAlertCanvas,
             LotteryPurchaseAlertCanvas, LotteryRewardsCanvas, FundCanvas, GiftPackDetailAlertCanvas,
             RandomPackAlertCanvas);

// The two values match the two ways a PageLocation can point at a template: a bundle name with an
// asset name, or a resources path.
LUMFERN_ENUM(AssetSourceType, AssetBundle, Resources);

} // namespace Tavrelo::Framework
