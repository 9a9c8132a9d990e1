/*
 * Fills the parts that task rows have in common: icon and description, reward, and progress.
 * Derived cells call these helpers from their own update method, and the node paths must match the
 * row prefab.
 */
#include "tasks/views/board/TaskRowView.h"

#include "framework/LocalizationService.h"
#include "ui/widgets/ProgressBar.h"

namespace Tavrelo::Game {

ListSection TaskRowView::SectionOf(std::string cellTemplate) {
    return {.cell = std::move(cellTemplate),
            .size = {-50, 370},
            .insets = {.top = 40},
            .lineSpacing = 20,
            .itemSpacing = 20};
}

void TaskRowView::ShowTask(std::string_view iconName, std::string_view description) {
    SetSpriteAt("picture/icon", Sprite::Load(fmt::format("ui_task_sheets/icon_task_{}", iconName)));
    SetTextAt("content/top/desc", description);
}

void TaskRowView::ShowReward(const Sprite& icon, CustomDouble amount) {
    SetActiveAt("content/top/rewards", true);
    SetSpriteAt("content/top/rewards/res/Image", icon);
    SetTextAt("content/top/rewards/Text", fmt::format("+{}", amount));
}

// At 3 of 5 the bar gets 0.6 and the count is shown; at 5 of 5 or beyond the claim button replaces
// it. Without the float casts, integer division would keep the bar at 0 until the task is
// finished.
void TaskRowView::ShowProgress(int current, int total) {
    const bool isFinished = current >= total;
    SetActiveAt("content/bottom/left/progress", true);
    Child<ProgressBar>("content/bottom/left/progress").SetProgress(float(current) / float(total));
    SetActiveAt(CLAIM_BUTTON, isFinished);
    SetActiveAt("content/bottom/right/progress_text", !isFinished);
    SetTextAt("content/bottom/right/progress_text",
              Tr("tutorial.view.task.progress", fmt::format("<color=#E17032FF>{}</color>", current), total));
}

} // namespace Tavrelo::Game
