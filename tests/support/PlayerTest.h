#pragma once

#include "app/rules/AppContext.h"
#include "drive/grants/Grants.h"
#include "framework/UIType.h"
#include "state/rules/Player.h"
#include "support/MessageLog.h"
#include "worlds/rules/WorldModel.h"

#include <gmock/gmock.h>

namespace Tavrelo::Game {

// A new player with the game's timers running: no window, no server, a temporary data folder and the virtual
// clock. To test another edition or platform, change Device::Settings in the constructor of a derived
// fixture. Grants::Kinds and Grants::FinishTutorials move the player on. Link game_support.
class PlayerTest : public testing::Test {
protected:
    static constexpr const char* USER_ID = "uid_test_1";

    void SetUp() override;

    // The player. A login replaces all three, so do not keep them across one.
    static UserContext& User() { return Player(); }
    static UserModel& Model() { return Player().GetUserModel(); }
    static WorldModel& World() { return *Model().CurrentWorld(); }

    // Logging in, as far as the start of the home page: the timers run, but have not ticked yet.
    static void LogIn(std::shared_ptr<UserModel> record);
    // Saves, closes the game for that long, and logs in from the database.
    static void Reload(double secondsAway = 0);
    // The same without saving: what was not saved before is lost.
    static void CrashAndReload(double secondsAway = 0);

    // Time with the game open. A long span is skipped up to its last seconds, except while a boost runs.
    static void PassTime(double seconds);
    // Frames in which the clock stands still.
    static void RunFrames(int count = 1);

    // Currencies
    static double Possessed(CurrencyType type);
    static void SetPossessed(CurrencyType type, double amount);

    // Plants, by their kind's order and world level. Planting takes the first free position of that world.
    static const PlantConfig& Kind(int order, int worldLevel = 1);
    static PlantPtr Plant(int order, int worldLevel = 1);
    static PlantPtr PlantGrown(int order, int worldLevel = 1);

    // Pages that rules asked for. ParamsOf throws when the page is not open.
    static bool IsOpen(UIType type);
    static Params ParamsOf(UIType type);
    static void Close(UIType type);
    // Runs the action under that key, such as "RightAction", as a press of its button would.
    static void Press(UIType type, const std::string& actionKey);

    // The same for the generic alert.
    static bool IsAlertOpen() { return IsOpen(UIType::AlertCanvas); }
    static Params Alert() { return ParamsOf(UIType::AlertCanvas); }
    static void PressAlert(const std::string& actionKey) { Press(UIType::AlertCanvas, actionKey); }
    // The toasts so far, oldest first.
    static const std::vector<std::string>& Toasts();
};

} // namespace Tavrelo::Game
