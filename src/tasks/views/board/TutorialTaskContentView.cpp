/*
 * Builds one row for each visible beginner line that has a current task. Enabling the view or
 * receiving a claim message rebuilds the view models from the controller, the task database and
 * the saved progress, and then redraws the list.
 */
#include "tasks/views/board/TutorialTaskContentView.h"

#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "tasks/rules/TutorialTaskController.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(TutorialTaskContentView);

void TutorialTaskContentView::OnCreate() {
    m_list.Attach(Child<CollectionView>("CollectionView"));
    m_list.AddSection<TutorialTaskCellView>(TaskRowView::SectionOf("prefab_tutorial/TutorialTaskCellView"),
                                            m_viewModels, &TutorialTaskCellView::UpdateCellView);
}

void TutorialTaskContentView::OnEnable() {
    Subscribe(MessageType::TutorialTask_Claim, this, &TutorialTaskContentView::UpdateCells);
    ForceReloadData();
}

void TutorialTaskContentView::ForceReloadData() {
    SetupViewModels();
    m_list.Reload();
}

// The line is moved on before the reload, because the rebuild asks for its current task and would
// otherwise pick the claimed one again.
void TutorialTaskContentView::UpdateCells(const Message& message) {
    TutorialTaskController::Instance().ProgressLineUpdate(
        static_cast<TutorialTaskOrder>(message.Get<int>("Line")));
    ForceReloadData();
}

void TutorialTaskContentView::SetupViewModels() {
    TutorialTaskController& lines = TutorialTaskController::Instance();
    // Without this, each reload would add the same lines a second time.
    m_viewModels.clear();
    for (const TutorialTaskOrder line : EnumValues<TutorialTaskOrder>()) {
        if (!lines.IsLineVisible(line)) {
            continue;
        }
        // A line shown for the first time changes what counts as new, so the badge is told.
        if (lines.ShowLineIfNew(line)) {
            lines.SendMessageToUpdateBadge();
        }
        if (const std::optional<TutorialTask> task = TutorialTaskDatabase::Instance().GetCurrentTask(line)) {
            // Progress is stored under the task's hint, so tasks with the same hint read the same
            // number.
            const int current = Player().GetUserModel().TutorialTaskProgress().ValueOr(ToString(task->hint));
            m_viewModels.push_back({line, *task, current});
        }
    }
}

} // namespace Tavrelo::Game
