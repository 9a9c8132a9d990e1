/*
 * Fills the daily task list from the user model and pays out rewards claimed from it. Enabling the
 * view subscribes to the submit message and loads the list; a submit claims the reward by task
 * type and then loads it again. Both paths go through ForceReloadData, which refills m_tasks
 * before redrawing.
 */
#include "tasks/views/board/DailyTaskContentView.h"

#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskDailyController.h"
#include "tasks/rules/TaskDailyModel.h"
#include "tasks/views/board/DailyTaskCellView.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(DailyTaskContentView);

void DailyTaskContentView::OnCreate() {
    m_list.Attach(Child<CollectionView>("CollectionView"));
    // The section is tied to m_tasks once, here; later reloads pass no data. The measurements
    // repeat those of TaskRowView::SectionOf, so a change there is needed here too.
    m_list.AddSection<DailyTaskCellView>({.cell = "prefab_tutorial/DailyTaskCellView",
                                          .size = {-50, 370},
                                          .insets = {.top = 40},
                                          .lineSpacing = 20,
                                          .itemSpacing = 20},
                                         m_tasks, &DailyTaskCellView::UpdateContents);
}

void DailyTaskContentView::OnEnable() {
    Subscribe(MessageType::TaskDaily_OnClickSubmit, this, &DailyTaskContentView::OnSubmitTaskDaily);
    ForceReloadData();
}

void DailyTaskContentView::ForceReloadData() {
    m_tasks = Player().GetUserModel().TaskDailyModels();
    // Tasks without a config get no row. Erasing touches this view's own vector, not the user
    // model.
    std::erase_if(m_tasks, [](const auto& task) { return !task->GetConfig(); });
    m_list.Reload();
}

void DailyTaskContentView::OnSubmitTaskDaily(const Message& message) {
    Player().GetTaskDailyController().ClaimReward(message.Get<TaskDailyType>("Type"));
    ForceReloadData();
}

} // namespace Tavrelo::Game
