/*
 * Draws one daily task as a row, on top of what TaskRowView shares. DailyTaskContentView's list
 * hands each row its task through UpdateContents.
 */
#pragma once

#include "tasks/views/board/TaskRowView.h"

namespace Tavrelo::Game {

struct TaskDailyModel;

// One of this week's tasks.
class DailyTaskCellView : public TaskRowView {
public:
    void UpdateContents(std::shared_ptr<TaskDailyModel> task);

protected:
    void OnCreate() override;

private:
    void ShowClaimed();
    void OnSubmitButton();
    void OnClickHint();

    std::shared_ptr<TaskDailyModel> m_task;
};

} // namespace Tavrelo::Game
