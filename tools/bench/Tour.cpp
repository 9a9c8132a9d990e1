#include "bench/Tour.h"

#include "bench/Playthrough.h"
#include "drive/Command.h"
#include "engine/core/Strings.h"
#include "state/rules/Player.h"

namespace Tavrelo::Bench::Tour {
namespace {

// Commands of docs/scenarios.md. A row leads from home back to home.
constexpr const char* VISITS[] = {
    "tap DishBarButton; tap TabBar/item_2; tap TabBar/item_3; back",
    "tap EnergyBarButton; tap TabBar/item_2; tap TabBar/item_3; back",
    "tap TaskBarButton; back",
    "tap LabBarButton; tap LabCanvas/**/item_2; back",
    "tap SettingBarButton; tap tab_account; tap tab_about; back",
    "tap WarehouseBarButton; tap tab_upgrade; back",
    "tap BookBarButton; back",
    "tap tutorialtask_button; tap TutorialTaskCanvas/**/item_2; tap TutorialTaskCanvas/**/item_3; back",
    "tap ExploreBarButton; back",
    "tap SocialBarButton; tap text:Turn on; tap InviteButton; tap SocialInviteCanvas/**/btn_close; "
    "tap TabBar/item_1; tap TabBar/item_3; tap TabBar/item_2; tap VisitButton; until exploreInfo; back; back",
    "tap ShopBarButton; tap SkinStoreCanvas/**/item_2; tap SkinStoreCanvas/**/item_3; "
    "tap SkinStoreCanvas/**/item_4; tap GiftPack_101/**/iconInfo; back; back",
    "tap ui_root/events; tap text:Season Pass; back",
    "tap ui_root/events; tap text:Market Days; back",
    "tap ui_root/events; tap text:Ruby Fund; back",
    "tap ui_root/events; tap text:Lucky Draw; tap buyBtn; back; back",
    "open HalloweenCanvas; back",
    "open CreditsCanvas; back",
    "back; until QuitAlertCanvas; back",
};

// Time for a page to slide in, or a list to come to rest.
constexpr double LOOKING_SECONDS = 0.6;

void Play(Drive::Driver& driver, std::string_view commands) {
    for (const std::string& command : Split(commands, ';')) {
        try {
            Drive::Command::Run(driver, command);
        } catch (const std::exception& failure) {
            Drive::Fail("\"{}\" in \"{}\": {}", Trim(command), commands, failure.what());
        }
        driver.Wait(LOOKING_SECONDS);
    }
}

} // namespace

void OpenEveryPage(Playthrough& game) {
    for (const char* visit : VISITS) {
        Play(game.GetDriver(), visit);
        game.SettleAtHome();
    }
}

void VisitEveryWorld(Drive::Driver& driver) {
    Game::UserModel& record = Game::Player().GetUserModel();
    for (size_t world = 1; world < record.Worlds().size(); ++world) {
        Play(driver, "tap world_left; wait 500ms");
    }
    if (record.CurrentWorld() != record.Worlds().front()) {
        Drive::Fail("the arrows did not lead to the first world");
    }
}

void ReadTheBook(Drive::Driver& driver) {
    constexpr size_t WORLDS_IN_SIGHT = 6;
    Play(driver, "tap BookBarButton");
    for (size_t world = 1; world <= Game::Player().GetUserModel().Worlds().size(); ++world) {
        if (world > WORLDS_IN_SIGHT) {
            Play(driver, "swipe worlds/CollectionView 0 800; swipe worlds/CollectionView 0 800");
        }
        Play(driver, fmt::format("tap worlds/**/Cell_{}", world));
        Play(driver,
             "tap plants/**/Cell_5; swipe plantDetialPlantCell 0 800; tap BookCanvas/**/CloseUIButton");
        Play(driver, "swipe plants/CollectionView 0 800; swipe plants/CollectionView 0 800");
        Play(driver, "tap BookCanvas/**/CloseUIButton");
    }
    Play(driver, "tap BookCanvas/**/CloseUIButton; until-no BookCanvas");
}

} // namespace Tavrelo::Bench::Tour
