/*
 * Holds the daily tasks on show and the list that draws them. ForceReloadData is public, so a
 * caller can refresh the rows without disabling the view.
 */
#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Message.h"
#include "framework/Namespaces.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

struct TaskDailyModel;

// The list of this week's tasks.
class DailyTaskContentView : public BaseBehaviour {
public:
    void ForceReloadData();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnSubmitTaskDaily(const Message& message);

    std::vector<std::shared_ptr<TaskDailyModel>> m_tasks;
    // Declared after m_tasks, so it is destroyed first, while the tasks still exist.
    ListSource m_list;
};

} // namespace Tavrelo::Game
