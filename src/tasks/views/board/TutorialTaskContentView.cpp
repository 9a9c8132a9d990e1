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
    Subscribe(MessageType::TutorialTask_Claim, this, &TutorialTaskContentView::ForceReloadData);
    ForceReloadData();
}

void TutorialTaskContentView::ForceReloadData() {
    SetupViewModels();
    SetActiveAt("empty", m_viewModels.empty());
    m_list.Reload();
}

void TutorialTaskContentView::SetupViewModels() {
    m_viewModels.clear();
    for (const TutorialTaskOrder line : EnumValues<TutorialTaskOrder>()) {
        const std::optional<TutorialTask> task = TutorialTaskDatabase::Instance().GetCurrentTask(line);
        if (task && TutorialTaskController::Instance().IsLineVisible(line)) {
            const int current = Player().GetUserModel().TutorialTaskProgress().ValueOr(ToString(task->hint));
            m_viewModels.push_back({line, *task, current});
        }
    }
}

} // namespace Tavrelo::Game
