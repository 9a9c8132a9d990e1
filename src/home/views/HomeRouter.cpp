/*
 * Turns an OpenUI message into an opened page. OpenUI applies the tutorial lock, tidies the garden
 * and parses the tag; Route then looks the tag up in a table, checks the number of plant kinds
 * and, for the social page, the app mode. If the page did open and its row says so, the home
 * canvas is switched off. A tag without a row is passed to the home parts instead.
 */
#include "home/views/HomeRouter.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/EnumExtension.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "home/views/HomeGrid.h"
#include "home/views/HomePage.h"
#include "state/rules/Player.h"
#include "ui/alerts/AlertController.h"
#include "ui/alerts/AlertPage.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(HomeRouter);

namespace {

// The table fills this by position, so a new field belongs at the end. The defaults describe the
// common row, with no kinds needed, home covered and parameters passed on, which is why many rows
// name only a tag and a page.
struct PageRoute {
    EnumTagType tag;
    UIType page;
    int kindsNeeded = 0;
    bool coversHome = true;
    // The shop, the settings and the book from the world progress open as they are.
    bool takesParams = true;
};

constexpr PageRoute PAGE_ROUTES[] = {
    {EnumTagType::PlantInfoButton, UIType::BookCanvas, 0, false},
    {EnumTagType::BookBarButton, UIType::BookCanvas, 0, false, false},
    {EnumTagType::DishBarButton, UIType::DishCanvas},
    {EnumTagType::EnergyBarButton, UIType::EnergyCanvas},
    {EnumTagType::WarehouseBarButton, UIType::WarehouseCanvas},
    {EnumTagType::ShopBarButton, UIType::SkinStoreCanvas, 0, true, false},
    {EnumTagType::WorldBarButton, UIType::WorldCanvas},
    {EnumTagType::SettingBarButton, UIType::SettingCanvas, 0, true, false},
    {EnumTagType::TaskBarButton, UIType::TaskCanvas, UnlockThresholds::PlantCount_ToTaskorderTutorial},
    {EnumTagType::SocialBarButton, UIType::SocialCanvas, UnlockThresholds::PlantCount_ToUnlockSocial},
    {EnumTagType::LabBarButton, UIType::LabCanvas, UnlockThresholds::PlantCount_ToUnlockLab},
    {EnumTagType::ExploreBarButton, UIType::VillagerCanvas, UnlockThresholds::PlantCount_ToUnlockExplore},
};

} // namespace

void HomeRouter::OnEnable() {
    Subscribe(MessageType::OpenUI, this, &HomeRouter::OpenUI);
}

void HomeRouter::OpenUI(const Message& message) {
    // While the buttons are locked, only a message marked as coming from the tutorial gets
    // through.
    if (!Page().IsHomepageButtonsEnable() && !message.Get<bool>("isTutorial")) {
        return;
    }
    // Folding the buttons comes before the tag is parsed, so even a message with an unknown tag
    // does it.
    Page().Grid().DismissAllPlantCellContentViewsExcept();
    Page().HideCollectAllShopButton();

    const std::optional<EnumTagType> tag =
        EnumExtension::TryParse<EnumTagType>(message.Get<std::string>("tag"));
    if (!tag) {
        return;
    }
    Analytics::LogEvent("button_clicked", {{"section", std::string(ToString(*tag))}});
    const Value* params = message.Lookup("uiParams");
    // Parameters that are absent, or of another type, both become an empty set.
    Route(*tag, params ? params->TryAs<Params>().value_or(Params()) : Params());
}

void HomeRouter::Route(EnumTagType tag, Params params) {
    const PageRoute* route = std::ranges::find(PAGE_ROUTES, tag, &PageRoute::tag);
    if (route == std::end(PAGE_ROUTES)) {
        Page().OnBarButtonClicked(tag);
        return;
    }
    // The needed number itself is enough: with 5 kinds needed, 4 brings up the alert and 5 opens
    // the page. This check precedes the mode check below, so a player short of kinds sees the lock
    // alert first.
    if (Player().GetAllPossessedPlantsCount(false) < route->kindsNeeded) {
        ShowUserLevelLockAlert(route->kindsNeeded);
        return;
    }
    if (route->page == UIType::SocialCanvas) {
        if (!AppContext::Instance().IsNormalMode()) {
            AlertController::ShowAlert_ServerUnderMaintainence(&AlertPage::OnCloseClicked);
            return;
        }
        params.Add("tagIndex", 1);
    }
    UIManager& pages = UIManager::Instance();
    // The parameters are moved from here, so nothing after this call may read them.
    pages.OpenUI(route->page, route->takesParams ? std::move(params) : Params());
    // A page that failed to load would never bring the garden back.
    if (route->coversHome && pages.HasOpenUI(route->page)) {
        Page().SetHomePageActive(false);
    }
}

void HomeRouter::ShowUserLevelLockAlert(int neededCount) {
    // Needing 5 with 3 in hand gives 2. The floor of 0 matters because this method is public and
    // can be called without the check in Route.
    const int missing = std::max(neededCount - Player().GetAllPossessedPlantsCount(false), 0);
    AlertController::ShowAlert_SingleActionButtonStyle(
        Tr("world.comingsoon.title"), Tr("home.alert.userlevel.lock", missing), Tr("world.popup.unlock.okay"),
        &AlertPage::OnCloseClicked);
}

} // namespace Tavrelo::Game
