/*
 * Lets a scenario advance the player's events without playing for it, by changing the loaded
 * models or calling the game's own rules, and then saves once for all branches.
 */
#include "drive/Command.h"
#include "events/rules/LoopPassModel.h"
#include "events/rules/PassController.h"
#include "events/rules/PassModel.h"
#include "state/rules/Player.h"

#include <ranges>

namespace Tavrelo::Drive {
namespace {

void Earn(Driver& driver, Arguments& arguments) {
    const std::string what = arguments.Word();
    const int count = static_cast<int>(arguments.Number());
    driver.WaitForHome();
    Game::UserContext& player = Game::Player();
    Game::UserModel& model = player.GetUserModel();
    if (what == "pass-tasks") {
        // Takes the first tasks of the list, finished or not, so a finished one uses up a place in
        // the count.
        for (const auto& task : model.passModel->Tasks | std::views::take(count)) {
            // Progress 2 of 5 makes three calls.
            for (int done = task->progress; done < task->requirement; ++done) {
                player.GetPassController().OnCompletePassTask(task->GetConfig()->TaskType);
            }
        }
    } else if (what == "pass-points") {
        model.passModel->Point += count;
    } else if (what == "loop-points") {
        player.EarnLoopPassPoint(model.loopPassModel->Theme, count);
    } else if (what == "festival-orders") {
        model.TotalOrderFinished += count;
    } else {
        // Failing here skips the save below.
        Fail("{} cannot be earned", what);
    }
    player.SaveUserModel_DB_All();
}

const Command s_earn("earn", "pass-tasks|pass-points|loop-points|festival-orders N",
                     "makes that much progress in a running event", &Earn);

} // namespace
} // namespace Tavrelo::Drive
