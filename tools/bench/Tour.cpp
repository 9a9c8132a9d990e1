#include "bench/Tour.h"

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
    "tap LabBarButton; back",
    "tap SettingBarButton; tap tab_account; tap tab_about; back",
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

void OpenEveryPage(Drive::Driver& driver) {
    for (const char* visit : VISITS) {
        Play(driver, visit);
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

void ReadTheBook(Drive::Driver&) {}

} // namespace Tavrelo::Bench::Tour
