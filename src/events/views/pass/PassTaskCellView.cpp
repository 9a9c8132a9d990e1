/*
 * Fills one task row and handles its claim. UpdateCellView shows either the progress text or the
 * submit button, and a tap on the button leads to Claim, which asks the player's state for the
 * reward and sends two messages if it was granted.
 */
#include "events/views/pass/PassTaskCellView.h"

#include "engine/scene/Registry.h"
#include "events/rules/PassTaskConfigDatabase.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/RichText.h"

namespace Tavrelo::Game {

namespace {

constexpr std::string_view PROGRESS_COLOR = "#E17032FF";

} // namespace

LUMFERN_COMPONENT(PassTaskCellView);

void PassTaskCellView::UpdateCellView(const PassTaskModel& task) {
    // This number picks both the icon and the description, so a new task type needs a sprite and a
    // text under its own number.
    const int kind = ToInt(task.GetConfig()->TaskType);
    const bool isFinished = task.progress >= task.requirement;
    SetSpriteAt("icon", Sprite::Load(fmt::format("ui_event_sheets/icon_pass_task_{}", kind)));
    SetTextAt("desc", Tr(fmt::format("pass.task.desc.{}", kind), task.requirement));
    SetTextAt("rewards", fmt::format("+{}", task.point));
    // Progress of 3 out of 4 fills 0.75 of the bar, and 9 out of 4 stays at 1.
    Child<ProgressBar>("progress")
        .SetProgress(std::min(float(task.progress) / float(task.requirement), 1.0f));

    SetTextAt("progress_text", Tr("tutorial.view.task.progress",
                                  RichText::Colored(PROGRESS_COLOR, task.progress), task.requirement));
    SetActiveAt("progress_text", !isFinished);
    SetActiveAt("submit_button", isFinished);
    // The id is copied into the handler, because the task is a reference that may be gone by the
    // time of the tap.
    WhenClicked("submit_button", [this, taskId = task.taskId] { Claim(taskId); });
}

void PassTaskCellView::Claim(const std::string& taskId) {
    if (Player().ClaimPassTaskReward(taskId)) {
        // CenterLocation is where this cell stands at the claim, sent before the refresh is asked
        // for.
        Send(MessageType::View_Pass_ClaimTaskReward,
             {{"TaskId", taskId}, {"CenterLocation", GetNode().WorldPosition()}}, this);
        Send(MessageType::Pass_View_Refresh, {}, this);
    }
}

} // namespace Tavrelo::Game
