#include "drive/Command.h"
#include "drive/TutorialPlayer.h"

namespace Tavrelo::Drive {
namespace {

using Game::TutorialPageMode;

void PlayTutorial(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::optional<TutorialPageMode> mode = ParseEnum<TutorialPageMode>(name);
    if (!mode) {
        Fail("\"{}\" is not a tutorial", name);
    }
    int lastStep = TutorialPlayer::TO_THE_END;
    std::string shotPrefix;
    while (!arguments.IsEmpty()) {
        const std::string option = arguments.Word();
        if (option == "to") {
            lastStep = arguments.Integer();
        } else if (option == "shots") {
            shotPrefix = arguments.Word();
        } else {
            Fail("\"{}\" is neither \"to\" nor \"shots\"", option);
        }
    }
    TutorialPlayer(driver, *mode).PlayUntil(lastStep, shotPrefix);
}

const Command s_tutorial("tutorial", "MODE [to STEP] [shots PREFIX]",
                         "follows that tutorial to its end, or until it reaches the step", &PlayTutorial);

} // namespace
} // namespace Tavrelo::Drive
