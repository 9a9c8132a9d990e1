/*
 * Leads the late player through pages, worlds and the book by running lines of scenario commands
 * against the driver. Play is the common path: it splits a line, runs each command and lets the
 * screen settle before the next. A command that fails ends the tour, with the command and its
 * whole line in the message.
 */
#include "bench/Tour.h"

#include "bench/Playthrough.h"
#include "drive/Command.h"
#include "engine/core/Strings.h"
#include "engine/ui/Screen.h"
#include "state/rules/Player.h"
#include "ui/lists/CollectionViewCell.h"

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

// "tap TaskBarButton; back" runs as two commands with a wait of 0.6 seconds after each. The blank
// left before "back" does no harm, as the command parser skips it, and Trim takes it out of the
// message.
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

// Lists reuse their cells, so a cell's name says nothing of its place.
std::vector<Vec2> CellsInReadingOrder(const Node& list) {
    std::vector<Vec2> centres;
    for (const auto* cell : list.GetAllInChildren<CollectionView::CollectionViewCell>()) {
        if (cell->IsActiveAndEnabled()) {
            centres.push_back(Screen::CentreOf(cell->GetNode()));
        }
    }
    // Sorts by the greater y first, then by x. Rounding lets small differences of height within a
    // row pass: centres (300, 700.2), (100, 699.8) and (100, 500) come out as the second, the
    // first, the third.
    std::ranges::sort(centres, {}, [](Vec2 centre) { return std::pair(-std::round(centre.y), centre.x); });
    return centres;
}

} // namespace

void OpenEveryPage(Playthrough& game) {
    for (const char* visit : VISITS) {
        Play(game.GetDriver(), visit);
        // A popup left open here would cover the button that the next visit taps.
        game.SettleAtHome();
    }
}

void VisitEveryWorld(Drive::Driver& driver) {
    Game::UserModel& record = Game::Player().GetUserModel();
    // One tap fewer than there are worlds: from the last of ten, nine taps reach the first. The
    // check below catches taps that went astray.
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
    const size_t worlds = Game::Player().GetUserModel().Worlds().size();
    for (size_t world = 0; world < worlds; ++world) {
        // The first six worlds are counted from the front of the list. Later ones are counted from
        // its end, which the swipes must have brought into sight.
        const bool isNearTheEnd = world >= WORLDS_IN_SIGHT;
        if (isNearTheEnd) {
            Play(driver, "swipe worlds/CollectionView 0 800; swipe worlds/CollectionView 0 800");
        }
        const std::vector<Vec2> cells = CellsInReadingOrder(driver.Require("worlds/CollectionView"));
        // With ten worlds and eight cells on show, world 7 is cell 8 - (10 - 7) = 5 and world 9 is
        // cell 7. If too few cells are on show, at() throws instead of tapping a wrong place.
        driver.TapAt(cells.at(isNearTheEnd ? cells.size() - (worlds - world) : world));
        driver.Wait(LOOKING_SECONDS);
        Play(driver, "tap-over plants/CollectionView; swipe plantDetialPlantCell 0 800; tap "
                     "BookCanvas/**/CloseUIButton");
        Play(driver, "swipe plants/CollectionView 0 800; swipe plants/CollectionView 0 800");
        // Leads back to the list of worlds, where the next round begins.
        Play(driver, "tap BookCanvas/**/CloseUIButton");
    }
    Play(driver, "tap BookCanvas/**/CloseUIButton; until-no BookCanvas");
}

} // namespace Tavrelo::Bench::Tour
