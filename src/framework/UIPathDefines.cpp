/*
 * Answers where the prefab of a page is kept, from one constant table keyed by kind. Locate finds
 * the row, and GetPrefabPathByType takes the resource path out of it. UIManager relies on both:
 * its short OpenUI chooses the bundle when the row names one and the built-in resources otherwise,
 * and its full OpenUI asks for the path whenever the source is Resources. An unlisted kind is no
 * error here but gives empty strings, so it first shows when the page is loaded. Nothing changes
 * at run time, so calls may come in any order.
 */
#include "framework/UIPathDefines.h"

#include <algorithm>

namespace Tavrelo::Framework {

namespace {

// A row gives the kind, its path in the resources, its bundle and the asset's name there. It may
// have a path alone, like StoryCanvas, a bundle alone, like LabCanvas, or both, like HomeCanvas;
// then the bundle is the usual place and the path serves those who ask for Resources outright.
// Fill in bundle and asset together, since a bundle name alone is enough to choose the bundle. The
// strings are used as written and need not resemble the kind: SeedsPackageCanvas loads
// "SeedsPackCanvas". Changing the spelling of one asks for another asset.
constexpr PageLocation PAGE_LOCATIONS[] = {
    {UIType::StoryCanvas, "UI/Story/StoryCanvas", "", ""},
    {UIType::HomeCanvas, "UI/Home/HomeCanvas", "prefab_home", "HomeCanvas"},
    {UIType::DishCanvas, "UI/Dish/DishCanvas", "prefab_dish", "DishCanvas"},
    {UIType::EnergyCanvas, "UI/Energy/EnergyCanvas", "prefab_energy", "EnergyCanvas"},
    {UIType::WorldCanvas, "UI/World/WorldCanvas", "prefab_world", "WorldCanvas"},
    {UIType::WarehouseCanvas, "UI/Warehouse/WarehouseCanvas", "prefab_warehouse", "WarehouseCanvas"},
    {UIType::TaskCanvas, "UI/Task/TaskCanvas", "prefab_task", "TaskCanvas"},
    {UIType::SettingCanvas, "UI/Setting/SettingCanvas", "prefab_setting", "SettingCanvas"},
    {UIType::SettingLanguageCanvas, "UI/Setting/SettingLanguageAlertCanvas", "prefab_setting",
     "SettingLanguageAlertCanvas"},
    {UIType::OtherGamesCanvas, "", "prefab_setting", "OtherGamesAlertCanvas"},
    {UIType::AlertCanvas, "UI/Alert/AlertCanvas", "prefab_alert", "AlertCanvas"},
    {UIType::PlantInfoCanvas, "UI/PlantInfo/PlantInfoCanvas", "", ""},
    {UIType::BookCanvas, "UI/Book/BookCanvas", "prefab_book", "BookCanvas"},
    {UIType::KingsCanvas, "UI/Kings/KingsCanvas", "", ""},
    {UIType::WaitingIndicatorCanvas, "UI/WaitingIndicator/WaitingIndicatorCanvas", "", ""},
    {UIType::WaitingVisitFriendCanvas, "UI/WaitingVisitFriend/WaitingVisitFriendCanvas", "", ""},
    {UIType::LabCanvas, "", "prefab_lab", "LabCanvas"},
    {UIType::LabOpenBoxCanvas, "", "prefab_lab", "LabOpenBoxCanvas"},
    {UIType::SocialCanvas, "UI/Social/SocialCanvas", "prefab_social", "SocialCanvas"},
    {UIType::VisitFriendCanvas, "UI/Social/VisitFriendCanvas", "prefab_social", "VisitFriendCanvas"},
    {UIType::SocialInviteCanvas, "", "prefab_social", "SocialInviteCanvas"},
    {UIType::SocialAwakeResidentCanvas, "", "prefab_social", "SocialAwakeResidentCanvas"},
    {UIType::AchievementCanvas, "", "prefab_achievement", "AchievementCanvas"},
    {UIType::RatingAlertCanvas, "UI/Alert/RatingAlertCanvas", "prefab_alert", "RatingAlertCanvas"},
    {UIType::VillagerCanvas, "", "prefab_villager", "VillagerCanvas"},
    {UIType::SeedsPackageCanvas, "UI/Village/SeedsPackCanvas", "prefab_villager", "SeedsPackCanvas"},
    {UIType::PowerupUpgradeCanvas, "UI/Alert/PowerupUpgradeDailog", "prefab_alert", "PowerupUpgradeDailog"},
    {UIType::SuperplantUpgradeCanvas, "UI/Alert/SuperPlantUpgradeDailog", "prefab_alert",
     "SuperPlantUpgradeDailog"},
    {UIType::HalloweenCanvas, "UI/Halloween/HalloweenAlert", "prefab_halloween", "HalloweenAlert"},
    {UIType::HalloweenChetOpanCanvas, "UI/Halloween/HwChestOpenCanvas", "prefab_halloween",
     "HwChestOpenCanvas"},
    {UIType::ServerOptionCanvas, "", "prefab_setting", "ServerOptionAlertCanvas"},
    {UIType::DeviceBindingAlert, "UI/Alert/DeviceBidingAlert", "", ""},
    {UIType::FacebookRateAlert, "UI/Alert/FacebookAlertCanvas", "prefab_alert", "FacebookAlertCanvas"},
    {UIType::QuitAlert, "UI/Alert/QuitAlertCanvas", "prefab_alert", "QuitAlertCanvas"},
    {UIType::CollectEnergyPopupViewCanvas, "UI/Energy/EnergyCollectAlertViewCanvas", "", ""},
    {UIType::CollectNewPlantPopupViewCanvas, "UI/Home/popup/CollectNewPlantPopupCanvas", "", ""},
    {UIType::CollectNewFailPlantPopupViewCanvas, "UI/Home/popup/CollectNewFailPlantPopupCanvas", "", ""},
    {UIType::CollectSuperPlantPopupViewCanvas, "UI/Home/popup/CollectSuperPlantPopupCanvas", "", ""},
    {UIType::DataConflictCanvas, "UI/DataConflict/DataConflictCanvas", "prefab_dataconflictalert",
     "DataConflictCanvas"},
    {UIType::StepsCollectionCanvas, "UI/Alert/StepsCollectionAlertCanvas", "prefab_alert",
     "StepsCollectionAlertCanvas"},
    {UIType::CurrencyBuffAlertCanvas, "UI/Alert/CurrencyBuffAlertCanvas", "prefab_alert",
     "CurrencyBuffAlertCanvas"},
    {UIType::CompenstateAlertCanvas, "", "prefab_alert", "CompenstateAlertCanvas"},
    {UIType::CreditsCanvas, "UI/Credits/CreditsCanvas", "prefab_credits", "CreditsCanvas"},
    {UIType::TaskAlertCanvas, "UI/Alert/TaskDishAlertCanvas", "prefab_alert", "TaskDishAlertCanvas"},
    {UIType::TutorialCanvas, "UI/Tutorial/TutorialCanvas", "prefab_tutorial", "TutorialCanvas"},
    {UIType::TutorialTaskCanvas, "UI/Tutorial/TutorialTaskCanvas", "prefab_tutorial", "TutorialTaskCanvas"},
    {UIType::TutorialGuideCanvas, "UI/Tutorial/TutorialGuideCanvas", "prefab_tutorial",
     "TutorialGuideCanvas"},
    {UIType::TaskDishUnknownAlertCanvas, "UI/Task/TaskDishUnknownAlertCanvas", "prefab_task",
     "TaskDishUnknownAlertCanvas"},
    {UIType::PurplegemBuyAlertCanvas, "", "prefab_alert", "PurplegemBuyAlertCanvas"},
    {UIType::BuyMissingResourcesAlertCanvas, "", "prefab_alert", "BuyMissingResourcesAlertCanvas"},
    {UIType::ConvertResourcesAlertCanvas, "", "prefab_alert", "ConvertResourcesAlertCanvas"},
    {UIType::RewardAlertCanvas, "", "prefab_alert", "RewardAlertCanvas"},
    {UIType::SkinStoreCanvas, "", "prefab_skinstore", "SkinStoreCanvas"},
    {UIType::ShareGameCanvas, "", "prefab_sharegame", "ShareGameCanvas"},
    {UIType::ConvertSuperPlantAlertCanvas, "", "prefab_alert", "ConvertSuperPlantAlertCanvas"},
    {UIType::GDPRAlertCanvas, "", "prefab_gdpr", "GDPRAlertCanvas"},
    {UIType::AttAlert, "UI/Alert/AttAlertCanvas", "prefab_alert", "AttAlertCanvas"},
    {UIType::EventAlertCanvas, "UI/Event/EventAlertCanvas", "prefab_event", "EventAlertCanvas"},
    {UIType::PassCanvas, "UI/Event/Pass/PassCanvas", "prefab_event", "PassCanvas"},
    {UIType::PassRefreshAlertCanvas, "UI/Event/Pass/PassRefreshAlertCanvas", "prefab_event",
     "PassRefreshAlertCanvas"},
    {UIType::PassPurchaseAlertCanvas, "UI/Event/Pass/PassPurchaseAlertCanvas", "prefab_event",
     "PassPurchaseAlertCanvas"},
    {UIType::LoopPassCanvas, "UI/Event/Pass/LoopPassCanvas", "prefab_event", "LoopPassCanvas"},
    {UIType::LoopPassPurchaseAlertCanvas, "UI/Event/Pass/LoopPassPurchaseAlertCanvas", "prefab_event",
     "LoopPassPurchaseAlertCanvas"},
    {UIType::GetRewardsCanvas, "UI/Event/Pass/GetRewardsCanvas", "prefab_event", "GetRewardsCanvas"},
    {UIType::LotteryCanvas, "UI/Event/Lottery/LotteryCanvas", "prefab_event", "LotteryCanvas"},
    {UIType::LotteryPreviewAlertCanvas, "UI/Event/Lottery/LotteryPreviewAlertCanvas", "prefab_event",
     "LotteryPreviewAlertCanvas"},
    {UIType::LotteryPurchaseAlertCanvas, "UI/Event/Lottery/LotteryPurchaseAlertCanvas", "prefab_event",
     "LotteryPurchaseAlertCanvas"},
    {UIType::LotteryRewardsCanvas, "UI/Event/Lottery/LotteryRewardsCanvas", "prefab_event",
     "LotteryRewardsCanvas"},
    {UIType::FundCanvas, "UI/Event/Fund/FundCanvas", "prefab_event", "FundCanvas"},
    {UIType::GiftPackDetailAlertCanvas, "UI/SkinStore/GiftPackDetailAlertCanvas", "prefab_skinstore",
     "GiftPackDetailAlertCanvas"},
    {UIType::RandomPackAlertCanvas, "UI/RandomPack/RandomPackAlertCanvas", "prefab_randompack",
     "RandomPackAlertCanvas"},
};

} // namespace

// Searches from the top and returns a copy of the first match, so a second row for the same kind
// would never be reached. DishCanvas yields the bundle "prefab_dish", from which the short OpenUI
// loads "DishCanvas"; StoryCanvas yields no bundle, so the same call turns to the resources at
// "UI/Story/StoryCanvas". A kind without a row, such as None, gets a row with that kind and three
// empty strings, and is then treated like a page in the resources with an empty path.
PageLocation UIPathDefines::Locate(UIType type) {
    const auto found = std::ranges::find(PAGE_LOCATIONS, type, &PageLocation::type);
    return found == std::end(PAGE_LOCATIONS) ? PageLocation{type, "", "", ""} : *found;
}

// The path is empty in two cases that the result does not tell apart: the kind has no row, or its
// row names only a bundle. LabCanvas is of the second sort, so opening it with Resources as the
// source would send out a request with an empty path; such kinds have to be opened from their
// bundle, as the short OpenUI does. A caller that needs to know which case it has should look at
// the bundle name from Locate.
std::string UIPathDefines::GetPrefabPathByType(UIType type) {
    return std::string(Locate(type).resourcesPath);
}

} // namespace Tavrelo::Framework
