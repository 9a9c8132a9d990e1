/*
 * Lists the achievements, asking the controller to update them before reading them from the user
 * model. The rows are then redrawn at once, or on the next frame if the view is still new.
 */
#include "tasks/views/board/TaskAchievementContentView.h"

#include "engine/scene/Registry.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskAchievementController.h"
#include "tasks/views/board/TaskAchievementCellView.h"
#include "tasks/views/board/TaskRowView.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(TaskAchievementContentView);

void TaskAchievementContentView::OnCreate() {
    m_list.Attach(Child<CollectionView>("CollectionView"));
    m_list.AddSection<TaskAchievementCellView>(TaskRowView::SectionOf("prefab_tutorial/AchievementCellView"),
                                               m_achievements, &TaskAchievementCellView::UpdateContents);
}

void TaskAchievementContentView::ForceReloadData() {
    Player().GetTaskAchievementController().UpdateAchievements();
    m_achievements = Player().GetUserModel().TaskAchievementModels;
    // Before the first OnUpdate the count is 0, so the redraw waits; from 2 on it is immediate.
    // The count is not reset when the view is shown again.
    if (m_FrameCount < 2) {
        StartRoutine(ReloadNextFrame());
    } else {
        m_list.Reload();
    }
}

Routine TaskAchievementContentView::ReloadNextFrame() {
    co_await NextFrame();
    m_list.Reload();
}

} // namespace Tavrelo::Game
