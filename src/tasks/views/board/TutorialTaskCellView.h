/*
 * Defines a beginner task row and the data it is drawn from. The cell keeps its own copy of that
 * data, so its buttons do not depend on the list's vector, which is cleared on each reload.
 */
#pragma once

#include "tasks/rules/TutorialTaskDatabase.h"
#include "tasks/views/board/TaskRowView.h"

namespace Tavrelo::Game {

struct TutorialTaskCellViewModel {
    TutorialTaskOrder line = TutorialTaskOrder::One;
    TutorialTask task;
    int current = 0;
};

// The current task of one beginner line.
class TutorialTaskCellView : public TaskRowView {
public:
    void UpdateCellView(const TutorialTaskCellViewModel& viewModel);

protected:
    void OnCreate() override;

private:
    void UpdateTask();
    void OpenVideo();

    TutorialTaskCellViewModel m_viewModel;
};

} // namespace Tavrelo::Game
